// The one way to the servers: `BrannockGameClient::NetworkConnection->SendMessage(...)`.
#pragma once

#include "framework/framework_component.h"
#include "net/clan/msg_id.h"

namespace brannock::net {

class HTTPSNetworkComponent;
class MessageBase;
class NetworkMonitor;
class WebSocketNetworkComponent;

class NetworkConnectionComponent : public framework::FrameworkComponent {
public:
    // On the game websocket or as an HTTPS POST, as its base class says. It may be kept, so make it with `MakeRef`.
    void SendMessage(const Ref<MessageBase>& request);
    // To the clan server. An overflow error for a message that does not fit a frame.
    void SendMessage(const IMessage& message);
    void SendMessage(int messageID, std::string_view payload);

    // Each is made at creation.
    HTTPSNetworkComponent& HTTPSComponent() const;
    void SetHTTPSComponent(Ref<HTTPSNetworkComponent> component);
    WebSocketNetworkComponent& WebSocketComponent() const;
    void SetWebSocketComponent(Ref<WebSocketNetworkComponent> component);
    net::NetworkMonitor& NetworkMonitor() const;

    int UpdateOrder() const override { return framework::kNetworkOrder; }
    void Update() override;
    // Only the websockets hear of it.
    void OnApplicationPause(bool isPaused) override;

private:
    void Awake() override;
    void OnApplicationQuit() override;
    void OnDestroy() override;
    // The connection table and the countdowns go; the sockets are left to close with the process.
    void DestroyTransports();
    void OnComponentInitializedHandler();

    // `HTTPSComponent`, `WebSocketComponent` and `m_networkMonitor`.
    Ref<HTTPSNetworkComponent> m_https;
    Ref<WebSocketNetworkComponent> m_webSockets;
    Ref<net::NetworkMonitor> m_monitor;
};

// The launch scene and the entry object name it; the clans themselves are the scripts' business.
class ClansComponent : public framework::FrameworkComponent {
public:
    // The first that woke, or null. Nothing reads it.
    static Ref<ClansComponent> Instance() { return framework::GetFrameworkComponent<ClansComponent>(); }

private:
    void Start() override;
    // Hears once that the entry object's components are there, and does nothing with it.
    void OnClientComponentInitializedHandler();

    // Nothing sets it.
    Ref<WebSocketNetworkComponent> m_webSocketNetworkComponent;
};

void DescribeNetworkConnection(TypeRegistry& types);

}  // namespace brannock::net
