// Hands each reply to the handlers of its name.
#pragma once

#include <deque>

#include "base/delegate.h"
#include "net/json/message.h"

namespace brannock::net {

using ReplyHandler = Delegate<void(S2CMessageBase&)>;

// Registering a handler again moves it to the end. A change made during a call applies from the next reply on.
namespace MessageHandler {

void RegisterMessageHandler(const std::string& name, const ReplyHandler& handler);
void UnRegisterMessageHandler(const std::string& name, const ReplyHandler& handler);
// These hear every reply, before the handlers of its name.
void RegisterMessageBroadcastHandler(const ReplyHandler& handler);
void UnRegisterMessageBroadcastHandler(const ReplyHandler& handler);

// A handler's error is logged, and the handlers after it are still called.
void Call(const std::string& name, S2CMessageBase& reply);

}  // namespace MessageHandler

// Replies that wait for the network's step of the frame.
class ReplyQueue {
public:
    void Push(Ref<S2CMessageBase> reply) { m_replies.push_back(std::move(reply)); }
    void Clear() { m_replies.clear(); }
    // Oldest first.
    void Dispatch();

private:
    std::deque<Ref<S2CMessageBase>> m_replies;
};

}  // namespace brannock::net
