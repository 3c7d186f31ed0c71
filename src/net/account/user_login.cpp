// The login: over HTTPS for a session, then on the game websocket, whose reply brings the cloud save.
#include "core/config/game_config.h"
#include "core/scripting/script_events.h"
#include "core/tools/public_tools.h"
#include "core/utils/common_util.h"
#include "core/utils/device_helper.h"
#include "data/storage/storage_component.h"
#include "engine/prefs/prefs.h"
#include "net/account/login_events.h"
#include "net/account/login_state.h"
#include "net/account/server_constants.h"
#include "net/account/user_component.h"
#include "net/clock/system_clock.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/network_monitor.h"
#include "net/transport/web_socket_network_component.h"
#include "platform/analytics/bi_component.h"
#include "platform/payment/purchase_component.h"
#include "progress/player/user_info.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;
using platform::BIComponent;

// OnApplicationQuit writes under this key and LoginCheatCheck reads it in a later run. Renaming it
// would lose the time stored by the previous run.
constexpr auto kLogoutTimeKey = "LogoutTimeStamp";
// Values of `SCLogin::status`.
constexpr int kNewAccount = 0, kKnownAccount = 1, kRefused = 2;

LoginState& Login() { return LoginState::Instance(); }

void ReportWithTime(const std::string& event) {
    // The event name is passed twice. The time is Peking time with the month first, whatever the
    // device's own zone.
    BIComponent::LogCustomEvent(event, event,
                                {{"Time", core::CommonUtil::GetPekingTime().Format("MM/dd/yyyy HH:mm:ss")}});
}

// A property of the component that `LoginState` holds.
template <auto kMember>
void DescribeState(TypeBuilder<UserComponent>& user, std::string_view name) {
    using Kept = std::remove_reference_t<decltype(Login().*kMember)>;
    // The component argument is ignored: both accessors go to the one LoginState. Scripts can thus
    // use these values as properties of UserComponent, although it has no such fields. The member
    // is a template argument, so the lambdas need no capture.
    user.Property(
        name, [](UserComponent&) { return Login().*kMember; },
        [](UserComponent&, const Kept& value) { Login().*kMember = value; });
}

void DescribeLoginTypes(TypeRegistry& types) {
    types.Enum<LoginStatus>("LoginStatus", {{"LOGOUT", LoginStatus::LOGOUT},
                                            {"LOGINING", LoginStatus::LOGINING},
                                            {"LOGINSUCESS", LoginStatus::LOGINSUCESS},
                                            {"LOGINFAIL", LoginStatus::LOGINFAIL},
                                            {"TOKEN_EXPIRED", LoginStatus::TOKEN_EXPIRED}});
    // Go by the use and not by the names: StartHttpLogin sets Http_Login_Uninvalid on entry and
    // Http_Login_ing after sending, and a successful reply sets Http_Login_Invalid.
    types.Enum<HttpLoginState>("HttpLoginState", {{"Http_Login_Uninvalid", HttpLoginState::Http_Login_Uninvalid},
                                                  {"Http_Login_ing", HttpLoginState::Http_Login_ing},
                                                  {"Http_Login_Invalid", HttpLoginState::Http_Login_Invalid}});
    types.Class<UserSession>("UserSession")
        .Constructor<std::string>({"key"})
        .Property("UserSessionKey", &UserSession::UserSessionKey)
        .Method("SetSessionKey", &UserSession::SetSessionKey, {"key"});
    types.Facade("ChannelFlag")
        .Constant("GUEST", ChannelFlag::GUEST)
        .Constant("APPLE", ChannelFlag::APPLE)
        .Constant("FACEBOOK", ChannelFlag::FACEBOOK);
    types.Class<LoginCheckATTEventArgs, framework::GameEventArgs>("LoginCheckATTEventArgs")
        .Constructor<>()
        .StaticProperty("EventId", &LoginCheckATTEventArgs::EventId)
        .Static("Create", &LoginCheckATTEventArgs::Create, {"callBack"})
        .Property("Data", &LoginCheckATTEventArgs::Data)
        .Method("Invoke", &LoginCheckATTEventArgs::Invoke);
}

}  // namespace

void UserComponent::OnLoginInit() {
    // The time must be taken before LoginCheatCheck, which compares it with the stored logout
    // time. InitLogInModule must have run before StartHttpLogin is called, or the login reply
    // would find no handler.
    mLoginTimeStamp = Client::SystemClock->ServerTime();
    LoginCheatCheck();
    progress::Player().InitTimeLimitedInfo();
    InitLogInModule();
}

void UserComponent::LoginCheatCheck() {
    const int logoutTime = engine::Prefs::GetInt(kLogoutTimeKey);
    // The clock must have moved on since the last quit. With a logout stored at 1000, a login at
    // 1000 or 999 is flagged and one at 1001 is not. A stored value below 1 counts as no logout
    // and flags nothing.
    mIsCheating = logoutTime >= 1 && mLoginTimeStamp <= logoutTime;
}

void UserComponent::OnApplicationQuit() {
    // The clock component may already be gone at quit; the previous logout time then stays.
    if (Client::SystemClock) engine::Prefs::SetInt(kLogoutTimeKey, Client::SystemClock->ServerTime());
}

void UserComponent::InitLogInModule() {
    MessageHandler::RegisterMessageHandler(SCLogin::MessageID, {this, &UserComponent::OnHttpCallBack});
    const int successId = UserGameWebsocketLoginSuccessEventArgs::EventId();
    // The success subscription stands for both, as the two are added and removed together. A
    // repeated call therefore does not subscribe twice, which would handle each websocket login
    // twice.
    if (Client::Event->Check(successId, {this, &UserComponent::OnWebsocketLoginSuccess})) return;
    Client::Event->Subscribe(successId, {this, &UserComponent::OnWebsocketLoginSuccess});
    Client::Event->Subscribe(UserGameWebsocketLoginFailEventArgs::EventId(),
                             {this, &UserComponent::WebSocketLoginFailed});
}

void UserComponent::DestroyLogInModule() {
    MessageHandler::UnRegisterMessageHandler(SCLogin::MessageID, {this, &UserComponent::OnHttpCallBack});
    const int successId = UserGameWebsocketLoginSuccessEventArgs::EventId();
    // At shutdown the event component may be gone before this one. The message handler is removed
    // above this test so that the early return cannot skip it.
    if (!Client::Event || !Client::Event->Check(successId, {this, &UserComponent::OnWebsocketLoginSuccess})) return;
    Client::Event->Unsubscribe(successId, {this, &UserComponent::OnWebsocketLoginSuccess});
    Client::Event->Unsubscribe(UserGameWebsocketLoginFailEventArgs::EventId(),
                               {this, &UserComponent::WebSocketLoginFailed});
}

// Sends nothing when the network is unreachable, or when a session is held and isSessionUnuse is
// false. The state then stays Http_Login_Uninvalid. With isSessionUnuse true, a held session does
// not stop a new login.
void UserComponent::StartHttpLogin(bool isSessionUnuse) {
    Login().httpState = HttpLoginState::Http_Login_Uninvalid;
    if (!IsNetworkReachable() || (!isSessionUnuse && !Login().GetSessionKey().empty())) return;
    LoginHttp();
    Login().httpState = HttpLoginState::Http_Login_ing;
}

void UserComponent::LoginHttp() {
    const data::StorageAccountInfo& account = AccountInfo();
    const auto request = MakeRef<CSLogin>();
    request->deviceid = core::DeviceHelper::GetDeviceId();

    const bool isFacebook = account.userLoginChannel() == ChannelFlag::FACEBOOK;
    // For a guest this refers to the Apple id, which is harmless because the next test also
    // requires the channel to match. An outside login needs both a matching channel and a stored
    // id: channel "apple" with a null id logs in as a guest with the device's identifier.
    const OptionalText& outsideId = isFacebook ? account.FbId() : account.AppleID();
    if ((isFacebook || account.userLoginChannel() == ChannelFlag::APPLE) && !IsNullOrEmpty(outsideId)) {
        request->type = account.userLoginChannel();
        request->id = outsideId;
        BIComponent::LogCustomEvent("AccountAction", "AccountAction", {{"type", isFacebook ? "1" : "3"}});
    } else {
        request->type = ChannelFlag::GUEST;
        // This is "" when no identifier has been saved for the current server type.
        request->id = GetCurrentServerIdentifier();
    }
    Client::NetworkConnection->SendMessage(request);
}

// Handles the HTTPS reply. Every failure ends in OnHttpLoginFail, which may log in again at once.
// The account must be corrected before that, because LoginHttp builds the next request from it:
// once the channel is set to guest, the retry no longer uses the outside id that was refused.
void UserComponent::OnHttpCallBack(S2CMessageBase& reply) {
    if (const int code = reply.ResponseCode(); code != REQUEST_SUCCESS) {
        if (code == ERROR_CODE_BIND_NOT_EXIST || code == ERROR_CODE_ARCHIVE_NOT_EXIST) {
            AccountInfo().userLoginChannel.Set(ChannelFlag::GUEST);
        }
        if (code == ERROR_CODE_BIND_NOT_EXIST) AccountInfo().AppleID.Set(std::nullopt);
        return OnHttpLoginFail();
    }

    SCLogin& login = reply.As<SCLogin>();
    if (login.status == kRefused) return OnHttpLoginFail();
    // Status 0 runs both this and the registration report below, status 1 only this. Status 2 has
    // already returned.
    if (login.status == kNewAccount || login.status == kKnownAccount) OnHttpLoginSuccessful(login);
    if (login.status == kNewAccount) WhiteHandLogin();
}

// Puts the new session in place and decides what becomes of the socket. If it is logged in and the
// reply has the same pid as GetUID(), nothing is held and it stays open. If it is logged in for
// user 57 and the reply says 58, the hold is set and the socket is closed. If it is not logged in,
// the hold is set and there is nothing to close.
void UserComponent::OnHttpLoginSuccessful(SCLogin& reply) {
    Login().httpState = HttpLoginState::Http_Login_Invalid;
    // Queued: the session below is in place before any handler runs.
    Client::Event->Fire(this, UserHttpLoginSuccessEventArgs::Create(reply.session));
    Login().session = MakeRef<UserSession>(reply.session);
    Login().channel = reply.type;
    // A socket that is logged in does not log in again, so no cloud save would come to lift the hold.
    if (!Login().IsLoggedIn() || reply.pid != GetUID()) Login().isCloudSaveUnread = true;
    // Unless it belongs to the former account: then it logs in anew with this session, and that login's cloud save
    // lifts the hold. Left logged in, it would bring none, and nothing would be uploaded again in this run.
    if (Login().IsLoggedIn() && reply.pid != GetUID()) {
        Client::NetworkConnection->WebSocketComponent().CloseService(ConnectID::Game, true);
    }
    // The account record is not changed here, so GetUID() above still gives the former account.
    // UpdateAccountInfo applies this reply after the websocket login.
    sclogin = reply;
}

// The failure event is fired first, then the login is tried again. StartHttpLogin(false) sends
// only if the network is reachable and no session is held.
void UserComponent::OnHttpLoginFail() {
    Client::Event->Fire(this, UserHttpLoginFailedEventArgs::Create());
    StartHttpLogin(false);
}

// The analytics know every registration under this one channel.
void UserComponent::WhiteHandLogin() const {
    ReportWithTime("RegisterTime");
    BIComponent::LogEventRegist(ChannelFlag::FACEBOOK, UserID(), platform::EventParams{{"UID", ToText(GetUID())}});
}

void UserComponent::WebSocketLoginFailed(const Ref<Object>&, framework::GameEventArgs& record) {
    const int code = Ref(&record).As<UserGameWebsocketLoginFailEventArgs>()->responseCode;
    // If the server does not know the session, the one held is useless and a new login is forced.
    // For any other code a held session is kept, and a login is sent only when there is none.
    StartHttpLogin(code == ERROR_CODE_CANNOT_FIND_SESSION);
}

// The order matters. UpdateAccountInfo switches the user id and the storage first, so that the
// cloud save is then weighed against the right account's local save. The script event comes after
// that, when the save has been handled, and the constants are requested last.
void UserComponent::OnWebsocketLoginSuccess(const Ref<Object>&, framework::GameEventArgs& record) {
    const auto success = Ref(&record).As<UserGameWebsocketLoginSuccessEventArgs>();
    // A script may have supplied the session.
    if (sclogin) UpdateAccountInfo(*sclogin);
    OnReceiveUserDataHandler(success->playerdata, false);
    // Wraps instead of overflowing: after 2147483647 comes -2147483648.
    m_nLoginTimes = WrappingAdd(m_nLoginTimes, 1);
    ReportWithTime("Login");
    core::FireScriptEvent(core::HotFixBridgeEvents::LOGIN_SUCCESS, "", this);
    GetServerMangerConsts();
}

void UserComponent::UpdateAccountInfo(const SCLogin& reply) {
    data::StorageAccountInfo& account = AccountInfo();
    // Storage is reopened only when the user changes, for example when a guest with id 0 becomes
    // 57. For the same user it is left alone.
    if (account.Uid() != reply.pid) {
        account.Uid.Set(reply.pid);
        // The next start looks for the save under the new id.
        Client::LocalStorage->InitializeUserStorage(reply.pid);
    }
    // Saved under the current server type only, so identifiers for other servers are kept. A null
    // id is stored as null, but the header and LoginState below receive "".
    SaveUserServerIdentifier(static_cast<int>(core::GameConfig::Instance().serverType()), reply.id);
    account.userLoginChannel.Set(reply.type);
    m_userTag = reply.abTag;
    // Later messages take their sender from these static header fields, so they must follow the
    // account. UpdateUser comes after them, once the new identity is in place.
    MessageHeader::UserID = reply.pid;
    MessageHeader::UserIdentifierID = Login().userIdentifier = reply.id.value_or("");
    platform::VekPComponent::Instance().UpdateUser();
}

void UserComponent::GetServerMangerConsts() {
    // Registered before the request goes out, so that the reply finds its handler. This runs after
    // each websocket login, and so refreshes the constants each time.
    MessageHandler::RegisterMessageHandler(SCGetConst::MessageID, {this, &UserComponent::OnConstCallBack});
    Client::NetworkConnection->SendMessage(MakeRef<CSGetConst>());
}

void UserComponent::OnConstCallBack(S2CMessageBase& reply) {
    // A failed reply leaves the constants and the network settings as they were.
    if (reply.ResponseCode() != REQUEST_SUCCESS) return;
    // Stored first, because the lookups below read from what was just stored. A key absent from
    // this reply can still come from the built-in defaults, so "" results only when no layer has
    // it.
    TSServerConstExtension::SetServerConstData(reply.As<SCGetConst>().data);
    const std::string period = TSServerConstExtension::GetServerConst("NetheardFrequence").value_or("");
    // The text "5" sets the heartbeat to 5 seconds. Text that is not a number is logged, and the
    // current heartbeat stays.
    if (const auto seconds = TryParse<float>(period)) {
        Client::NetworkConnection->WebSocketComponent().SetConnectHeartFrequency(*seconds, true, ConnectID::Game);
    } else {
        Log::Error("The server constant NetheardFrequence is no number: \"{}\"", period);
    }
    core::PublicTools& tools = core::PublicTools::Instance();
    // Both values are passed on as optional text, null when no layer has the key. They are applied
    // even if the heartbeat value was rejected.
    tools.SetNetBiLogState(TSServerConstExtension::GetServerConst("NetStateBiLog"));
    tools.SetConnectTimeOut(TSServerConstExtension::GetServerConst("WebSocketConnectTimeOutLimit"));
}

void DescribeUserLogin(TypeRegistry& types) {
    using Self = UserComponent;
    DescribeLoginTypes(types);
    auto user = types.Class<Self, framework::FrameworkComponent>("UserComponent");
    // These five properties can be written as well as read. A script can therefore supply a
    // session itself, in which case OnWebsocketLoginSuccess finds no sclogin and leaves the
    // account record alone.
    DescribeState<&LoginState::status>(user, "UserLoginStatus");
    DescribeState<&LoginState::httpState>(user, "GameServerLoginState");
    DescribeState<&LoginState::channel>(user, "Channel");
    DescribeState<&LoginState::archiveId>(user, "ArchiveId");
    DescribeState<&LoginState::session>(user, "m_userSession");
    // LoginTimes is bound to the field itself, while IsCheating, LoginTimeStamp and UserTag have
    // only a getter. The private login steps are registered too, through the friend declaration,
    // so scripts can call them by these names.
    user.Property("LoginTimes", &Self::m_nLoginTimes)
        .Property("IsCheating", [](Self& self) { return self.mIsCheating; })
        .Property("LoginTimeStamp", [](Self& self) { return self.mLoginTimeStamp; })
        .Property("UserTag", [](Self& self) { return self.m_userTag; })
        .Method("OnLoginInit", &Self::OnLoginInit)
        .Method("LoginCheatCheck", &Self::LoginCheatCheck)
        .Method("InitLogInModule", &Self::InitLogInModule)
        .Method("DestroyLogInModule", &Self::DestroyLogInModule)
        .Method("StartHttpLogin", &Self::StartHttpLogin, {"isSessionUnuse"})
        .Method("LoginHttp", &Self::LoginHttp)
        .Method("OnHttpCallBack", &Self::OnHttpCallBack, {"reply"})
        .Method("OnWebsocketLoginSuccess", &Self::OnWebsocketLoginSuccess, {"sender", "record"})
        .Method("WebSocketLoginFailed", &Self::WebSocketLoginFailed, {"sender", "record"})
        .Method("GetSessionKey", [](Self&) { return Login().GetSessionKey(); })
        .Method("SetonHttpsLoginCallBack", &Self::SetonHttpsLoginCallBack, {"callback"});
}

}  // namespace brannock::net
