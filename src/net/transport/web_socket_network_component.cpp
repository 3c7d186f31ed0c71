/*
 * Runs the game and clan websockets from one table with a slot and a retry countdown for each.
 * `Init` empties the table and starts both connections; from then on `Update` drives them, retries
 * those whose countdown runs out and calls the scripts back. The connections report through the
 * listener methods, which queue a callback kind and start or stop the countdown. Messages for a
 * socket that is not open are held here until `SendNotSendYetMessages` is called.
 */
#include "net/transport/web_socket_network_component.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"
#include "engine/web/web_settings.h"
#include "net/account/login_state.h"
#include "net/json/requests.h"
#include "net/transport/clan_connection.h"
#include "net/transport/game_connection.h"
#include "net/transport/network_events.h"
#include "net/transport/network_monitor.h"

namespace brannock::net {
namespace {

void LogHeld(ConnectID id) { Log::Info("当前发送消息异常，请查看连接状态:  需要发送消息为" + ToText(id)); }

// Items are appended as they come, without netting additions against subtractions. The version
// only rises: with 3 merged so far, 5 in the change and 7 saved, the result is 7.
void MergeInto(CSWsChangeItem& merged, const CSWsChangeItem& change) {
    std::ranges::copy(change.addItems, std::back_inserter(merged.addItems));
    std::ranges::copy(change.subItems, std::back_inserter(merged.subItems));
    merged.version = std::max({merged.version, change.version, data::Saved<data::StorageUserInfo>().goodsVersion()});
}

}  // namespace

void WebSocketNetworkComponent::Init() {
    Log::Info("网络组建初始化-------------------------  ({})  ", LogTimestamp());
    // Comes first because `ConnectService` leaves an open socket alone; with the slots emptied,
    // both connections are made anew.
    Destroy();
    ConnectService(ConnectID::Game);
    ConnectService(ConnectID::Clan);
    core::Qel_Test::Log(engine::WebSettings::Instance().IdleTimes());
}

void WebSocketNetworkComponent::Destroy() {
    reconnects = {};
    for (Ref<Connection>& connection : connections) {
        // The slot is emptied before `Dispose`, so a close reported during it finds no connection
        // and starts no retry. Callbacks are cleared after the loop for the same reason: a kind
        // queued by that close goes too.
        if (const Ref<Connection> retired = std::exchange(connection, nullptr)) retired->Dispose();
    }
    callbacks.clear();
    callbackTypes.clear();
}

// False means the socket was open already and nothing was done; true means an attempt is under
// way, not that it succeeded.
bool WebSocketNetworkComponent::ConnectService(ConnectID id) {
    const std::string& url = GetServerUrlByConnectionID(id);
    if (url.empty()) {
        throw Error(ErrorKind::Format, fmt::format("连接:{}的服务器地址为空,当前服务器类型：{}", ToText(id),
                                                   ToText(core::GameConfig::Instance().serverType())));
    }
    Ref<Connection>& connection = connections[IndexOf(id)];
    if (connection && connection->CheckIsSocketActive()) return false;
    if (!connection) {
        connection = id == ConnectID::Game ? Ref<Connection>(MakeRef<GameConnection>())
                                           : Ref<Connection>(MakeRef<ClanConnection>());
    }
    // The address, listener and id are handed over before `Reconnect`, which may open the socket
    // at once.
    connection->InitializeConnection(url, *this, id);
    Reconnect(id);
    return true;
}

const std::string& WebSocketNetworkComponent::GetServerUrlByConnectionID(ConnectID id) {
    // The checked `at` rejects a number outside the table before `ConnectService` indexes its slot
    // unchecked.
    OptionalText& url = m_serverUrlDict.at(IndexOf(id));
    if (!url) {
        const auto& config = core::GameConfig::Instance();
        url = id == ConnectID::Game ? config.GetServerWSUrl() : config.GetClanServerUrl();
        Log::Info("根据链接类型获取到serverid:     {}      {}     ", ToText(id), *url);
    }
    return *url;
}

void WebSocketNetworkComponent::Reconnect(ConnectID id) {
    // The countdown starts even without a network. `Update` then comes back here every 5 seconds
    // until `OnOpen` stops it, so an attempt that gives no answer is repeated as well. The slot
    // must be filled before this is called.
    reconnects[IndexOf(id)] = reconnectTime;
    if (IsNetworkReachable()) connections[IndexOf(id)]->ReConnect();
}

void WebSocketNetworkComponent::CloseService(ConnectID id, bool isAutoConnect) {
    // A socket that is still connecting is not closed by this: the state must be `Open`, which
    // also ensures that `Find` below gives a connection.
    if (!CheckSocketIsActive(id)) return Log::Info("当前ID下的socket连接关闭异常，请查看是否未连接或已经关闭");
    Find(id)->CloseSer(isAutoConnect);
}

// The cast fits because `ConnectService` puts nothing but a `ClanConnection` into this slot;
// before that the result is null.
Ref<ClanConnection> WebSocketNetworkComponent::Clan() const { return Find(ConnectID::Clan).As<ClanConnection>(); }

void WebSocketNetworkComponent::SendMessage(const Ref<MessageBase>& message, ConnectID id) {
    if (CheckSocketIsActive(id)) return Find(id)->SendMessage(*message);
    // The list shares the message with the caller, so a change made to it before it leaves is sent
    // too.
    sendMessage[id].push_back(message);
    LogHeld(id);
}

void WebSocketNetworkComponent::SendMessage(std::string messageBuffer, ConnectID) {
    if (CheckSocketIsActive(ConnectID::Clan)) return Clan()->SendMessageRaw(std::move(messageBuffer));
    m_sendRawMessageDict.push_back(std::move(messageBuffer));
    LogHeld(ConnectID::Clan);
}

void WebSocketNetworkComponent::SendNotSendYetMessages() {
    // Before login nothing is taken out of the lists, so a later call still finds it.
    if (!LoginState::Instance().IsLoggedIn()) return;
    // The messages of a connection that is not made yet stay held.
    OrderedMap<ConnectID, std::vector<Ref<MessageBase>>> kept;
    // The map is swapped out before sending, so the loop walks a list that `SendMessage` cannot
    // grow.
    for (auto& [id, messages] : std::exchange(sendMessage, {})) {
        const Ref<Connection> connection = Find(id);
        if (!connection) {
            kept.Set(id, std::move(messages));
            continue;
        }
        // Started afresh for each connection. Held A, change, B, change leave as A, B and then one
        // change with the items of both.
        CSWsChangeItem merged;
        for (const Ref<MessageBase>& message : messages) {
            if (const auto change = message.As<CSWsChangeItem>()) {
                MergeInto(merged, *change);
            } else {
                connection->SendMessage(*message);
            }
        }
        // Without a held change, or with changes that list no items, no empty message is sent.
        if (!merged.addItems.empty() || !merged.subItems.empty()) connection->SendMessage(merged);
    }
    sendMessage = std::move(kept);
    const Ref<ClanConnection> clan = Clan();
    if (!clan) return;
    for (std::string& frame : std::exchange(m_sendRawMessageDict, {})) clan->SendMessageRaw(std::move(frame));
}

void WebSocketNetworkComponent::SetConnectHeartFrequency(float frequency, bool isSetDefFre, ConnectID id) {
    // The default is kept even when the connection does not exist yet.
    if (isSetDefFre) heardFrequence = frequency;
    if (const Ref<Connection> connection = Find(id)) connection->SetHeartFrequency(frequency);
}

void WebSocketNetworkComponent::SetTimeOut(int timeoutLimit) {
    // Refused before the shared settings are touched, so the former limit stays in force.
    if (timeoutLimit < 1) return Log::Error("A connect time-out of {} s is unusable.", timeoutLimit);
    core::Qel_Test::Log("设置超时链接时间:     " + ToText(timeoutLimit));
    engine::WebSettings::Instance().connectTimeout = std::chrono::seconds(timeoutLimit);
}

// The lookup that tolerates numbers from the scripts: 2 lies past the two slots and gives null, as
// does a slot not filled yet. The returned reference keeps the connection alive while the caller
// uses it, even if the table is emptied meanwhile.
Ref<Connection> WebSocketNetworkComponent::Find(ConnectID id) const {
    const auto index = static_cast<size_t>(id);
    return index < connections.size() ? connections[index] : nullptr;
}

engine::WebSocketState WebSocketNetworkComponent::GetSocketState(ConnectID id) const {
    const Ref<Connection> connection = Find(id);
    return connection ? connection->GetSocketState() : engine::WebSocketState::Unknown;
}

bool WebSocketNetworkComponent::CheckConnectionIsValid(ConnectID id) const {
    const Ref<Connection> connection = Find(id);
    return connection && connection->IsConnectionVaid();
}

void WebSocketNetworkComponent::InitializeComponentInternalServices() {
    // Lets a returning network trigger an attempt at once instead of when the countdown next ends.
    core::BrannockGameClient::Event->Subscribe(OnNetworkStatusChangedEventArgs::EventId(),
                                               {this, &WebSocketNetworkComponent::OnNetworkStatusChangedHandler});
}

// A socket that looks open is replaced too: it was opened on a network that has since gone.
void WebSocketNetworkComponent::OnNetworkStatusChangedHandler(const Ref<Object>&, framework::GameEventArgs& record) {
    const auto change = Ref(&record).As<OnNetworkStatusChangedEventArgs>();
    if (!change->IsNetworkBecameAvailable()) return;
    for (const ConnectID id : {ConnectID::Game, ConnectID::Clan}) {
        // A connection that does not want to come back, by its own `IsReconnect`, is left as it
        // is.
        if (const Ref<Connection> connection = Find(id); connection && connection->IsReconnect()) Reconnect(id);
    }
}

void WebSocketNetworkComponent::OnApplicationPase(bool isPause) {
    for (const Ref<Connection>& connection : connections) {
        if (connection) connection->OnApplicationPase(isPause);
    }
}

void WebSocketNetworkComponent::Update() {
    for (const ConnectID id : {ConnectID::Game, ConnectID::Clan}) {
        // A handler may call `Init`, which empties the table.
        if (const Ref<Connection> connection = Find(id)) connection->OnUpdate();
        std::optional<float>& countdown = reconnects[IndexOf(id)];
        // With frames of 0.5 seconds, a countdown of 5 ends on the tenth. `Find` is asked again
        // because the update above may have emptied the slot, and `Reconnect` needs a connection.
        if (countdown && (*countdown -= engine::Time::Delta()) <= 0 && Find(id)) Reconnect(id);
    }
    // Runs after both connections were updated, so a kind they raise in this frame is answered in
    // this frame.
    if (isStartActionCallBack) RunCallbacks();
}

// A callback that fails is logged and costs only itself: left to the frame, it would run again every frame.
void WebSocketNetworkComponent::RunCallbacks() {
    // `i` is lowered after the test: three queued kinds are visited as 2, 1, 0, and an empty list
    // is skipped. `OnOpen` followed by `OnClose` thus runs `OnClose` first.
    for (size_t i = callbackTypes.size(); i-- > 0;) {
        // A callback has emptied the list, by `Init`.
        if (i >= callbackTypes.size()) return;
        const auto found = callbacks.find(callbackTypes[i]);
        if (found == callbacks.end()) continue;
        // Copied because the callback may replace or clear its own entry while it runs.
        const Action callback = found->second;
        Guarded([&] { callback.CallIfSet(); });
    }
    isStartActionCallBack = false;
    callbackTypes.clear();
}

void WebSocketNetworkComponent::ImplementCallBack(NetCallBackType kind, ConnectID) {
    Log::Info("执行时机回调  ({})  :     {}", LogTimestamp(), ToText(kind));
    // `OnOpen` leaves the flag as it was, so it neither starts a run nor cancels one already due.
    isStartActionCallBack |= kind != NetCallBackType::OnOpen;
    // Duplicates are kept: a kind raised twice before a run calls its callback twice.
    callbackTypes.push_back(kind);
}

void WebSocketNetworkComponent::OnOpen(ConnectID id) {
    ImplementCallBack(NetCallBackType::OnOpen, id);
    // Ends the retries; otherwise `Update` would replace the open socket when the time ran out.
    reconnects.at(IndexOf(id)).reset();
}

void WebSocketNetworkComponent::OnClosed(ConnectID id) {
    ImplementCallBack(NetCallBackType::OnClose, id);
    // A countdown that is already running is left alone: calling `Reconnect` here would open a
    // socket at once and turn the pause between failed attempts into a tight loop.
    if (!reconnects.at(IndexOf(id)) && Find(id) && Find(id)->IsReconnect()) Reconnect(id);
}

void WebSocketNetworkComponent::OnPingOverTime(ConnectID id) { ImplementCallBack(NetCallBackType::OnPingOverTime, id); }

void WebSocketNetworkComponent::OnError(ConnectID id) {
    ImplementCallBack(NetCallBackType::OnError, id);
    ResetConnection(id);
}

// Spaces out attempts as `OnClosed` does, but does not ask `IsReconnect`, so an error leads to a
// new attempt even for a connection that would stay closed after a close.
void WebSocketNetworkComponent::ResetConnection(ConnectID id) {
    if (Find(id) && !reconnects.at(IndexOf(id))) Reconnect(id);
}

void DescribeWebSocketNetwork(TypeRegistry& types) {
    using Kind = NetCallBackType;
    types.NativeEnum<ConnectID>("ConnectID", {{"Game", ConnectID::Game}, {"Clan", ConnectID::Clan}});
    types.Enum<Kind>("NetCallBackType", {{"OnClose", Kind::OnClose},
                                         {"OnOpen", Kind::OnOpen},
                                         {"OnPingOverTime", Kind::OnPingOverTime},
                                         {"OnError", Kind::OnError},
                                         {"OnPingOverTimeBi", Kind::OnPingOverTimeBi}});
}

}  // namespace brannock::net
