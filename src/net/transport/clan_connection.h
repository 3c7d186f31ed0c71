// The websocket to the clan server. It carries protobuf frames, and logs in anew after each game login.
#pragma once

#include "net/clan/frame.h"
#include "net/clan/msg_id.h"
#include "net/transport/connection.h"

namespace brannock::net {

class ClanConnection final : public Connection {
public:
    ClanConnection(std::string address, INetListener& listener);
    void Dispose() override;

    bool IsConnectionVaid() const override { return CheckIsSocketActive() && m_isAccountValid; }
    bool IsReconnect() const override;

private:
    void OnOpen() override;
    void OnBinaryReceived(const std::string& data) override { m_received.push_back(ClanFrame::Read(data)); }
    void OnClosed() override;
    void OnSocketLost() override;
    void ProcessRecv() override;

    void ResetConnection();
    void OnGameLoginResult(const Ref<Object>&, framework::GameEventArgs&) { ResetConnection(); }
    void LoginToClansServer();
    void OnUserLoginClanServerSuccessed(const IMessage& message);
    // Having a handler is what keeps the heartbeat's reply from the scripts.
    void OnReceivedHeartBeat(const IMessage&) {}

    // `m_receiveMessageQueue`.
    std::deque<ClanFrame> m_received;
    // These two stand for `m_clanServerAccountStatus`: neither is E_ACCOUNT_INVALID, only the first
    // E_CLAN_ACCOUNT_INVALID (or E_CLAN_ACCOUNT_LOGINING once `CSLoginV2` has gone), the second E_CLAN_ACCOUNT_VALID.
    bool m_mayLogIn = false;  // The game account was logged in at the last reset.
    bool m_isAccountValid = false;
    bool m_sendNotificationOnClose = true;
};

}  // namespace brannock::net
