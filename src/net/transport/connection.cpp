/*
 * Takes a websocket through connecting, opening, heartbeats, traffic and closing. `NetFrame` owns
 * the current socket, the replaced ones that have not finished and the heartbeat thread;
 * `Connection` adds the queues, the listener and the event subscriptions. Socket events enter
 * through `Hooks`, which says which socket spoke, so that `Connection` can ignore one that is no
 * longer current. Text is parsed on arrival but dispatched in `OnUpdate`, after the waiting frames
 * are sent. `InitializeConnection` has to come before the first socket event, as the listener is
 * used unchecked.
 */
#include "net/transport/connection.h"

#include <condition_variable>

#include "base/date_time.h"
#include "base/number.h"
#include "base/reflection/convert.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "net/account/login_state.h"
#include "net/clock/system_clock.h"
#include "net/json/masking.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"

namespace brannock::net {

using Client = core::BrannockGameClient;
using engine::WebSocketState;

namespace {

void TakeServerTime(const Json& reply) {
    // The caller only knows that the heartbeat's name occurs somewhere in the text, which could be
    // inside another message's content. The `name` member settles it.
    if (!reply["name"].IsText() || reply["name"].AsText() != SCWsHeartBeat::MessageID) return;
    const auto time = FromJson<int64_t>(reply["time"]);
    // Done at arrival and not at dispatch, so time spent in the response queue does not make the
    // value older. Zero or a negative time leaves the clock alone.
    if (time > 0) Client::SystemClock->SetServerTime(static_cast<int>(time), true);
}

}  // namespace

struct NetFrame::Hooks final : engine::WebSocket::Listener {
    Hooks(NetFrame& frame, const std::string& url) : owner(frame), socket(url, *this) {}

    void OnOpen() override { owner.OnOpen(socket); }
    void OnMessageReceived(const std::string& text) override { owner.OnMessageReceived(socket, text); }
    void OnBinaryReceived(const std::string& data) override { owner.OnBinaryReceived(socket, data); }
    void OnClosed(uint16_t code, const std::string& message) override {
        owner.OnClosed(socket, code, message);
        // Set last: once it is true, `ForgetFinishedSockets` may destroy this object, and the
        // owner's handler still uses the socket.
        isOver = true;
    }
    void OnError(const std::string& error) override {
        owner.OnError(socket, error);
        isOver = true;
    }

    // Declared before `socket` because members are built in this order, and the socket receives
    // this listener while it is being built.
    NetFrame& owner;
    engine::WebSocket socket;
    // Its last event has been heard.
    bool isOver = false;
};

// Defined here, like the destructor, because `Hooks` is complete only in this file and a
// `unique_ptr` cannot destroy an incomplete type.
NetFrame::NetFrame() = default;

NetFrame::~NetFrame() = default;

// Compares addresses, so a second socket to the same server is still told apart. Without a socket
// the answer is false.
bool NetFrame::IsCurrent(const engine::WebSocket& socket) const { return webSocket && &webSocket->socket == &socket; }

engine::WebSocket& NetFrame::Socket() const { return Require(webSocket).socket; }

void Connection::InitializeConnection(std::string url, INetListener& listener, ConnectID id) {
    // What was left from an earlier server must neither be sent to the new one nor be dispatched
    // as its reply.
    m_sendQueue.clear();
    m_responseMessageQueue.Clear();
    core::Qel_Test::Log(fmt::format("服务器地址  ({})  :     {}", LogTimestamp(), url));
    netListener = &listener;
    address = std::move(url);
    connectID = id;
    SetHeartFrequency(core::GameConfig::Instance().heardFrequence);
}

void NetFrame::Connect(std::string address, std::chrono::milliseconds heartBeatMilliSeconds) {
    m_address = std::move(address);
    m_heartBeatMilliSeconds = heartBeatMilliSeconds;
    // The heartbeat thread reads the current socket, so it ends before that changes.
    StopHeartBeat();
    if (webSocket) {
        webSocket->socket.Close();
        // The old socket is kept although it is closed, since its last event may still come and
        // needs its `Hooks`. `webSocket` is null from here until the new one is made.
        m_replacedSockets.push_back(std::move(webSocket));
        OnSocketReplaced();
    }
    webSocket = std::make_unique<Hooks>(*this, m_address);
}

void Connection::CloseSer(bool isAutoConnect) {
    CloseSocket();
    m_isAutoReconnect = isAutoConnect;
}

bool Connection::IsReconnect() const {
    const LoginStatus status = LoginState::Instance().status;
    // For example, with the flag set, `LOGOUT` gives true, while a status other than these two
    // gives false.
    return m_isAutoReconnect && (status == LoginStatus::LOGOUT || status == LoginStatus::LOGINFAIL);
}

void NetFrame::CloseSocket() {
    if (webSocket) webSocket->socket.Close();
}

// What was handed over while the socket was open is sent before it closes, or a caller that re-enters the login
// would lose it.
void Connection::Dispose() {
    ProcessSend();
    CloseSer(true);
    // The list is emptied before the loop, so a second `Dispose` finds nothing to unsubscribe.
    for (const auto& [eventId, handler] : std::exchange(m_subscriptions, {})) {
        if (Client::Event) Client::Event->Unsubscribe(eventId, handler);
    }
    NetFrame::Dispose();
}

// The heartbeat thread reads the socket, so it ends before the socket goes.
void NetFrame::Dispose() {
    StopHeartBeat();
    CloseSocket();
    webSocket.reset();
    m_replacedSockets.clear();
}

void Connection::Subscribe(int eventId, framework::EventHandler handler) {
    Client::Event->Subscribe(eventId, handler);
    // The handler is kept because unsubscribing needs the same one again. It is moved only after
    // the event component has been given it.
    m_subscriptions.emplace_back(eventId, std::move(handler));
}

void Connection::OnUpdate() {
    ForgetFinishedSockets();
    ProcessSend();
    m_responseMessageQueue.Dispatch();
}

// Run from the update and not from the socket's own callback, which would destroy the socket while
// it is still reporting.
void NetFrame::ForgetFinishedSockets() {
    std::erase_if(m_replacedSockets, [](const std::unique_ptr<Hooks>& hooks) { return hooks->isOver; });
}

void Connection::ProcessSend() {
    // The connection is checked again before each frame. If it drops after the first of three, the
    // other two stay in order for a later update.
    for (; !m_sendQueue.empty() && IsConnectionVaid(); m_sendQueue.pop_front()) {
        Socket().SendBinary(std::move(m_sendQueue.front()));
    }
}

void Connection::SetHeartFrequency(float seconds) {
    // Fractions are cut off: 2.9 gives 2000 ms, while 0.5 becomes 0 and is refused, so the earlier
    // period stays.
    if (const int whole = TruncateToInt(seconds); whole >= 1) {
        m_heartBeatMilliSeconds = std::chrono::seconds(whole);
    } else {
        Log::Error("A heartbeat period of {} s is unusable; it stays {} ms.", seconds, m_heartBeatMilliSeconds.count());
    }
}

bool NetFrame::IsHeartBeatEnable() {
    if (CheckIsSocketActive()) return true;
    m_enableHeartBeat = false;
    return false;
}

void Connection::RunHeartBeat() { Log::Info("心跳线程检测：   ******  ({})    {}", LogTimestamp(), ToText(connectID)); }

void NetFrame::StartHeartBeat() {
    m_enableHeartBeat = true;
    // The period is copied, so a new one counts from the next start. Assigning the `jthread` stops
    // and joins the thread it replaces, so this must not be called from the heartbeat thread. The
    // loop calls virtual methods, so it has to end before a derived class is destroyed.
    m_heartBeatThread = std::jthread([this, period = m_heartBeatMilliSeconds](const std::stop_token& stop) {
        std::mutex mutex;
        std::unique_lock lock(mutex);
        std::condition_variable_any sleep;
        try {
            while (IsHeartBeatEnable() && m_enableHeartBeat) {
                RunHeartBeat();
                // The first beat goes out at once and the wait follows: with 5000 ms, beats come
                // at about 0, 5 and 10 s. A stop request ends the wait early, so `StopHeartBeat`
                // need not sit out the period.
                if (sleep.wait_for(lock, stop, period, [&] { return stop.stop_requested(); })) return;
            }
        } catch (const std::exception& failure) {
            // This thread ends; the next open or clan login starts another.
            Log::Error("{}", failure.what());
        }
    });
}

void NetFrame::StopHeartBeat() {
    m_enableHeartBeat = false;
    // Assigning an empty thread requests the stop and joins, so once this returns no heartbeat is
    // using the socket.
    m_heartBeatThread = {};
}

WebSocketState NetFrame::GetSocketState() const {
    return webSocket ? webSocket->socket.State() : WebSocketState::Unknown;
}

void NetFrame::OnOpen(const engine::WebSocket& /*socket*/) {
    Log::Info("开启心跳线程:    ");
    StartHeartBeat();
}

void NetFrame::OnClosed(const engine::WebSocket& /*socket*/, uint16_t /*code*/, const std::string& /*message*/) {
    StopHeartBeat();
}

void NetFrame::OnError(const engine::WebSocket& /*socket*/, const std::string& /*error*/) { StopHeartBeat(); }

void Connection::OnOpen(const engine::WebSocket& socket) {
    if (!IsCurrent(socket)) return;
    NetFrame::OnOpen(socket);
    Log::Info("链接服务器成功,当前连接ID:{}, 当前服务器地址：{}", ToText(connectID), address);
    netListener->OnOpen(connectID);
}

void Connection::OnMessageReceived(const engine::WebSocket& socket, const std::string& text) {
    if (!IsCurrent(socket)) return;
    if (Log::IsEnabled()) core::Qel_Test::Log("接收ws消息:     " + MaskCredentials(text));
    // The cheap text search spares other messages a second parse. A heartbeat reply is still
    // queued below like the rest.
    if (Contains(text, SCWsHeartBeat::MessageID)) TakeServerTime(Json::Parse(text));
    DealMessage(text);
}

void Connection::DealMessage(const std::string& text) {
    m_responseMessageQueue.Push(MessageParser::ParseMessage(text));
}

void Connection::OnClosed(const engine::WebSocket& socket, uint16_t code, const std::string& message) {
    // A late close of a replaced socket must not stop the heartbeat of its successor or reach the
    // listener.
    if (!IsCurrent(socket)) return;
    netListener->OnClosed(connectID);
    NetFrame::OnClosed(socket, code, message);
}

// The reason is logged, else a peer that breaks the protocol would fail the socket unnoticed.
void Connection::OnError(const engine::WebSocket& socket, const std::string& error) {
    if (!IsCurrent(socket)) return;
    Log::Warning("The {} connection failed: {}", ToText(connectID), error);
    netListener->OnError(connectID);
    NetFrame::OnError(socket, error);
}

}  // namespace brannock::net
