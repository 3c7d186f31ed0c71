#include "net/json/message_handler.h"

#include <unordered_map>

namespace brannock::net {
namespace {

using Handlers = Event<void(S2CMessageBase&)>;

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

void MessageHandler::Call(const std::string& name, S2CMessageBase& reply) {
    g_broadcastHandlers(reply);
    if (const auto found = g_handlersByName.find(name); found != g_handlersByName.end()) found->second(reply);
}

void ReplyQueue::Dispatch() {
    while (!m_replies.empty()) {
        const Ref<S2CMessageBase> reply = std::move(m_replies.front());
        m_replies.pop_front();
        MessageHandler::Call(Require(reply->name), *reply);
    }
}

}  // namespace brannock::net
