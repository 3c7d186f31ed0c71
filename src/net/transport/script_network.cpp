/*
 * Gives the scripts a flat set of static functions over the network component, its websockets and
 * the two message dispatchers. Outgoing calls go through `Network()` or `Sockets()`. Incoming
 * replies are registered directly with the JSON dispatcher, while clan payloads pass through one
 * forwarding function whose target the scripts can change.
 */
#include "net/transport/script_network.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "net/clan/pb_message_handler.h"
#include "net/json/message_handler.h"
#include "net/json/requests.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/web_socket_network_component.h"

namespace brannock::net {
namespace {

// Looked up at every call, so nothing here holds a reference to the component; it must exist
// before a script calls in.
NetworkConnectionComponent& Network() { return *core::BrannockGameClient::NetworkConnection; }

WebSocketNetworkComponent& Sockets() { return Network().WebSocketComponent(); }

// The rating is a counted object of its own because the connection may keep it until it can be
// sent.
void SendRateMessage(int uid, int level, const OptionalText& content) {
    const auto rating = MakeRef<CSStar>();
    rating->uid = uid;
    rating->level = level;
    rating->content = content;
    Network().SendMessage(rating);
}

// A payload left out is sent as an empty one, so a message without fields still goes out under its
// number.
void SendPBMessage(int messageID, const std::optional<Bytes>& payload) {
    Network().SendMessage(messageID, payload ? AsText(*payload) : "");
}

// The scripts' handler of clan payloads, or none.
PBMessageHandler::Forwarder TypescriptPbMessageHandler;

// What the clan dispatcher calls for a payload meant for the scripts; with no handler set it drops it.
void TSPbMessageHandlerInternal(int messageID, const Bytes& messageBuffer) {
    if (TypescriptPbMessageHandler) TypescriptPbMessageHandler(messageID, messageBuffer);
}

// The dispatcher gets the internal function once, at the first call. Later calls replace just the
// target, and passing null makes further payloads drop while the dispatcher keeps its forwarder.
void SetTSPBMessageHandler(const PBMessageHandler::Forwarder& tsMessageHandler) {
    // Payloads reach the scripts from the first handler on.
    static const bool isInstalled = [] {
        PBMessageHandler::SetTSMessageHandler(&TSPbMessageHandlerInternal);
        return true;
    }();
    (void)isInstalled;
    TypescriptPbMessageHandler = tsMessageHandler;
}

// The scripts share the one message number of `SCUniversal`; telling its replies apart is left to
// the handler.
void SetTSMessageHandler(const ReplyHandler& handler) {
    MessageHandler::RegisterMessageHandler(SCUniversal::MessageID, handler);
}

void ClearTSMessageHandler(const ReplyHandler& handler) {
    MessageHandler::UnRegisterMessageHandler(SCUniversal::MessageID, handler);
}

}  // namespace

// `Init` clears the sign-in callbacks, so scripts must register them after it.
// `CheckConnectionStatus` accepts a plain number, and one that names no connection reads as
// inactive. It asks whether the socket is open, whereas `CheckClanServerStatus` asks the clan
// connection for its own verdict.
void DescribeScriptNetwork(TypeRegistry& types) {
    types.CallbackParameters<PBMessageHandler::Forwarder>({"messageID", "messageBuffer"});
    types.CallbackParameters<ReplyHandler>({"reply"});
    types.Facade("TSNetworkExtension")
        .Static("Init", [] { Sockets().Init(); })
        .Static("SendMessage", [](CSWsUniversalMessage& message) { Network().SendMessage(Ref<MessageBase>(message)); },
                {"message"})
        .Static("SendRateMessage", &SendRateMessage, {"uid", "level", "content"})
        .Static("SendPBMessage", &SendPBMessage, {"messageID", "payload"})
        .Static("SetTSMessageHandler", &SetTSMessageHandler, {"handler"})
        .Static("ClearTSMessageHandler", &ClearTSMessageHandler, {"handler"})
        .Static("SetTSPBMessageHandler", &SetTSPBMessageHandler, {"tsMessageHandler"})
        .Static("RegisterSigninCallback",
                [](NetCallBackType kind, const Action& callback) { Sockets().SignInCallBack(kind, callback); },
                {"kind", "callback"})
        .Static("ClearAllSigninListeners", [] { Sockets().RemoverAllCallBack(); })
        .Static("CheckConnectionStatus",
                [](int id) { return Sockets().CheckSocketIsActive(static_cast<ConnectID>(id)); }, {"id"})
        .Static("CheckClanServerStatus", [] { return Sockets().CheckConnectionIsValid(ConnectID::Clan); })
        .StaticProperty("IsAutoConnect", [] { return Sockets().isAutoReconnect; });
}

}  // namespace brannock::net
