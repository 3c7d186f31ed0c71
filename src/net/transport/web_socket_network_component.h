// Keeps the game and the clan websocket connected, holds what cannot be sent, and tells the scripts of both.
#pragma once

#include <array>
#include <map>

#include "net/json/message.h"
#include "net/transport/connection.h"

namespace brannock::net {

class ClanConnection;

// Scripts pass these numbers. They may register for the two time-outs, which nothing measures.
enum class NetCallBackType { OnClose, OnOpen, OnPingOverTime, OnError, OnPingOverTimeBi };

class WebSocketNetworkComponent final : public Object, INetListener {
public:
    // Retires the present connections and the scripts' callbacks, and connects both anew. Held messages stay.
    // A format error when the selected server type lacks an address.
    void Init();
    // Creates the connection, or takes the one there is when its socket is not open, and starts to connect it.
    bool ConnectService(ConnectID id);
    // Kept from the first lookup, whichever server type is selected later.
    const std::string& GetServerUrlByConnectionID(ConnectID id);
    void CloseService(ConnectID id, bool isAutoConnect);

    // Serialised now when the socket is open. Otherwise the message is held until `SendNotSendYetMessages`, and
    // serialised when it goes.
    void SendMessage(const Ref<MessageBase>& message, ConnectID id);
    // A finished clan frame goes to the clan connection, whichever connection is named.
    void SendMessage(std::string messageBuffer, ConnectID id);
    // Only once the game login holds. Held goods changes leave last, as one message.
    void SendNotSendYetMessages();

    // One callback a kind; null removes it. Callbacks run newest first, and `OnOpen` waits for another kind.
    void SignInCallBack(NetCallBackType kind, Action callback) { callbacks[kind] = std::move(callback); }
    void RemoverAllCallBack() { callbacks.clear(); }
    // Queues a kind for the next frame. The kind alone is kept: a callback does not learn which connection raised it.
    void ImplementCallBack(NetCallBackType kind, ConnectID id);

    // `isSetDefFre` also keeps the period as `heardFrequence`.
    void SetConnectHeartFrequency(float frequency, bool isSetDefFre, ConnectID id);
    // The time that new connections get to open, HTTP ones too. Less than a second is logged and refused.
    void SetTimeOut(int timeoutLimit);

    // A number that names no connection is a connection that is down.
    engine::WebSocketState GetSocketState(ConnectID id) const;
    bool CheckSocketIsActive(ConnectID id) const { return GetSocketState(id) == engine::WebSocketState::Open; }
    bool CheckConnectionIsValid(ConnectID id) const;

    void InitializeComponentInternalServices();
    void Update();
    // Tells each connection of a pause of the app.
    void OnApplicationPase(bool isPause);
    void Destroy();

    // No operation sets it, although the connections do come back by themselves; the scripts act on this value.
    bool isAutoReconnect = false;

private:
    void OnOpen(ConnectID id) override;
    void OnClosed(ConnectID id) override;
    void OnPingOverTime(ConnectID id) override;
    void OnError(ConnectID id) override;
    void ResetConnection(ConnectID id) override;

    static size_t IndexOf(ConnectID id) { return static_cast<size_t>(id); }
    Ref<Connection> Find(ConnectID id) const;
    Ref<ClanConnection> Clan() const;
    // Restarts the countdown, and opens a new socket when the device has a network.
    void Reconnect(ConnectID id);
    void OnNetworkStatusChangedHandler(const Ref<Object>& sender, framework::GameEventArgs& record);
    void RunCallbacks();

    // By connection, Game before Clan: one table for the process, which `Init` and `Destroy` empty.
    static inline std::array<Ref<Connection>, 2> connections;
    // A countdown runs while an attempt of that connection is pending.
    std::array<std::optional<float>, 2> reconnects;
    std::array<OptionalText, 2> m_serverUrlDict;
    static constexpr float reconnectTime = 5;
    std::map<NetCallBackType, Action> callbacks;
    // Oldest first.
    std::vector<NetCallBackType> callbackTypes;
    // Set when a kind other than `OnOpen` is queued.
    bool isStartActionCallBack = false;
    // Held because their connection was not open.
    OrderedMap<ConnectID, std::vector<Ref<MessageBase>>> sendMessage;
    // Held clan frames: only the clan connection takes frames, so one list is the whole map.
    std::vector<std::string> m_sendRawMessageDict;
    // The last period given as the default. Nothing reads it.
    float heardFrequence = 50;
};

void DescribeWebSocketNetwork(TypeRegistry& types);

}  // namespace brannock::net
