// The options of the category "GM": commands to the servers, other players' accounts, and the connection.
#include "base/credentials.h"
#include "base/log.h"
#include "base/number.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "core/utils/device_helper.h"
#include "devtools/developer_settings.h"
#include "devtools/network/gm_tool.h"
#include "devtools/network/ping.h"
#include "devtools/options/option_list.h"
#include "engine/web/web_settings.h"
#include "net/account/user_component.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "platform/payment/purchase_component.h"

namespace brannock::devtools {
namespace {

using Client = core::BrannockGameClient;
using platform::VekPComponent;

void SendGMMessageToClanServer(DebugOptions& options) {
    CSGm command;
    for (const std::string& part : Split(Require(options.GMContent), ' ')) command.add_params(part);
    Client::NetworkConnection->SendMessage(command);
}

void FacebookUnBind() {
    for (const std::string& id : DeveloperSettings::Instance().facebookTestIds) SendGMCommand("unbindfb " + id);
}

// For watching the server throw out the other device that holds the account.
void LoginGuest(DebugOptions& options) {
    if (!options.GMKickAccount) return;
    const int serverType = static_cast<int>(core::GameConfig::Instance().serverType());
    Client::User->SaveUserServerIdentifier(serverType, options.GMKickAccount);
    // The identifier logs a player in alone: the lines say that one was taken, not which.
    Log::Info(MaskSecret(Client::User->GetUserServerIdentifier(serverType)));
    core::PublicTools::Instance().DropSessionAndRelogin();

    const auto request = MakeRef<net::CSLogin>();
    request->deviceid = core::DeviceHelper::GetDeviceId();
    request->id = options.GMKickAccount;
    request->type = net::ChannelFlag::GUEST;
    Log::Info("作弊器打印:    " + MaskSecret(*options.GMKickAccount));
    Client::NetworkConnection->SendMessage(request);
}

void LoginUserAccount(DebugOptions& options) {
    GMTool::Instance().GetOnlineUserData(Parse<int64_t>(options.UserId.value_or("")));
}

std::string IdleTimes() { return engine::WebSettings::Instance().IdleTimes(); }

void SetIdleMinutes(const std::string& text) {
    const int minutes = Parse<int>(text);
    if (minutes < 0) throw Error(ErrorKind::Argument, "An idle time cannot be negative.");
    engine::WebSettings::Instance().idleTime = std::chrono::minutes(minutes);
}

void SetLoseOrder(bool losesOrders) {
    VekPComponent::debugMissOrder = losesOrders;
    core::DebugUtil::Log("设置丢单模式为: " + ToText(losesOrders));
}

void CalcGiftProbablity(DebugOptions& options) {
    options.FireToTS(
        core::TSEventArgs::Create(core::HotFixBridgeEvents::GM_GIFT_PROBABLITY, ToText(options.CalcGiftID)));
}

}  // namespace

void DescribeServerOptions(TypeRegistry& types) {
    using Self = DebugOptions;
    OptionList(types, "GM")
        .Button("SendGMMessage", {"GM消息发送", 2}, [](Self& self) { SendGMCommand(self.GMContent); })
        .Button("SendGMMessageToClanServer", {"GM消息发送联盟服务器", 2}, &SendGMMessageToClanServer)
        .Row("GMContent", {"GMContent", 3}, &Self::GMContent)
        .Row("Time", {"GMTimeSet", 3}, &IdleTimes, &SetIdleMinutes)
        .Row("GMKickAccount", {"IDContent", 6}, &Self::GMKickAccount)
        .Button("LoginGuest", {"测试工具：账号互踢测试", 7}, &LoginGuest)
        .Button("FacebookUnBind", {"Facebook解绑(固定账号)", 8}, &FacebookUnBind)
        .Row("UserId", {"玩家UID", 8}, &Self::UserId)
        .Button("LoginUserAccount", {"拉取玩家信息", 9}, &LoginUserAccount)
        // It goes on showing the value that the game started with.
        .Row(
            "TaskAdcooling", {"任务面板看广告冷却", 9}, [](Self& self) { return self.taskAdcooling; },
            [](Self&, int seconds) { core::GameConfig::Instance().TaskAdcooling = seconds; })
        .Row(
            "LoseOrder", {"丢单模式", 20}, [] { return VekPComponent::debugMissOrder; }, &SetLoseOrder)
        .Button("CalcGiftProbablity", {"礼包概率打印", 21}, &CalcGiftProbablity)
        .Row("CalcGiftID", {"礼包ID", 22}, &Self::CalcGiftID)
        .Button("EnablePing", {"测试Ping", 23}, [] { PingBehaviour::instance().EnablePing(); });
}

}  // namespace brannock::devtools
