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
    // A heartbeat reply came too late.
    virtual void OnPingOverTime(ConnectID id) = 0;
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
    ConnectID ConnectionID() const { return connectID; }
    // A pause of the app leaves the socket as it is: the heartbeat and the reconnection look after it.
    virtual void OnApplicationPase(bool /*isPause*/) {}

protected:
    Connection(ConnectID id, std::string address, INetListener& listener);

    void OnOpen() override;
    void OnMessageReceived(const std::string& text) override;
    void OnBinaryReceived(const std::string&) override {}
    void OnClosed() override;
    void OnError(const std::string& error) override;
    // Reports a late heartbeat reply to the manager. Nothing measures the replies yet.
    void HeartBeatOverTime() { netListener.OnPingOverTime(connectID); }

    // Once for each socket: when it closes, fails or is replaced.
    virtual void OnSocketLost() = 0;
    virtual void ProcessRecv() = 0;

    // Sends the message now and after every period, until the socket is lost.
    void StartHeartBeat(std::string message);
    // Ends the heartbeat thread at once, also out of its sleep.
    void StopHeartBeat() { m_heartBeatThread = {}; }
    // Until `Dispose`.
    void Subscribe(int eventId, framework::EventHandler handler);
    engine::WebSocket& Socket() { return Require(webSocket); }
    INetListener& Manager() const { return netListener; }

private:
    void ProcessSend();
    void LoseSocket();
    void DropSocket();

    const ConnectID connectID;
    const std::string address;
    INetListener& netListener;
    bool m_isAutoReconnect = true;
    std::deque<std::string> m_sendQueue;
    std::vector<std::pair<int, framework::EventHandler>> m_subscriptions;
    std::chrono::milliseconds m_heartBeatMilliSeconds{10'000};
    std::optional<engine::WebSocket> webSocket;
    // Its stop token stands for `m_enableHeartBeat`. After the socket, which it uses.
    std::jthread m_heartBeatThread;
};

}  // namespace brannock::net
