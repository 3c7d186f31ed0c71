// The ids of the clan messages, as the options in msg.proto3 give them.
#pragma once

#include <memory>
#include <string_view>

namespace google::protobuf {
class Message;
}

namespace brannock::net {

// The classes themselves are in "net/clan/msg.proto3.pb.h", which only source files include.
using IMessage = google::protobuf::Message;

namespace MsgId {

// Those that native code listens for.
inline constexpr int SCPING = 2, SCHINT = 3, SCLOGINV2 = 1002;

// A key-not-found error for a record, which has no id.
int GetMessageID(const IMessage& message);
// A key-not-found error for an unknown id, and a format error for a bad payload.
std::unique_ptr<IMessage> Parse(int messageID, std::string_view payload);

// Whether native code reads the message, and whether the scripts then get it too.
bool IsCSMessage(int messageID);
bool IsRouteMessage(int messageID);

}  // namespace MsgId
}  // namespace brannock::net
