/*
 * Sends the start-up's requests, loads the first scene and keeps each outcome as a state beside
 * its result, so that other code can poll for it. The two version requests go to Getting when they
 * are sent; their handlers store the answer and move the state on, and Update repeats them for as
 * long as they stay in Getting. The order between them matters, since the version reply supplies
 * the asset address from which a repeat fetches the version record. The device check and the scene
 * load are not repeated, and end in states of their own.
 */
#include "core/startup/procedure_tools.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/utils/debug_util.h"
#include "core/utils/device_helper.h"
#include "devtools/options/debug_options.h"
#include "engine/frame.h"
#include "engine/web/http.h"
#include "framework/scene_component.h"
#include "map/view/map_view_root.h"
#include "net/account/user_component.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"
#include "platform/ads/ads_component.h"

namespace brannock::core {
namespace {

using enum GetResultType;
using Client = BrannockGameClient;

constexpr float kResendSeconds = 3;

void LogStep(std::string_view step) { Qel_Test::Log(fmt::format("TimeloadingLog:    {}{}", step, LogTimestamp())); }

// An Error from the parser or the conversion becomes an empty result, so a record that was
// downloaded but can't be read does not throw into the HTTP callback.
std::optional<VersionInfo> ParseVersionInfo(const std::string& body) {
    try {
        return FromJson<std::optional<VersionInfo>>(Json::Parse(body));
    } catch (const Error&) {
        return std::nullopt;
    }
}

}  // namespace

// Serves first sends and repeats alike. Restarting the countdown here means that IsDueAfter turns
// true on the first frame by which 3 seconds have passed since the latest send.
void ProcedureTools::RepeatedRequest::MarkSent() {
    state = Getting;
    timeToResend = kResendSeconds;
}

// A repeat of the record request reads its address from the version reply again, not from what
// SendCheckHotFixUpdate was given, so that reply must still be held when the repeat is due.
void ProcedureTools::Update() {
    // This repeats the whole send, handler registration included. MarkSent inside it resets the
    // countdown; without that the request would go out on every following frame.
    if (m_forceUpdate.IsDueAfter(engine::Time::Delta())) SendCheckVersionForceUpdate();
    // A resend is the request alone: its send line is written once, at the first send.
    if (m_hotFixUpdate.IsDueAfter(engine::Time::Delta())) RequestVersionRecord(GetHotFixUpdateBaseDebug());
}

void ProcedureTools::SendCheckVersionForceUpdate() {
    LogStep("发送强更协议");
    // Drops the reply of an earlier check, so that an old answer can't be read as the answer to
    // this one.
    _checkForceUpdateResult = nullptr;
    m_forceUpdate.MarkSent();
    // Registered before the message goes out, so that the handler is in place for the reply.
    net::MessageHandler::RegisterMessageHandler(net::SCCheckVersion::MessageID,
                                                {this, &ProcedureTools::OnVersionReply});
    Client::NetworkConnection->SendMessage(MakeRef<net::CSCheckVersion>());
}

// A reply of any code counts.
void ProcedureTools::OnVersionReply(net::S2CMessageBase& reply) {
    LogStep("获取强更协议");
    // After the caller has given up, a late reply is dropped and the state stays at GetResultFail.
    if (m_forceUpdate.state == GetResultFail) return;
    _checkForceUpdateResult = reply.As<net::SCCheckVersion>();
    m_forceUpdate.state = GetResultSuccessful;
    net::MessageHandler::UnRegisterMessageHandler(net::SCCheckVersion::MessageID,
                                                  {this, &ProcedureTools::OnVersionReply});
}

void ProcedureTools::SetCheckForceUpdateResponseHandleFail() {
    Qel_Test::Log("设置强更协议失败--");
    // Leaving Getting is what stops the repeats, because IsDueAfter counts down in that state
    // alone.
    m_forceUpdate.state = GetResultFail;
}

const net::SCCheckVersion& ProcedureTools::CheckForceUpdateResult() const { return *_checkForceUpdateResult; }

// The test address needs both the debug switch and a non-empty assetUrlTest; otherwise assetUrl is
// used. OnDebugMessageCallBack can change the switch, so two calls may give different addresses.
// The returned reference points into the stored reply and must not be kept past the next
// SendCheckVersionForceUpdate.
const std::string& ProcedureTools::GetHotFixUpdateBaseDebug() const {
    const net::SCCheckVersion& reply = CheckForceUpdateResult();
    return GameConfig::Instance().DebugEnable() && !reply.assetUrlTest.empty() ? reply.assetUrlTest : reply.assetUrl;
}

void ProcedureTools::SendCheckHotFixUpdate(const std::string& assetUrl) {
    LogStep("发送热更协议");
    RequestVersionRecord(assetUrl);
}

void ProcedureTools::RequestVersionRecord(const std::string& assetUrl) {
    m_hotFixUpdate.MarkSent();
    // The callback holds a reference to this object, which keeps it alive until the request has
    // ended. A missing response and an unsuccessful one both arrive in OnVersionRecord as a null
    // body.
    MakeRef<engine::HttpRequest>(engine::HttpMethod::Get, VersionRecordUrl(assetUrl))
        ->Send([self = Ref(this)](const auto& response) {
            self->OnVersionRecord(response && response->IsSuccess() ? &response->body : nullptr);
        });
}

void ProcedureTools::OnVersionRecord(const std::string* body) {
    LogStep("获取热更协议");
    // An older request may end after a newer one has brought the record.
    if (m_hotFixUpdate.state == GetResultSuccessful) return;
    // A failed download ends the repeats too, since the state leaves Getting. Unlike a late
    // version reply, a late record is still taken after a failure: the state then goes from
    // GetResultFail to GetResultSuccessful.
    m_hotFixUpdate.state = body ? GetResultSuccessful : GetResultFail;
    if (body) _hotFixUpdateMessageInfo = ParseVersionInfo(*body);
}

void ProcedureTools::SetCheckHotFixUpdateRespomseHandleFail() {
    Qel_Test::Log("设置热更协议失败--");
    m_hotFixUpdate.state = GetResultFail;
}

void ProcedureTools::BasePlayerPrefsSetDebug() { devtools::DebugOptions::FollowDebugSwitch(); }

void ProcedureTools::CheckAndOpenDebug() {
    BasePlayerPrefsSetDebug();
    // Without a network no answer can be expected, so the check counts as done at once and nobody
    // who polls for GettingDone is held up.
    _CheckDeviceResultType = net::IsNetworkReachable() ? Getting : GettingDone;
    if (_CheckDeviceResultType == Getting) OpenDebug();
}

void ProcedureTools::OpenDebug() {
    LogStep("白名单监测");
    net::MessageHandler::RegisterMessageHandler(net::SCCheckDevice::MessageID,
                                                {this, &ProcedureTools::OnDebugMessageCallBack});
    const auto request = MakeRef<net::CSCheckDevice>();
    request->device = DeviceHelper::GetDeviceId();
    Client::NetworkConnection->SendMessage(request);
}

void ProcedureTools::OnDebugMessageCallBack(net::S2CMessageBase& reply) {
    LogStep("获取到白名单监测结果");
    GameConfig& config = GameConfig::Instance();
    const int status = reply.As<net::SCCheckDevice>().status;
    // Status 1 switches both debug flags on and 0 switches both off. Any other status, such as 2,
    // leaves them as they were.
    if (status == 0 || status == 1) config.SetDebugEnable(platform::QuorraComponent::IsDebugMode = status == 1);
    // There may be no user component yet. When there is one, it gets the configured switch and not
    // the status, so an unknown status passes on the earlier setting.
    if (Client::User) Client::User->SetIsDebug(config.DebugEnable());
    BasePlayerPrefsSetDebug();
    Qel_Test::Log("热更打印；   " + ToText(status));
    // Set last, so that whoever sees GettingDone also finds the switches settled.
    _CheckDeviceResultType = GettingDone;
}

void ProcedureTools::StartLoadFirstScene() {
    map::MapViewRoot::isShowLoading = true;
    // Set before the load is asked for. The catch below ends the load within this call, and a
    // later assignment would overwrite its LoadDone_Fail.
    m_firstSceneLoadState = Loading;
    // One handler serves both outcomes, and the type of the record tells them apart.
    const auto onEnd = [self = Ref(this)](const Ref<Object>& sender, framework::GameEventArgs& event) {
        // Records of other scene loads may come by as well. A record is ours only if its user data
        // is this very object, which LoadScene is given below.
        const auto isOwn = [&](const auto& record) {
            return record && record->UserData.GetKind() == Kind::Object && self == record->UserData.AsObject();
        };
        const Ref<framework::GameEventArgs> record(&event);
        if (isOwn(record.As<framework::LoadSceneSuccessEventArgs>())) self->EndFirstSceneLoad(true, sender, event);
        if (isOwn(record.As<framework::LoadSceneFailureEventArgs>())) self->EndFirstSceneLoad(false, sender, event);
    };
    // Tables without the area must not keep the scripts from starting.
    try {
        ReSceneManager::Instance().LoadScene(0, false, Value::Of(this), onEnd, onEnd);
    } catch (const std::exception& error) {
        Log::Exception(error);
        // A load that could not even begin is reported like one that failed later, with the same
        // user data and through the same EndFirstSceneLoad, so listeners and pollers need no
        // second path.
        const auto failure = MakeRef<framework::LoadSceneFailureEventArgs>();
        failure->UserData = Value::Of(this);
        failure->ErrorMessage = error.what();
        EndFirstSceneLoad(false, nullptr, *failure);
    }
}

void ProcedureTools::SetOnLoadDoneCallBack(const framework::EventHandler& onSuccess,
                                           const framework::EventHandler& onFailure) {
    loadSceneSucCallBack = onSuccess;
    loadSceneFailCallBack = onFailure;
}

// The listener runs before the state moves on.
void ProcedureTools::EndFirstSceneLoad(bool isLoaded, const Ref<Object>& sender, framework::GameEventArgs& record) {
    // A reference to the member, so that clearing it below unsets the stored listener. The
    // listener for the other outcome stays set.
    framework::EventHandler& listener = isLoaded ? loadSceneSucCallBack : loadSceneFailCallBack;
    listener.CallIfSet(sender, record);
    // Cleared after the call: a listener that installs a new one for the same outcome while it
    // runs loses it here.
    listener = nullptr;
    m_loadSceneDoneResult_obj = sender;
    m_loadSceneDoneResult_args = Ref(&record);
    // The bus clears a pooled record once it is delivered, and a later reader still needs what the failure said.
    if (const auto* failure = dynamic_cast<const framework::LoadSceneFailureEventArgs*>(&record)) {
        const auto kept = MakeRef<framework::LoadSceneFailureEventArgs>();
        kept->SceneAssetName = failure->SceneAssetName;
        kept->UserData = failure->UserData;
        kept->ErrorMessage = failure->ErrorMessage;
        m_loadSceneDoneResult_args = kept;
    }
    // Moved on last, when sender and record are in place for whoever polls the state.
    m_firstSceneLoadState = isLoaded ? LoadDone_Suc : LoadDone_Fail;
}

void DescribeProcedureTools(TypeRegistry& types) {
    types.NativeEnum<GetResultType>("GetResultType", {{"NotSend", NotSend},
                                                      {"Getting", Getting},
                                                      {"GetResultSuccessful", GetResultSuccessful},
                                                      {"GetResultFail", GetResultFail},
                                                      {"NotInit", NotInit},
                                                      {"Initing", Initing},
                                                      {"InitDone", InitDone},
                                                      {"NotLoad", NotLoad},
                                                      {"Loading", Loading},
                                                      {"LoadDone_Suc", LoadDone_Suc},
                                                      {"LoadDone_Fail", LoadDone_Fail},
                                                      {"GettingDone", GettingDone}});
    types.NativeClass<ProcedureTools, engine::Behaviour>("ProcedureTools");
}

}  // namespace brannock::core
