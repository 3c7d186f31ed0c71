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

Connection::Connection(ConnectID id, std::string url, INetListener& listener)
    : connectID(id), address(std::move(url)), netListener(listener) {
    core::Qel_Test::Log(fmt::format("服务器地址  ({})  :     {}", LogTimestamp(), address));
    SetHeartFrequency(core::GameConfig::Instance().heardFrequence);
}

void Connection::ReConnect() {
    DropSocket();
    webSocket.emplace(address, static_cast<Listener&>(*this));
}

void Connection::CloseSer(bool isAutoConnect) {
    if (webSocket) webSocket->Close();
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
    if (webSocket && webSocket->State() != WebSocketState::Closed) LoseSocket();
    webSocket.reset();
}

void Connection::LoseSocket() {
    StopHeartBeat();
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
        webSocket->SendBinary(std::move(m_sendQueue.front()));
    }
}

void Connection::SetHeartFrequency(float seconds) {
    if (const int whole = TruncateToInt(seconds); whole >= 1) {
        m_heartBeatMilliSeconds = std::chrono::seconds(whole);
    } else {
        Log::Error("A heartbeat period of {} s is unusable; it stays {} ms.", seconds, m_heartBeatMilliSeconds.count());
    }
}

void Connection::StartHeartBeat(std::string message) {
    Log::Info("开启心跳线程:    ");
    m_heartBeatThread = std::jthread([&socket = Socket(), message = std::move(message),
                                      period = m_heartBeatMilliSeconds](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        try {
            do {
                socket.SendBinary(message);
            } while (!sleep.wait_for(lock, stop, period, [&] { return stop.stop_requested(); }));
        } catch (const std::exception& failure) {
            // This thread ends; the next open or clan login starts another.
            Log::Error("{}", failure.what());
        }
    });
}

WebSocketState Connection::GetSocketState() const { return webSocket ? webSocket->State() : WebSocketState::Unknown; }

void Connection::OnOpen() {
    Log::Info("链接服务器成功,当前连接ID:{}, 当前服务器地址：{}", ToText(connectID), address);
    netListener.OnOpen(connectID);
}

void Connection::OnMessageReceived(const std::string& text) {
    if (Log::IsEnabled()) core::Qel_Test::Log("接收ws消息:     " + MaskCredentials(text));
}

void Connection::OnClosed() {
    LoseSocket();
    netListener.OnClosed(connectID);
}

void Connection::OnError(const std::string& error) {
    Log::Warning("The {} connection failed: {}", ToText(connectID), error);
    LoseSocket();
    netListener.OnError(connectID);
}

}  // namespace brannock::net
