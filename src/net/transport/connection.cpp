#include "net/transport/connection.h"

#include <condition_variable>

#include "base/date_time.h"
#include "base/number.h"
#include "base/reflection/convert.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "net/json/masking.h"

namespace brannock::net {

using Client = core::BrannockGameClient;
using engine::WebSocketState;

Connection::Connection(ConnectID id, std::string address, INetListener& listener)
    : m_id(id), m_address(std::move(address)), m_listener(listener) {
    core::Qel_Test::Log(fmt::format("服务器地址  ({})  :     {}", LogTimestamp(), m_address));
    SetHeartFrequency(core::GameConfig::Instance().heardFrequence);
}

void Connection::ReConnect() {
    DropSocket();
    m_socket.emplace(m_address, static_cast<Listener&>(*this));
}

void Connection::CloseSer(bool isAutoConnect) {
    if (m_socket) m_socket->Close();
    m_isAutoReconnect = isAutoConnect;
}

void Connection::Dispose() {
    ProcessSend();
    DropSocket();
    for (const auto& [eventId, handler] : std::exchange(m_subscriptions, {})) {
        if (Client::Event) Client::Event->Unsubscribe(eventId, handler);
    }
}

void Connection::DropSocket() {
    if (m_socket && m_socket->State() != WebSocketState::Closed) LoseSocket();
    m_socket.reset();
}

void Connection::LoseSocket() {
    m_heartBeat = {};
    OnSocketLost();
}

void Connection::Subscribe(int eventId, framework::EventHandler handler) {
    Client::Event->Subscribe(eventId, handler);
    m_subscriptions.emplace_back(eventId, std::move(handler));
}

void Connection::OnUpdate() {
    ProcessSend();
    ProcessRecv();
}

void Connection::ProcessSend() {
    for (; !m_sendQueue.empty() && IsConnectionVaid(); m_sendQueue.pop_front()) {
        m_socket->SendBinary(std::move(m_sendQueue.front()));
    }
}

void Connection::SetHeartFrequency(float seconds) {
    if (const int whole = TruncateToInt(seconds); whole >= 1) {
        m_heartBeatPeriod = std::chrono::seconds(whole);
    } else {
        Log::Error("A heartbeat period of {} s is unusable; it stays {} s.", seconds, m_heartBeatPeriod.count());
    }
}

void Connection::StartHeartBeat(std::string message) {
    Log::Info("开启心跳线程:    ");
    m_heartBeat = std::jthread(
        [&socket = Socket(), message = std::move(message), period = m_heartBeatPeriod](const std::stop_token& stop) {
            std::mutex mutex;
            std::unique_lock lock(mutex);
            std::condition_variable_any sleep;
            do {
                socket.SendBinary(message);
            } while (!sleep.wait_for(lock, stop, period, [&] { return stop.stop_requested(); }));
        });
}

WebSocketState Connection::GetSocketState() const { return m_socket ? m_socket->State() : WebSocketState::Unknown; }

void Connection::OnOpen() {
    Log::Info("链接服务器成功,当前连接ID:{}, 当前服务器地址：{}", ToText(m_id), m_address);
    m_listener.OnOpen(m_id);
}

void Connection::OnMessageReceived(const std::string& text) {
    if (Log::IsEnabled()) core::Qel_Test::Log("接收ws消息:     " + MaskCredentials(text));
}

void Connection::OnClosed() {
    LoseSocket();
    m_listener.OnClosed(m_id);
}

void Connection::OnError(const std::string& error) {
    Log::Warning("The {} connection failed: {}", ToText(m_id), error);
    LoseSocket();
    m_listener.OnError(m_id);
}

}  // namespace brannock::net
