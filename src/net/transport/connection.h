// What the game and the clan connection share: one socket after another, a send queue and a heartbeat.
#pragma once

#include <chrono>
#include <deque>
#include <optional>
#include <thread>

#include "engine/web/web_socket.h"
#include "framework/event_component.h"

namespace brannock::net {

// Scripts pass these numbers.
enum class ConnectID { Game, Clan };

// The manager, as a connection sees it.
class INetListener {
public:
    virtual void OnOpen(ConnectID id) = 0;
    virtual void OnClosed(ConnectID id) = 0;
    virtual void OnError(ConnectID id) = 0;
    // Asks for a new attempt, unless one is pending.
    virtual void ResetConnection(ConnectID id) = 0;

protected:
    ~INetListener() = default;
};

// `NetFrame` and `Connection` in one class: the socket and its heartbeat thread, and the queues above them.
class Connection : public Object, protected engine::WebSocket::Listener {
public:
    // Opens a socket in place of the present one, of which nothing more is heard.
    void ReConnect();
    void CloseSer(bool isAutoConnect);
    // Sends what can still be sent and lets go of the socket, the thread and every subscription, for good.
    virtual void Dispose();

    // Sends what is queued, then dispatches what has arrived.
    void OnUpdate();
    // The queue outlives a socket: what it holds leaves on the next one.
    void Enqueue(std::string data) { m_sendQueue.push_back(std::move(data)); }
    // Whole seconds count, from the next heartbeat thread on. A period under a second is logged and refused.
    void SetHeartFrequency(float seconds);

    engine::WebSocketState GetSocketState() const;
    bool CheckIsSocketActive() const { return GetSocketState() == engine::WebSocketState::Open; }
    // Whether queued messages may leave.
    virtual bool IsConnectionVaid() const { return CheckIsSocketActive(); }
    // Whether it wants a new socket after a close.
    virtual bool IsReconnect() const { return m_isAutoReconnect; }

protected:
    Connection(ConnectID id, std::string address, INetListener& listener);

    void OnOpen() override;
    void OnMessageReceived(const std::string& text) override;
    void OnBinaryReceived(const std::string&) override {}
    void OnClosed() override;
    void OnError(const std::string& error) override;

    // Once for each socket: when it closes, fails or is replaced.
    virtual void OnSocketLost() = 0;
    virtual void ProcessRecv() = 0;

    // Sends the message now and after every period, until the socket is lost.
    void StartHeartBeat(std::string message);
    // Until `Dispose`.
    void Subscribe(int eventId, framework::EventHandler handler);
    engine::WebSocket& Socket() { return Require(m_socket); }
    INetListener& Manager() const { return m_listener; }

private:
    void ProcessSend();
    void LoseSocket();
    void DropSocket();

    // `connectID`, `address` and `netListener`.
    const ConnectID m_id;
    const std::string m_address;
    INetListener& m_listener;
    bool m_isAutoReconnect = true;
    std::deque<std::string> m_sendQueue;
    std::vector<std::pair<int, framework::EventHandler>> m_subscriptions;
    // `m_heartBeatMilliSeconds`, `webSocket` and `m_heartBeatThread`, whose stop token is `m_enableHeartBeat`.
    std::chrono::seconds m_heartBeatPeriod{10};
    std::optional<engine::WebSocket> m_socket;
    std::jthread m_heartBeat;  // After the socket, which it uses.
};

}  // namespace brannock::net
