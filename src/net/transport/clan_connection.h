// The websocket to the clan server. It carries protobuf frames, and logs in anew after each game login.
#pragma once

#include "net/clan/frame.h"
#include "net/clan/msg_id.h"
#include "net/transport/connection.h"

namespace brannock::net {

class ClanConnection final : public Connection {
public:
    enum class E_ClanServerAccountStatus {
        E_ACCOUNT_INVALID,        // The game account is not logged in.
        E_CLAN_ACCOUNT_LOGINING,  // `CSLoginV2` has gone, with no reply yet.
        E_CLAN_ACCOUNT_INVALID,   // The game account is logged in; this socket has no clan login.
        E_CLAN_ACCOUNT_VALID,     // Frames and heartbeats flow.
    };

    ClanConnection(std::string address, INetListener& listener);
    void Dispose() override;

    bool IsConnectionVaid() const override {
        return CheckIsSocketActive() && m_clanServerAccountStatus == E_ClanServerAccountStatus::E_CLAN_ACCOUNT_VALID;
    }
    bool IsReconnect() const override;

private:
    void OnOpen() override;
    void OnBinaryReceived(const std::string& data) override { m_receiveMessageQueue.push_back(ClanFrame::Read(data)); }
    void OnClosed() override;
    void OnSocketLost() override;
    void ProcessRecv() override;

    void ResetConnection();
    // Either way the socket starts again; only after a success does its next open log in.
    void OnUserAccountLoginSuccessHandler(const Ref<Object>&, framework::GameEventArgs&) { ResetConnection(); }
    void OnUserAccountLoginFailedHandler(const Ref<Object>&, framework::GameEventArgs&) { ResetConnection(); }
    void LoginToClansServer();
    void OnUserLoginClanServerSuccessed(const IMessage& message);
    // Having a handler is what keeps the heartbeat's reply from the scripts.
    void OnReceivedHeartBeat(const IMessage&) {}

    std::deque<ClanFrame> m_receiveMessageQueue;
    E_ClanServerAccountStatus m_clanServerAccountStatus = E_ClanServerAccountStatus::E_ACCOUNT_INVALID;
    bool m_sendNotificationOnClose = true;
    // The framed `CSPing`, made once; the heartbeat thread only sends it.
    const std::string m_heartBeatMessageBuffer;
};

}  // namespace brannock::net
