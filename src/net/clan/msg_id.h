// The ids of the clan messages, as fixed tables that agree with the options in msg.proto3.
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

// One id a message that travels alone in a frame.
inline constexpr int CSLOGINV2 = 1001;
inline constexpr int SCLOGINV2 = 1002;
inline constexpr int CSPING = 1;
inline constexpr int SCPING = 2;
inline constexpr int SCHINT = 3;
inline constexpr int CSGM = 2001;
inline constexpr int CSCREATEUNION = 3001;
inline constexpr int SCCREATEUNION = 3002;
inline constexpr int CSJOINUNION = 3003;
inline constexpr int SCJOINUNION = 3004;
inline constexpr int CSUNIONINFO = 3013;
inline constexpr int SCUNIONINFO = 3005;
inline constexpr int CSOFFERACTIVE = 3006;
inline constexpr int SCAPPLYPUSH = 3007;
inline constexpr int CSAPPLYOP = 3008;
inline constexpr int SCAPPLYOP = 3030;
inline constexpr int CSGETUNIONLIST = 3009;
inline constexpr int SCGETUNIONLIST = 3010;
inline constexpr int CSGETUNIONINFO = 3011;
inline constexpr int SCGETUNIONINFO = 3012;
inline constexpr int CSLEAVEUNION = 3014;
inline constexpr int SCLEAVEUNION = 3015;
inline constexpr int CSKICKUNION = 3016;
inline constexpr int SCKICKUNION = 3017;
inline constexpr int CSSETJOB = 3018;
inline constexpr int SCSETJOB = 3019;
inline constexpr int CSUPDATEUNION = 3020;
inline constexpr int CSREQUESTLIFE = 3021;
inline constexpr int SCREQUESTLIFE = 3022;
inline constexpr int CSHELPLIFE = 3023;
inline constexpr int SCHELPLIFE = 3024;
inline constexpr int CSREDPACKET = 3025;
inline constexpr int SCREDPACKET = 3028;
inline constexpr int CSGETREDPACKET = 3026;
inline constexpr int SCGETREDPACKET = 3027;
inline constexpr int CSBUYBATTLEPASS = 3050;
inline constexpr int SCBUYBATTLEPASS = 3051;
inline constexpr int CSCHANGENICKNAME = 3052;
inline constexpr int CSGMOFFERACTIVE = 3060;
inline constexpr int CSGETACTIVITYLIST = 4001;
inline constexpr int SCGETACTIVITYLIST = 4002;
inline constexpr int SCACTIVITYSYNC = 4050;
inline constexpr int CSUNIONADDLEVELSCORE = 4011;
inline constexpr int SCUNIONADDLEVELSCORE = 4012;
inline constexpr int CSACTIVITYREWARD = 4013;
inline constexpr int SCACTIVITYREWARD = 4014;
inline constexpr int CSGETACTIVITYREWARD = 4015;
inline constexpr int SCGETACTIVITYREWARD = 4016;
inline constexpr int CSGETACTIVITYUNION = 4017;
inline constexpr int SCGETACTIVITYUNION = 4018;
inline constexpr int CSCHAT = 5001;
inline constexpr int SCCHAT = 5002;
inline constexpr int SCSYSTEMCHAT = 5003;
inline constexpr int CSGETSOCIALDATA = 5010;
inline constexpr int SCGETSOCIALDATA = 5011;
inline constexpr int CSGETTOWNINFO = 6001;
inline constexpr int SCTOWNINFO = 6002;
inline constexpr int CSUNLOCKROOM = 6003;
inline constexpr int CSGETRANK = 7001;
inline constexpr int SCGETRANK = 7002;

// Adds a message to the registry; only the registry's own filling calls it. A duplicate-key error for a second entry.
void RegisterMessage(int messageId, const IMessage& messageType);
// The empty message from which payloads of the id are parsed. A key-not-found error for an id without one.
const IMessage& GetMessageParserByMessageID(int messageID);
// A key-not-found error for a record, which has no id.
int GetMessageID(const IMessage& message);
// A key-not-found error for an unknown id, and a format error for a bad payload.
std::unique_ptr<IMessage> Parse(int messageID, std::string_view payload);
// `Parse` for the ids that native code reads, null for any other.
std::unique_ptr<IMessage> TryParse(int messageID, std::string_view payload);
// Whether native code reads the message, and whether the scripts then get it too.
bool IsCSMessage(int messageID);
bool IsRouteMessage(int messageID);

}  // namespace MsgId

}  // namespace brannock::net
