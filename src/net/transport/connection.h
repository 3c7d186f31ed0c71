// What the game and the clan connection share: one socket after another, a send queue and a heartbeat.
#pragma once

#include <atomic>
#include <chrono>
#include <deque>
#include <memory>
#include <thread>

#include "engine/web/web_socket.h"
#include "framework/event_component.h"
#include "net/json/message_handler.h"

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

// One socket after another, and the heartbeat thread that beats on the current one.
class NetFrame : public Object {
public:
    // Opens a socket in place of the present one. The replaced one still reports its close.
    void Connect(std::string address, std::chrono::milliseconds heartBeatMilliSeconds);
    // Beats now and after every period while `IsHeartBeatEnable` and `m_enableHeartBeat` hold.
    void StartHeartBeat();
    // Ends the heartbeat thread at once, also out of its sleep.
    void StopHeartBeat();
    engine::WebSocketState GetSocketState() const;
    bool CheckIsSocketActive() const { return GetSocketState() == engine::WebSocketState::Open; }

protected:
    NetFrame();
    ~NetFrame() override;

    // Read by the heartbeat thread before each beat: the socket is open. When it is not, the beats stop.
    virtual bool IsHeartBeatEnable();
    // One beat, from the heartbeat thread.
    virtual void RunHeartBeat() = 0;
    // The events of every socket this frame has opened; `IsCurrent` tells the present one from the others.
    virtual void OnMessageReceived(const engine::WebSocket& /*socket*/, const std::string& /*message*/) {}
    virtual void OnBinaryReceived(const engine::WebSocket& /*socket*/, const std::string& /*receiveBuffer*/) {}
    virtual void HeartBeatOverTime() {}
    virtual void OnOpen(const engine::WebSocket& socket);
    virtual void OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message);
    virtual void OnError(const engine::WebSocket& socket, const std::string& error);

public:
    // Ends the heartbeat, then closes the sockets and lets go of them.
    virtual void Dispose();

private:
    // `Connect` has put another socket in this one's place. Only `Connect` calls it; the game connection ends its
    // login here, so it stays virtual, after the others.
    virtual void OnSocketReplaced() {}

protected:
    bool IsCurrent(const engine::WebSocket& socket) const;
    engine::WebSocket& Socket() const;
    // The current socket, if there is one. Its close event follows.
    void CloseSocket();
    // Lets go of the replaced sockets that have said their last; outside their events, so that none goes mid-call.
    void ForgetFinishedSockets();

    std::chrono::milliseconds m_heartBeatMilliSeconds{10'000};
    // The address of the last `Connect`.
    std::string m_address;

private:
    // One socket, and the hooks that name it in its events.
    struct Hooks;

    std::unique_ptr<Hooks> webSocket;
    // Sockets that `Connect` has replaced, until their close or error arrives.
    std::vector<std::unique_ptr<Hooks>> m_replacedSockets;
    std::atomic<bool> m_enableHeartBeat = false;
    // After the sockets, which it uses.
    std::jthread m_heartBeatThread;
};

// What the game and the clan connection share: the manager, the send queue and the reply queue.
class Connection : public NetFrame {
public:
    // Sends what is queued, then dispatches what has arrived.
    virtual void OnUpdate();
    // Empties both queues and takes the address, the manager and the period of the build settings.
    virtual void InitializeConnection(std::string url, INetListener& listener, ConnectID id);
    // Whether it wants a new socket after a close: here only while the player is logged out or the login failed.
    // Both connections answer for themselves.
    virtual bool IsReconnect() const;
    virtual void CloseSer(bool isAutoConnect);
    // Whether queued messages may leave.
    virtual bool IsConnectionVaid() const { return CheckIsSocketActive(); }
    // A pause of the app leaves the socket as it is: the heartbeat and the reconnection look after it.
    virtual void OnApplicationPase(bool /*isPause*/) {}

    // Sends what can still be sent, closes the socket and lets go of the thread and every subscription, for good.
    void Dispose() override;
    void ReConnect() { Connect(address, m_heartBeatMilliSeconds); }
    // Serialised now; the queue outlives a socket, and what it holds leaves on the next one.
    void SendMessage(const MessageBase& message) { Enqueue(message.Serialize()); }
    void Enqueue(std::string data) { m_sendQueue.push_back(std::move(data)); }
    // Parses a text that has arrived and queues the reply for the next pump.
    void DealMessage(const std::string& text);
    // Whole seconds count, from the next heartbeat thread on. A period under a second is logged and refused.
    void SetHeartFrequency(float seconds);
    ConnectID ConnectionID() const { return connectID; }

protected:
    explicit Connection(ConnectID id) : connectID(id) {}

    // Only logs; both connections beat in their own way.
    void RunHeartBeat() override;
    void OnMessageReceived(const engine::WebSocket& socket, const std::string& text) override;
    // Reports a late heartbeat reply to the manager. Nothing measures the replies yet.
    void HeartBeatOverTime() override { netListener->OnPingOverTime(connectID); }
    void OnOpen(const engine::WebSocket& socket) override;
    void OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) override;
    void OnError(const engine::WebSocket& socket, const std::string& error) override;

    // Until `Dispose`.
    void Subscribe(int eventId, framework::EventHandler handler);
    INetListener& Manager() const { return *netListener; }
    void ProcessSend();
    // Cleared in a new connection. The clan's never dispatches it, and empties it each frame.
    ReplyQueue m_responseMessageQueue;
    // True from construction; `CloseSer` sets it.
    bool m_isAutoReconnect = true;

private:
    INetListener* netListener = nullptr;
    ConnectID connectID;
    std::deque<std::string> m_sendQueue;
    std::string address;
    std::vector<std::pair<int, framework::EventHandler>> m_subscriptions;
};

}  // namespace brannock::net
