/*
 * Keeps the login of the game websocket in step with its socket. A newly opened socket, or the
 * event of a finished HTTPS login, leads to `LoginWebsocket`, which sends the session key. The
 * reply's handler then settles the account status here and the shared `LoginState`, and fires the
 * event for the rest of the game. A close, an error or a replacement of the current socket resets
 * both, so that the next open logs in again.
 */
#include "net/transport/game_connection.h"

#include "core/game_client.h"
#include "net/account/login_events.h"
#include "net/account/login_state.h"
#include "net/account/user_component.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"

namespace brannock::net {

using Client = core::BrannockGameClient;

UserComponent& GameConnection::User() { return *Client::User; }

GameConnection::GameConnection() : Connection(ConnectID::Game), cswsHeartBeat(CSWsHeartBeat().Serialize()) {
    Subscribe(UserHttpLoginSuccessEventArgs::EventId(), {this, &GameConnection::UserHttpLoginSuccessHandle});
    MessageHandler::RegisterMessageHandler(SCWsLogin::MessageID, {this, &GameConnection::OnWsLoginResponseHandler});
}

// The base comes first, as it may still send and closes the socket. The login handler was not made
// through `Subscribe`, so it is taken out here, with the same pair as in the constructor.
void GameConnection::Dispose() {
    Connection::Dispose();
    MessageHandler::UnRegisterMessageHandler(SCWsLogin::MessageID, {this, &GameConnection::OnWsLoginResponseHandler});
    m_responseMessageQueue.Clear();
}

void GameConnection::OnOpen(const engine::WebSocket& socket) {
    Connection::OnOpen(socket);
    LoginWebsocket();
}

void GameConnection::OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) {
    Connection::OnClosed(socket, code, message);
    if (IsCurrent(socket)) LogOut();
}

void GameConnection::OnError(const engine::WebSocket& socket, const std::string& error) {
    Connection::OnError(socket, error);
    if (IsCurrent(socket)) LogOut();
}

// `LoginWebsocket` tests both values, and either one left at `LOGINING` or `E_Game_Account_Valid`
// would block the next login.
void GameConnection::LogOut() {
    LoginState::Instance().status = LoginStatus::LOGOUT;
    e_GameServerAccountStatus = E_GameServerStatus::E_Game_Account_Invalid;
}

// Called from both sides, in either order: if the socket opens before there is a session key, the
// first call sends nothing, and the one from the HTTPS login's event finds both and sends.
void GameConnection::LoginWebsocket() {
    if (!CheckIsSocketActive()) return;
    LoginState& login = LoginState::Instance();
    if (login.GetSessionKey().empty()) {
        // The HTTPS login's event brings us back here.
        if (login.httpState == HttpLoginState::Http_Login_Uninvalid) User().StartHttpLogin(false);
        return;
    }
    // After `LOGINFAIL` the account is still invalid, so a further call may try again.
    if (e_GameServerAccountStatus != E_GameServerStatus::E_Game_Account_Invalid ||
        login.status == LoginStatus::LOGINING) {
        return;
    }

    login.status = LoginStatus::LOGINING;
    const auto request = MakeRef<CSWsLogin>();
    request->loginSession = login.GetSessionKey();
    Client::NetworkConnection->SendMessage(request);
}

void GameConnection::OnWsLoginResponseHandler(S2CMessageBase& reply) {
    // The reply's socket was lost before its turn came, and the next socket must log in for itself.
    if (!CheckIsSocketActive()) return;

    const bool isValid = reply.ResponseCode() == REQUEST_SUCCESS;
    e_GameServerAccountStatus =
        isValid ? E_GameServerStatus::E_Game_Account_Valid : E_GameServerStatus::E_Game_Account_Invalid;
    // Both states are written before the event is fired, so its listeners find the new status.
    LoginState::Instance().status = isValid ? LoginStatus::LOGINSUCESS : LoginStatus::LOGINFAIL;
    if (isValid) {
        Client::Event->Fire(this, UserGameWebsocketLoginSuccessEventArgs::Create(reply.As<SCWsLogin>().playdata));
    } else {
        Client::Event->Fire(this, UserGameWebsocketLoginFailEventArgs::Create(reply.ResponseCode()));
    }
}

}  // namespace brannock::net
