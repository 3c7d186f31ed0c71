/*
 * Owns the HTTPS, websocket and monitoring helpers, drives them through the component's life cycle
 * and picks the way out for each message. `Awake` makes the helpers, but the websocket services
 * and the monitor start only once the client reports its components initialised. From then on
 * `Update` pumps them all each frame. JSON requests go to the game socket or to HTTPS according to
 * their class, and Pb messages go to the clan socket.
 */
#include "net/transport/network_connection_component.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/utils/debug_util.h"
#include "engine/assets/assets.h"
#include "engine/web/web_settings.h"
#include "net/clan/pb_message_handler.h"
#include "net/json/masking.h"
#include "net/transport/https_network_component.h"
#include "net/transport/network_monitor.h"
#include "net/transport/web_socket_network_component.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;

void TrustConfiguredAuthorities() {
    const std::string& name = core::Servers::Instance().caFile;
    // A file that is missing must fail every connection rather than widen the trust to the system's authorities.
    if (!name.empty()) engine::WebSettings::Instance().caFile = engine::Assets::Locate(name).value_or(name);
}

}  // namespace

// The accessors and `Update` dereference the helpers without a test, so nothing may use them
// before this has run.
void NetworkConnectionComponent::Awake() {
    FrameworkComponent::Awake();
    m_https = MakeRef<HTTPSNetworkComponent>();
    m_https->Start();
    m_webSockets = MakeRef<WebSocketNetworkComponent>();
    m_monitor = MakeRef<net::NetworkMonitor>();
    Client::OnGameClientComponentInitializedEvent.Add(
        {this, &NetworkConnectionComponent::OnComponentInitializedHandler});
    TrustConfiguredAuthorities();
}

void NetworkConnectionComponent::OnComponentInitializedHandler() {
    // Unsubscribes first, so that a repeated event cannot start the services a second time. The
    // pair must equal the one added in `Awake`.
    Client::OnGameClientComponentInitializedEvent.Remove(
        {this, &NetworkConnectionComponent::OnComponentInitializedHandler});
    m_webSockets->InitializeComponentInternalServices();
    m_monitor->StartMonite();
}

void ClansComponent::Start() {
    FrameworkComponent::Start();
    Client::OnGameClientComponentInitializedEvent.Add({this, &ClansComponent::OnClientComponentInitializedHandler});
}

void ClansComponent::OnClientComponentInitializedHandler() {
    Client::OnGameClientComponentInitializedEvent.Remove({this, &ClansComponent::OnClientComponentInitializedHandler});
}

// HTTPS replies are dispatched before the sockets get their turn, so whatever their handlers
// change is already in place for the sockets in the same frame.
void NetworkConnectionComponent::Update() {
    m_https->Update();
    m_webSockets->Update();
    m_monitor->Update();
}

void NetworkConnectionComponent::OnApplicationPause(bool isPaused) { m_webSockets->OnApplicationPase(isPaused); }

void NetworkConnectionComponent::OnApplicationQuit() { DestroyTransports(); }

void NetworkConnectionComponent::OnDestroy() { DestroyTransports(); }

// Quitting and destruction both lead here, so each `Destroy` has to bear a second call. The
// pointers stay set, and the accessors still return an object afterwards.
void NetworkConnectionComponent::DestroyTransports() {
    m_https->Destroy();
    m_webSockets->Destroy();
}

HTTPSNetworkComponent& NetworkConnectionComponent::HTTPSComponent() const { return *m_https; }

// Takes the component as it is: `Start` is called only on the one made in `Awake`, so a
// replacement must come started, and it must not be null.
void NetworkConnectionComponent::SetHTTPSComponent(Ref<HTTPSNetworkComponent> component) {
    m_https = std::move(component);
}

WebSocketNetworkComponent& NetworkConnectionComponent::WebSocketComponent() const { return *m_webSockets; }

void NetworkConnectionComponent::SetWebSocketComponent(Ref<WebSocketNetworkComponent> component) {
    m_webSockets = std::move(component);
}

net::NetworkMonitor& NetworkConnectionComponent::NetworkMonitor() const { return *m_monitor; }

// A request that is no `C2SWSMessagebase` has to be a `C2SMessageBase`, as the HTTPS branch
// dereferences that cast. Socket requests wait in the game connection's queue, so this may be
// called while its socket is down; HTTPS ones are posted within the call.
void NetworkConnectionComponent::SendMessage(const Ref<MessageBase>& request) {
    // The class tells the transport, which stands for `m_wsMessageTypeSet`.
    const bool isForSocket = static_cast<bool>(request.As<C2SWSMessagebase>());
    // The transports serialise the message when they queue it; the send trace, when there is one, reads it too.
    const std::optional<std::string> trace =
        Log::IsEnabled() ? std::optional(MaskCredentials(request->Serialize())) : std::nullopt;
    if (isForSocket) {
        m_webSockets->SendMessage(request, ConnectID::Game);
    } else {
        m_https->SendMessage(*request.As<C2SMessageBase>());
    }
    if (!trace) return;
    const char* label = isForSocket ? "发送ws消息；      (" : "发送http消息；      (";
    core::Qel_Test::Log(fmt::format("{}{})  {}", label, LogTimestamp(), *trace));
}

// Serialised at once, so later changes to the message do not reach the clan socket.
void NetworkConnectionComponent::SendMessage(const IMessage& message) {
    m_webSockets->SendMessage(PBMessageHandler::SerializePbMessage(message), ConnectID::Clan);
}

void NetworkConnectionComponent::SendMessage(int messageID, std::string_view payload) {
    m_webSockets->SendMessage(PBMessageHandler::SerializePbMessage(messageID, payload), ConnectID::Clan);
}

// The registry gets each class with its base and a name as text; renaming a class in C++ leaves
// that text as it was.
void DescribeNetworkConnection(TypeRegistry& types) {
    types.NativeClass<NetworkConnectionComponent, framework::FrameworkComponent>("NetworkConnectionComponent");
    types.NativeClass<ClansComponent, framework::FrameworkComponent>("ClansComponent");
}

}  // namespace brannock::net
