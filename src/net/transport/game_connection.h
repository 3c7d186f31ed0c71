// The websocket to the game server. It carries JSON, and logs in with the session of the HTTPS login.
#pragma once

#include "net/transport/connection.h"

namespace brannock::net {

class UserComponent;

class GameConnection final : public Connection {
public:
    // `E_Game_Account_Loging` is never assigned.
    enum class E_GameServerStatus { E_Game_Account_Loging, E_Game_Account_Invalid, E_Game_Account_Valid };

    GameConnection();
    ~GameConnection() override { StopHeartBeat(); }
    void Dispose() override;
    // The login status plays no part.
    bool IsReconnect() const override { return m_isAutoReconnect; }

    // The entry object's user component.
    static UserComponent& User();

private:
    void RunHeartBeat() override { Socket().SendBinary(cswsHeartBeat); }
    void OnOpen(const engine::WebSocket& socket) override;
    void OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) override;
    void OnError(const engine::WebSocket& socket, const std::string& error) override;
    // The login is the current socket's: it ends when that socket closes, fails or is replaced. The late close of
    // a replaced socket may come after its successor has logged in, and leaves that login alone.
    void OnSocketReplaced() override { LogOut(); }
    void LogOut();

    void LoginWebsocket();
    void UserHttpLoginSuccessHandle(const Ref<Object>&, framework::GameEventArgs&) { LoginWebsocket(); }
    void OnWsLoginResponseHandler(S2CMessageBase& reply);

    E_GameServerStatus e_GameServerAccountStatus = E_GameServerStatus::E_Game_Account_Invalid;
    // Made once; the heartbeat thread only sends it.
    const std::string cswsHeartBeat;
};

}  // namespace brannock::net
