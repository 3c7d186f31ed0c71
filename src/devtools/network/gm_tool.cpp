#include "devtools/network/gm_tool.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/tools/public_tools.h"
#include "data/storage/storage_component.h"
#include "engine/web/http.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/https_network_component.h"
#include "net/transport/network_connection_component.h"

namespace brannock::devtools {
namespace {

using Client = core::BrannockGameClient;
using core::ServerType;
using Modules = std::vector<Ref<data::StorageBase>>;

constexpr ServerType kSource = ServerType::GlobalDomain;

std::string PlayDataOf(const engine::HttpResponse& response) {
    const Ref<net::S2CMessageBase> message = net::MessageParser::ParseMessage(response.body);
    const auto& reply = message->As<net::SCGMGetPlayData>();
    const int code = reply.ResponseCode() != 0 ? reply.ResponseCode() : reply.retCode;
    if (code != 0) throw Error("GetOnlineUserData was refused with code " + ToText(code));
    if (reply.playData.empty()) throw Error("GetOnlineUserData got no playData");
    return reply.playData;
}

template <class T>
void ReadIfNamed(Modules& modules, std::string_view entry) {
    const std::string head = std::string(T::StorageModukeKey) + ':';
    if (const auto module = entry.starts_with(head) ? T::Parse(entry.substr(head.size())) : nullptr)
        modules.push_back(module);
}

Modules ReadModules(std::string_view playData) {
    Modules modules;
    for (const std::string& entry : Split(playData, ';')) {
        ReadIfNamed<data::StorageVersionData>(modules, entry);
        ReadIfNamed<data::StorageUserInfo>(modules, entry);
        ReadIfNamed<data::StorageAccountInfo>(modules, entry);
    }
    return modules;
}

// Players' builds know the global server under another type.
void MoveIdentifier(data::StorageAccountInfo& account) {
    constexpr int kFrom = static_cast<int>(ServerType::GlobalDomain2), kTo = static_cast<int>(kSource);
    auto& identifiers = account.UserServerIdentifilerDict();
    if (!identifiers.ContainsKey(kFrom)) return;
    Log::Info("old serverId-{}     globalId-{}     userServerIdentifier-***", kFrom, kTo);
    identifiers.Set(kTo, identifiers.Get(kFrom));
    identifiers.Remove(kFrom);
}

void Adopt(const Modules& modules) {
    data::StorageComponent& storage = *Client::LocalStorage;
    Require(storage.GetstorageVersionData());
    // Or the quit would upload the copy over this account's own cloud save.
    core::PublicTools::Instance().isLocalDataDifferentCloud = true;
    for (const Ref<data::StorageBase>& module : modules) {
        storage.CoverData(*module);
        module->OnStorageChangedEvent(*module);
    }
    MoveIdentifier(data::Saved<data::StorageAccountInfo>());
}

void SaveCopy() {
    data::StorageComponent& storage = *Client::LocalStorage;
    // The next start looks for the save under the copied account's id.
    storage.InitializeUserStorage(data::Saved<data::StorageAccountInfo>().Uid());
    storage.SaveDataToLocalOnGetDataFromSer();
    storage.SetLocalVer(0);
}

}  // namespace

void SendGMCommand(const OptionalText& text) {
    const auto command = MakeRef<net::CSWsGM>();
    command->gmContent = text;
    Client::NetworkConnection->SendMessage(command);
}

void GMTool::GetOnlineUserData(int64_t uid) {
    userID = uid;
    core::GameConfig::Instance().SetServerType(kSource);
    const std::string url = core::GameConfig::Instance().GetServerUrl();
    Log::Info("GetOnlineUserData url=" + url);
    net::CSGMGetPlayData message;
    message.uid = uid;
    const auto request = net::HTTPSNetworkComponent::CreateHttpRequest(url, engine::HttpMethod::Post);
    request->SetBody(message.Serialize());
    request->Send([request](const std::optional<engine::HttpResponse>& response) {
        if (!response) return Log::Error("GetOnlineUserData got no response: " + request->Failure());
        const std::string playData = PlayDataOf(*response);
        Adopt(ReadModules(playData));
        Log::Info("GetOnlineUserData:   {} bytes", playData.size());
        SaveCopy();
        QuitApp();
    });
}

void GMTool::QuitApp() { engine::Application::Quit(); }

void GMTool::SendTaskData() const { SendGMCommand("copyOnlineData" + ToText(userID)); }

}  // namespace brannock::devtools
