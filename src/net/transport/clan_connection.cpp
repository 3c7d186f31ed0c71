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

ClanConnection::ClanConnection(std::string address, INetListener& listener)
    : Connection(ConnectID::Clan, std::move(address), listener),
      m_heartBeatMessageBuffer(PBMessageHandler::SerializePbMessage(CSPing())) {
    Subscribe(UserGameWebsocketLoginSuccessEventArgs::EventId(),
              {this, &ClanConnection::OnUserAccountLoginSuccessHandler});
    Subscribe(UserGameWebsocketLoginFailEventArgs::EventId(), {this, &ClanConnection::OnUserAccountLoginFailedHandler});
    PBMessageHandler::RegisterMessageHandler(MsgId::SCLOGINV2, {this, &ClanConnection::OnUserLoginClanServerSuccessed});
    PBMessageHandler::RegisterMessageHandler(MsgId::SCPING, {this, &ClanConnection::OnReceivedHeartBeat});
}

void ClanConnection::Dispose() {
    Connection::Dispose();
    PBMessageHandler::UnRegisterMessageHandler(MsgId::SCLOGINV2,
                                               {this, &ClanConnection::OnUserLoginClanServerSuccessed});
    PBMessageHandler::UnRegisterMessageHandler(MsgId::SCPING, {this, &ClanConnection::OnReceivedHeartBeat});
    m_receiveMessageQueue.clear();
}

bool ClanConnection::IsReconnect() const {
    Log::Info("Clan服务需要重连");
    return Connection::IsReconnect();
}

void ClanConnection::OnOpen() {
    Connection::OnOpen();
    m_sendNotificationOnClose = true;
    LoginToClansServer();
}

// Unlike the game connection, this one comes back even when it was told not to.
void ClanConnection::OnClosed() {
    Connection::OnClosed();
    Manager().ResetConnection(ConnectID::Clan);
}

void ClanConnection::OnSocketLost() {
    m_clanServerAccountStatus = LoginState::Instance().IsLoggedIn() ? E_ClanServerAccountStatus::E_CLAN_ACCOUNT_INVALID
                                                                    : E_ClanServerAccountStatus::E_ACCOUNT_INVALID;
    if (std::exchange(m_sendNotificationOnClose, false) && Client::Event) {
        Client::Event->Fire(this, ClansServerDisconnectEventArgs::Create());
    }
}

void ClanConnection::ProcessRecv() {
    while (!m_receiveMessageQueue.empty()) {
        const ClanFrame frame = std::move(m_receiveMessageQueue.front());
        m_receiveMessageQueue.pop_front();
        Guarded([&] { PBMessageHandler::HandleProtobufMessage(frame.id, frame.payload); });
    }
}

// A socket that is still opening has said nothing yet, and serves as the fresh one.
void ClanConnection::ResetConnection() {
    m_sendNotificationOnClose = false;
    OnSocketLost();
    if (CheckIsSocketActive()) Socket().Close();
    Manager().ResetConnection(ConnectID::Clan);
}

void ClanConnection::LoginToClansServer() {
    if (!CheckIsSocketActive() || m_clanServerAccountStatus != E_ClanServerAccountStatus::E_CLAN_ACCOUNT_INVALID)
        return;
    const LoginState& login = LoginState::Instance();
    CSLoginV2 request;
    request.set_id(login.userIdentifier);
    request.set_type(login.channel.value_or(""));
    Socket().SendBinary(PBMessageHandler::SerializePbMessage(request));
    m_clanServerAccountStatus = E_ClanServerAccountStatus::E_CLAN_ACCOUNT_LOGINING;
}

void ClanConnection::OnUserLoginClanServerSuccessed(const IMessage& message) {
    const auto& reply = static_cast<const SCLoginV2&>(message);
    if (reply.code() < 0) return Log::Warning("The clan server refused the login with code {}.", reply.code());
    if (!CheckIsSocketActive()) return;

    LoginState::Instance().archiveId = reply.humanid();
    m_clanServerAccountStatus = E_ClanServerAccountStatus::E_CLAN_ACCOUNT_VALID;
    StartHeartBeat(m_heartBeatMessageBuffer);
    Client::Event->Fire(this, ClansServerConnectEventArgs::Create());
    Log::Info("登录Clan服务器成功");
}

}  // namespace brannock::net
