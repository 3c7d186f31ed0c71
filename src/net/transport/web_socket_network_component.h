// Keeps the game and the clan websocket connected, holds what cannot be sent, and tells the scripts of both.
#pragma once

#include <array>
#include <map>

#include "net/json/message.h"
#include "net/transport/connection.h"

namespace brannock::net {

// Scripts pass these numbers. They may register for the two time-outs, which nothing measures.
enum class NetCallBackType { OnClose, OnOpen, OnPingOverTime, OnError, OnPingOverTimeBi };

class WebSocketNetworkComponent final : public Object, INetListener {
public:
    // Retires the present connections and the scripts' callbacks, and connects both anew. Held messages stay.
    // A format error when the selected server type lacks an address.
    void Init();
    void CloseService(ConnectID id, bool isAutoConnect);

    // On a socket that is not open, a message is held until `SendNotSendYetMessages`.
    void SendMessage(const Ref<MessageBase>& message);
    void SendMessageRaw(std::string clanFrame);
    // Only once the game login holds. Held goods changes leave last, as one message.
    void SendNotSendYetMessages();

    // One callback a kind; null removes it. Callbacks run newest first, and `OnOpen` waits for another kind.
    void SignInCallBack(NetCallBackType kind, Action callback) { m_callbacks[kind] = std::move(callback); }
    void RemoverAllCallBack() { m_callbacks.clear(); }

    // `isSetDefFre` also keeps the period as `heardFrequence`.
    void SetConnectHeartFrequency(float frequency, bool isSetDefFre, ConnectID id);
    // The time that new connections get to open, HTTP ones too. Less than a second is logged and refused.
    void SetTimeOut(int seconds);

    // A number that names no connection is a connection that is down.
    engine::WebSocketState GetSocketState(ConnectID id) const;
    bool CheckSocketIsActive(ConnectID id) const { return GetSocketState(id) == engine::WebSocketState::Open; }
    bool CheckConnectionIsValid(ConnectID id) const;

    void InitializeComponentInternalServices();
    void Update();
    void Destroy();

    // No operation sets it, although the connections do come back by themselves; the scripts act on this value.
    bool isAutoReconnect = false;

private:
    struct Slot {
        Ref<Connection> connection;
        // Runs while an attempt is pending.
        std::optional<float> countdown;
        // Kept from the first lookup, whichever server type is selected later.
        OptionalText url;
    };

    void OnOpen(ConnectID id) override;
    void OnClosed(ConnectID id) override;
    void OnPingOverTime(ConnectID id) override;
    void OnError(ConnectID id) override;
    void ResetConnection(ConnectID id) override;

    Slot& SlotOf(ConnectID id) { return At(m_slots, static_cast<int>(id)); }
    Ref<Connection> Find(ConnectID id) const;
    void ConnectService(ConnectID id);
    const std::string& GetServerUrlByConnectionID(ConnectID id);
    void Reconnect(Slot& slot);
    void OnNetworkStatusChangedHandler(const Ref<Object>& sender, framework::GameEventArgs& record);
    void ImplementCallBack(NetCallBackType kind);
    void RunCallbacks();

    // `connections`, `reconnects` and `m_serverUrlDict`, by connection.
    std::array<Slot, 2> m_slots;
    // `callbacks`.
    std::map<NetCallBackType, Action> m_callbacks;
    // `callbackTypes`, oldest first.
    std::vector<NetCallBackType> m_queuedKinds;
    // `isStartActionCallBack`.
    bool m_areCallbacksDue = false;
    // `sendMessage`: only the game connection takes JSON messages.
    std::vector<Ref<MessageBase>> m_heldMessages;
    // `m_sendRawMessageDict`: only the clan connection takes frames.
    std::vector<std::string> m_heldFrames;
    // The last period given as the default. Nothing reads it.
    float heardFrequence = 50;
};

void DescribeWebSocketNetwork(TypeRegistry& types);

}  // namespace brannock::net
