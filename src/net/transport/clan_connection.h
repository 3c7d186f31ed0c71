// The websocket to the clan server. It carries protobuf frames, and logs in anew after each game login.
#pragma once

#include "base/log.h"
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

    ClanConnection();
    ~ClanConnection() override { StopHeartBeat(); }
    void Dispose() override;

    void OnUpdate() override;
    // Queued, and sent once the clan login holds. An empty frame is dropped with an error line.
    void SendMessageRaw(std::string messageBuffer) {
        if (messageBuffer.empty()) return Log::Error("Sending Message Null");
        Enqueue(std::move(messageBuffer));
    }
    bool IsConnectionVaid() const override {
        return CheckIsSocketActive() && m_clanServerAccountStatus == E_ClanServerAccountStatus::E_CLAN_ACCOUNT_VALID;
    }
    bool IsReconnect() const override;

private:
    bool IsHeartBeatEnable() override;
    void RunHeartBeat() override { Socket().SendBinary(m_heartBeatMessageBuffer); }
    void OnOpen(const engine::WebSocket& socket) override;
    void OnBinaryReceived(const engine::WebSocket&, const std::string& receiveBuffer) override {
        m_receiveMessageQueue.push_back(ClanFrame::Read(receiveBuffer));
    }
    void OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) override;
    void OnError(const engine::WebSocket& socket, const std::string& error) override;
    // What a close and an error of any of its sockets both do, before and after the base's part.
    void OnSocketLost(const auto& reportToBase);

    void ProcessRecv();
    void ResetConnection();
    void OnUserAccountLoginSuccessHandler(const Ref<Object>&, framework::GameEventArgs&);
    void OnUserAccountLoginFailedHandler(const Ref<Object>&, framework::GameEventArgs&);
    void LoginToClansServer();
    void OnUserLoginClanServerSuccessed(const IMessage& message);
    // Having a handler is what keeps the heartbeat's reply from the scripts.
    void OnReceivedHeartBeat(const IMessage&) {}

    // `ClanFrame` stands for `MessageWrapper`.
    std::deque<ClanFrame> m_receiveMessageQueue;
    // The heartbeat thread reads it.
    std::atomic<E_ClanServerAccountStatus> m_clanServerAccountStatus = E_ClanServerAccountStatus::E_ACCOUNT_INVALID;
    bool m_sendNotificationOnClose = true;
    // The framed `CSPing`, made once; the heartbeat thread only sends it.
    const std::string m_heartBeatMessageBuffer;
};

}  // namespace brannock::net
