// The websocket to the game server. It carries JSON, and logs in with the session of the HTTPS login.
#pragma once

#include "net/json/message_handler.h"
#include "net/transport/connection.h"

namespace brannock::net {

class GameConnection final : public Connection {
public:
    // `E_Game_Account_Loging` is never assigned.
    enum class E_GameServerStatus { E_Game_Account_Loging, E_Game_Account_Invalid, E_Game_Account_Valid };

    GameConnection(std::string address, INetListener& listener);
    void Dispose() override;

private:
    void OnOpen() override;
    void OnMessageReceived(const std::string& text) override;
    void OnSocketLost() override;
    void ProcessRecv() override { m_replies.Dispatch(); }

    // Queues the reply for the next pump.
    void DealMessage(const std::string& text);
    void LoginWebsocket();
    void UserHttpLoginSuccessHandle(const Ref<Object>&, framework::GameEventArgs&) { LoginWebsocket(); }
    void OnWsLoginResponseHandler(S2CMessageBase& reply);

    // `m_responseMessageQueue`.
    ReplyQueue m_replies;
    E_GameServerStatus e_GameServerAccountStatus = E_GameServerStatus::E_Game_Account_Invalid;
    // Made once; the heartbeat thread only sends it.
    const std::string cswsHeartBeat;
};

}  // namespace brannock::net
