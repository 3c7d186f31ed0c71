#include "net/clan/pb_message_handler.h"

#include <unordered_map>

#include <google/protobuf/message.h>

#include "net/clan/frame.h"

namespace brannock::net {
namespace {

std::unordered_map<int, Event<void(const IMessage&)>> g_handlersById;
PBMessageHandler::Forwarder g_scriptForwarder;

}  // namespace

std::string PBMessageHandler::SerializePbMessage(const IMessage& message) {
    return SerializePbMessage(MsgId::GetMessageID(message), message.SerializeAsString());
}

std::string PBMessageHandler::SerializePbMessage(int messageID, std::string_view payload) {
    return ClanFrame{messageID, std::string(payload)}.Write();
}

void PBMessageHandler::RegisterMessageHandler(int messageID, const Handler& handler) {
    UnRegisterMessageHandler(messageID, handler);
    g_handlersById[messageID].Add(handler);
}

void PBMessageHandler::UnRegisterMessageHandler(int messageID, const Handler& handler) {
    if (const auto found = g_handlersById.find(messageID); found != g_handlersById.end()) found->second.Remove(handler);
}

void PBMessageHandler::SetTSMessageHandler(Forwarder forwarder) { g_scriptForwarder = std::move(forwarder); }

void PBMessageHandler::HandleProtobufMessage(int messageID, std::string_view payload) {
    if (const auto found = g_handlersById.find(messageID); found != g_handlersById.end()) {
        if (!MsgId::IsCSMessage(messageID)) return;
        found->second(*MsgId::Parse(messageID, payload));
        if (!MsgId::IsRouteMessage(messageID)) return;
    }
    g_scriptForwarder.CallIfSet(messageID, ToBytes(payload));
}

}  // namespace brannock::net
