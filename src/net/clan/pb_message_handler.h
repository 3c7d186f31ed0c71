// Frames outgoing clan messages, and hands incoming ones to native handlers and to the scripts.
#pragma once

#include "base/delegate.h"
#include "base/text.h"
#include "net/clan/msg_id.h"

namespace brannock::net::PBMessageHandler {

using Handler = Delegate<void(const IMessage&)>;
// Takes the message id and the payload as it came.
using Forwarder = Delegate<void(int, const Bytes&)>;

// An overflow error for a message that does not fit a frame.
std::string SerializePbMessage(const IMessage& message);
std::string SerializePbMessage(int messageID, std::string_view payload);

// Registering a handler again moves it to the end. Once an id has had a handler, its route in the schema decides
// who gets it: an id that native code does not read then reaches nobody.
void RegisterMessageHandler(int messageID, const Handler& handler);
void UnRegisterMessageHandler(int messageID, const Handler& handler);
void SetTSMessageHandler(Forwarder forwarder);

// A bad payload or a handler's error ends the call and reaches the caller.
void HandleProtobufMessage(int messageID, std::string_view payload);

}  // namespace brannock::net::PBMessageHandler
