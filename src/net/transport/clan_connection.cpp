/*
 * Keeps the clan server's socket and its login in step with the game account. A game login, or its
 * failure, arrives as an event and resets the connection; when a socket opens, `CSLoginV2` goes
 * out, and a good reply makes the account status valid. That status gates the queued frames and
 * the heartbeat, and a lost socket takes it back. Binary frames are queued on arrival and reach
 * the protobuf handlers in `OnUpdate`.
 */
#include "net/transport/clan_connection.h"

#include "base/log.h"
#include "core/game_client.h"
#include "net/account/login_events.h"
#include "net/account/login_state.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/clan/pb_message_handler.h"
#include "net/transport/network_events.h"

namespace brannock::net {

using Client = core::BrannockGameClient;
using Status = ClanConnection::E_ClanServerAccountStatus;

// Both kinds of registration hold `this`, so `Dispose` has to run before the object goes. The base
// gives up the event subscriptions; the two protobuf handlers are removed by this class.
ClanConnection::ClanConnection()
    : Connection(ConnectID::Clan), m_heartBeatMessageBuffer(PBMessageHandler::SerializePbMessage(CSPing())) {
    Subscribe(UserGameWebsocketLoginSuccessEventArgs::EventId(),
              {this, &ClanConnection::OnUserAccountLoginSuccessHandler});
    Subscribe(UserGameWebsocketLoginFailEventArgs::EventId(), {this, &ClanConnection::OnUserAccountLoginFailedHandler});
    PBMessageHandler::RegisterMessageHandler(MsgId::SCLOGINV2, {this, &ClanConnection::OnUserLoginClanServerSuccessed});
    PBMessageHandler::RegisterMessageHandler(MsgId::SCPING, {this, &ClanConnection::OnReceivedHeartBeat});
}

void ClanConnection::Dispose() {
    // The base goes first: it sends what is queued while the login still holds, then drops the
    // sockets, so no new frame can join the receive queue that is emptied below.
    Connection::Dispose();
    PBMessageHandler::UnRegisterMessageHandler(MsgId::SCLOGINV2,
                                               {this, &ClanConnection::OnUserLoginClanServerSuccessed});
    PBMessageHandler::UnRegisterMessageHandler(MsgId::SCPING, {this, &ClanConnection::OnReceivedHeartBeat});
    m_receiveMessageQueue.clear();
}

// The base also asks for a logged-out or failed game login; here the flag alone decides.
bool ClanConnection::IsReconnect() const {
    Log::Info("Clan服务需要重连");
    return m_isAutoReconnect;
}

// Text that arrives here is traced and parsed, but it reaches no reply handler: the clan server must not drive the
// game's. Nor is it kept, or a peer that sends text would fill the memory.
void ClanConnection::OnUpdate() {
    ForgetFinishedSockets();
    ProcessSend();
    // Receiving comes after sending, so when the login reply is handled in this pass, the frames
    // waiting for it leave in the next update.
    ProcessRecv();
    m_responseMessageQueue.Clear();
}

bool ClanConnection::IsHeartBeatEnable() {
    // The base is asked first whatever the status, because it also clears the heartbeat flag when
    // the socket is down.
    const bool isOpen = Connection::IsHeartBeatEnable();
    return isOpen && m_clanServerAccountStatus == Status::E_CLAN_ACCOUNT_VALID;
}

void ClanConnection::OnOpen(const engine::WebSocket& socket) {
    Connection::OnOpen(socket);
    m_sendNotificationOnClose = true;
    LoginToClansServer();
}

void ClanConnection::OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) {
    OnSocketLost([&] { Connection::OnClosed(socket, code, message); });
}

void ClanConnection::OnError(const engine::WebSocket& socket, const std::string& error) {
    OnSocketLost([&] { Connection::OnError(socket, error); });
}

// Also for a socket that a reset has replaced: it resets once more, and the manager's countdown brings the next one.
void ClanConnection::OnSocketLost(const auto& reportToBase) {
    const bool sendNotification = m_sendNotificationOnClose;
    // Set before the event fires, so a listener that asks `IsConnectionVaid` already gets false.
    m_clanServerAccountStatus = Status::E_CLAN_ACCOUNT_INVALID;
    if (sendNotification && Client::Event) Client::Event->Fire(this, ClansServerDisconnectEventArgs::Create());
    reportToBase();
    ResetConnection();
}

void ClanConnection::ProcessRecv() {
    while (!m_receiveMessageQueue.empty()) {
        // The frame is moved out and popped before its handler runs, so a handler that changes or
        // clears the queue cannot pull the frame away.
        const ClanFrame frame = std::move(m_receiveMessageQueue.front());
        m_receiveMessageQueue.pop_front();
        PBMessageHandler::HandleProtobufMessage(frame.id, frame.payload);
    }
}

void ClanConnection::ResetConnection() {
    // Cleared before the close, so a close made here is not announced as a disconnect. The next
    // open sets it again.
    m_sendNotificationOnClose = false;
    CloseSocket();
    m_clanServerAccountStatus =
        LoginState::Instance().IsLoggedIn() ? Status::E_CLAN_ACCOUNT_INVALID : Status::E_ACCOUNT_INVALID;
    Manager().ResetConnection(ConnectID::Clan);
}

void ClanConnection::OnUserAccountLoginSuccessHandler(const Ref<Object>&, framework::GameEventArgs&) {
    ResetConnection();
    // This overrides what the reset took from `LoginState`: the event itself says that the game
    // login holds.
    m_clanServerAccountStatus = Status::E_CLAN_ACCOUNT_INVALID;
    // Nothing goes on the socket just closed; the login leaves at the next open.
    LoginToClansServer();
}

void ClanConnection::OnUserAccountLoginFailedHandler(const Ref<Object>&, framework::GameEventArgs&) {
    m_clanServerAccountStatus = Status::E_ACCOUNT_INVALID;
    ResetConnection();
}

void ClanConnection::LoginToClansServer() {
    // Only the state "game logged in, no clan login" passes, so a call while a login is under way
    // does not send a second one.
    if (!CheckIsSocketActive() || m_clanServerAccountStatus != Status::E_CLAN_ACCOUNT_INVALID) return;
    const LoginState& login = LoginState::Instance();
    CSLoginV2 request;
    request.set_id(login.userIdentifier);
    request.set_type(login.channel.value_or(""));
    // Sent directly and not through the queue, which drains only once the clan login holds;
    // queued, the login would wait for itself.
    Socket().SendBinary(PBMessageHandler::SerializePbMessage(request));
    m_clanServerAccountStatus = Status::E_CLAN_ACCOUNT_LOGINING;
}

void ClanConnection::OnUserLoginClanServerSuccessed(const IMessage& message) {
    const auto& reply = static_cast<const SCLoginV2&>(message);
    // Zero and positive codes count as success. After a refusal the status stays at
    // `E_CLAN_ACCOUNT_LOGINING`, so nothing is retried on this socket until a reset.
    if (reply.code() < 0) return Log::Warning("The clan server refused the login with code {}.", reply.code());

    LoginState::Instance().archiveId = reply.humanid();
    m_clanServerAccountStatus = Status::E_CLAN_ACCOUNT_VALID;
    // The heartbeat thread begun at the open ends at its first check, because the status was not
    // yet valid. This starts a new one, and the status must be set first or it would end the same
    // way.
    StartHeartBeat();
    Client::Event->Fire(this, ClansServerConnectEventArgs::Create());
    Log::Info("登录Clan服务器成功");
}

}  // namespace brannock::net
