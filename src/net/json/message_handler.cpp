#include "net/json/message_handler.h"

#include <unordered_map>

#include "base/log.h"

namespace brannock::net {
namespace {

using Handlers = Event<void(S2CMessageBase&)>;

// `m_messageHandlerDict` and `m_broadcastHandlers`.
std::unordered_map<std::string, Handlers> g_handlersByName;
Handlers g_broadcastHandlers;

void MoveToEnd(Handlers& handlers, const ReplyHandler& handler) {
    handlers.Remove(handler);
    handlers.Add(handler);
}

}  // namespace

void MessageHandler::RegisterMessageHandler(const std::string& name, const ReplyHandler& handler) {
    MoveToEnd(g_handlersByName[name], handler);
}

void MessageHandler::UnRegisterMessageHandler(const std::string& name, const ReplyHandler& handler) {
    if (const auto found = g_handlersByName.find(name); found != g_handlersByName.end()) found->second.Remove(handler);
}

void MessageHandler::RegisterMessageBroadcastHandler(const ReplyHandler& handler) {
    MoveToEnd(g_broadcastHandlers, handler);
}

void MessageHandler::UnRegisterMessageBroadcastHandler(const ReplyHandler& handler) {
    g_broadcastHandlers.Remove(handler);
}

// A failing handler is logged and the others still hear the reply: a script's handler that fails would otherwise keep
// the login's own handler of the same name, registered after it, from applying the goods or tasks that it brings.
void MessageHandler::Call(const std::string& name, S2CMessageBase& reply) {
    RaiseGuarded(g_broadcastHandlers, reply);
    if (const auto found = g_handlersByName.find(name); found != g_handlersByName.end())
        RaiseGuarded(found->second, reply);
}

void ReplyQueue::Dispatch() {
    while (!m_replies.empty()) {
        const Ref<S2CMessageBase> reply = std::move(m_replies.front());
        m_replies.pop_front();
        MessageHandler::Call(Require(reply->name), *reply);
    }
}

}  // namespace brannock::net
