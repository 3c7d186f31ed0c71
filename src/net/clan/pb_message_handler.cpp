/*
 * Keeps a table of native handlers by message id beside a single script forwarder, and decides for
 * an incoming payload which of the two gets it. Registration shapes that path, because an id with
 * an entry is parsed and delivered natively first. Framing outgoing messages is separate and uses
 * none of this state.
 */
#include "net/clan/pb_message_handler.h"

#include <unordered_map>

#include <google/protobuf/message.h>

#include "net/clan/frame.h"

namespace brannock::net {
namespace {

// An entry stays once made, also when its list is empty.
std::unordered_map<int, Event<void(const IMessage&)>> m_messageHandlerDict;
PBMessageHandler::Forwarder m_typescriptMessageHandler;

}  // namespace

std::string PBMessageHandler::SerializePbMessage(const IMessage& message) {
    return SerializePbMessage(MsgId::GetMessageID(message), message.SerializeAsString());
}

std::string PBMessageHandler::SerializePbMessage(int messageID, std::string_view payload) {
    return ClanFrame{messageID, std::string(payload)}.Write();
}

void PBMessageHandler::RegisterMessageHandler(int messageID, const Handler& handler) {
    UnRegisterMessageHandler(messageID, handler);
    m_messageHandlerDict[messageID].Add(handler);
}

void PBMessageHandler::UnRegisterMessageHandler(int messageID, const Handler& handler) {
    // Looks the id up without inserting, since an entry made here would send later messages of
    // that id down the native path.
    if (const auto found = m_messageHandlerDict.find(messageID); found != m_messageHandlerDict.end())
        found->second.Remove(handler);
}

void PBMessageHandler::SetTSMessageHandler(Forwarder forwarder) { m_typescriptMessageHandler = std::move(forwarder); }

void PBMessageHandler::HandleProtobufMessage(int messageID, std::string_view payload) {
    if (const auto found = m_messageHandlerDict.find(messageID); found != m_messageHandlerDict.end()) {
        const std::unique_ptr<IMessage> message = MsgId::TryParse(messageID, payload);
        if (!message) return;
        found->second(*message);
        // Past this point a routed id goes on to the scripts as well, with its original bytes
        // rather than the parsed object.
        if (!MsgId::IsRouteMessage(messageID)) return;
    }
    m_typescriptMessageHandler.CallIfSet(messageID, ToBytes(payload));
}

}  // namespace brannock::net
