// The websocket to the game server. It carries JSON, and logs in with the session of the HTTPS login.
#pragma once

#include "net/json/message_handler.h"
#include "net/transport/connection.h"

namespace brannock::net {

class GameConnection final : public Connection {
public:
    GameConnection(std::string address, INetListener& listener);
    void Dispose() override;

private:
    void OnOpen() override;
    void OnMessageReceived(const std::string& text) override;
    void OnSocketLost() override;
    void ProcessRecv() override { m_replies.Dispatch(); }

    void LoginWebsocket();
    void UserHttpLoginSuccessHandle(const Ref<Object>&, framework::GameEventArgs&) { LoginWebsocket(); }
    void OnWsLoginResponseHandler(S2CMessageBase& reply);

    ReplyQueue m_replies;
    bool m_isAccountValid = false;
};

}  // namespace brannock::net
