/*
 * Maps clan message ids to protobuf messages and back, and parses payloads through that mapping.
 * One static Registry holds a table for each direction, together with two constant sets that mark
 * the ids native code parses and those that go on to the scripts. Lookups reach it through Filled,
 * which runs FillRegistry before the first read, while RegisterMessage writes through Tables
 * because it runs inside that fill. Parse finds the prototype of an id, makes a new message from
 * it and reads the payload into that, and TryParse does so just for ids in the first set.
 */
#include "net/clan/msg_id.h"

#include <set>
#include <unordered_map>

#include <fmt/format.h>

#include "base/error.h"
#include "net/clan/msg.proto3.pb.h"

namespace brannock::net {
namespace {

using google::protobuf::Descriptor;

struct Registry {
    // Keyed by descriptor because all instances of a generated class share one, so any message
    // object leads to its id.
    std::unordered_map<const Descriptor*, int> m_messageTypeToIdDict;
    // The pointers are not owned: they refer to the default instances that the generated classes
    // provide.
    std::unordered_map<int, const IMessage*> m_messageIdToParserDict;
    // The ids that native code parses, and those of them that then go on to the scripts.
    const std::set<int> m_messageSet{MsgId::SCLOGINV2, MsgId::SCPING, MsgId::SCHINT};
    // SCPING is missing here, so id 2 is parsed natively but not routed. Nothing in the code ties
    // the two sets together, so an id added here has to be added above as well.
    const std::set<int> m_routeMessageSet{MsgId::SCLOGINV2, MsgId::SCHINT};
};

// The tables may still be empty when reached this way. RegisterMessage needs this entry, since
// calling Filled from within the fill would re-enter the initialization of isFilled, which is
// undefined behaviour.
Registry& Tables() {
    static Registry registry;
    return registry;
}

// In the schema's order. Filled on first use and never changed afterwards.
void FillRegistry() {
    using namespace MsgId;
    // The compiler does not check that an id and a class belong together: a wrong pair would
    // build, and payloads of that id would be parsed as the wrong type.
    RegisterMessage(CSLOGINV2, CSLoginV2::default_instance());
    RegisterMessage(SCLOGINV2, SCLoginV2::default_instance());
    RegisterMessage(CSPING, CSPing::default_instance());
    RegisterMessage(SCPING, SCPing::default_instance());
    RegisterMessage(SCHINT, SCHint::default_instance());
    RegisterMessage(CSGM, CSGm::default_instance());
    RegisterMessage(CSCREATEUNION, CSCreateUnion::default_instance());
    RegisterMessage(SCCREATEUNION, SCCreateUnion::default_instance());
    RegisterMessage(CSJOINUNION, CSJoinUnion::default_instance());
    RegisterMessage(SCJOINUNION, SCJoinUnion::default_instance());
    // An SC id cannot be computed from its CS id: this pair is 3013 and 3005, so each message
    // needs its own entry.
    RegisterMessage(CSUNIONINFO, CSUnionInfo::default_instance());
    RegisterMessage(SCUNIONINFO, SCUnionInfo::default_instance());
    RegisterMessage(CSOFFERACTIVE, CSOfferActive::default_instance());
    RegisterMessage(SCAPPLYPUSH, SCApplyPush::default_instance());
    RegisterMessage(CSAPPLYOP, CSApplyOp::default_instance());
    RegisterMessage(SCAPPLYOP, SCApplyOp::default_instance());
    RegisterMessage(CSGETUNIONLIST, CSGetUnionList::default_instance());
    RegisterMessage(SCGETUNIONLIST, SCGetUnionList::default_instance());
    RegisterMessage(CSGETUNIONINFO, CSGetUnionInfo::default_instance());
    RegisterMessage(SCGETUNIONINFO, SCGetUnionInfo::default_instance());
    RegisterMessage(CSLEAVEUNION, CSLeaveUnion::default_instance());
    RegisterMessage(SCLEAVEUNION, SCLeaveUnion::default_instance());
    RegisterMessage(CSKICKUNION, CSKickUnion::default_instance());
    RegisterMessage(SCKICKUNION, SCKickUnion::default_instance());
    RegisterMessage(CSSETJOB, CSSetJob::default_instance());
    RegisterMessage(SCSETJOB, SCSetJob::default_instance());
    RegisterMessage(CSUPDATEUNION, CSUpdateUnion::default_instance());
    RegisterMessage(CSREQUESTLIFE, CSRequestLife::default_instance());
    RegisterMessage(SCREQUESTLIFE, SCRequestLife::default_instance());
    RegisterMessage(CSHELPLIFE, CSHelpLife::default_instance());
    RegisterMessage(SCHELPLIFE, SCHelpLife::default_instance());
    RegisterMessage(CSREDPACKET, CSRedPacket::default_instance());
    RegisterMessage(SCREDPACKET, SCRedPacket::default_instance());
    RegisterMessage(CSGETREDPACKET, CSGetRedPacket::default_instance());
    RegisterMessage(SCGETREDPACKET, SCGetRedPacket::default_instance());
    RegisterMessage(CSBUYBATTLEPASS, CSBuyBattlePass::default_instance());
    RegisterMessage(SCBUYBATTLEPASS, SCBuyBattlePass::default_instance());
    RegisterMessage(CSCHANGENICKNAME, CSChangeNickName::default_instance());
    RegisterMessage(CSGMOFFERACTIVE, CSGMOfferActive::default_instance());
    RegisterMessage(CSGETACTIVITYLIST, CSGetActivityList::default_instance());
    RegisterMessage(SCGETACTIVITYLIST, SCGetActivityList::default_instance());
    RegisterMessage(SCACTIVITYSYNC, SCActivitySync::default_instance());
    RegisterMessage(CSUNIONADDLEVELSCORE, CSUnionAddLevelScore::default_instance());
    RegisterMessage(SCUNIONADDLEVELSCORE, SCUnionAddLevelScore::default_instance());
    RegisterMessage(CSACTIVITYREWARD, CSActivityReward::default_instance());
    RegisterMessage(SCACTIVITYREWARD, SCActivityReward::default_instance());
    RegisterMessage(CSGETACTIVITYREWARD, CSGetActivityReward::default_instance());
    RegisterMessage(SCGETACTIVITYREWARD, SCGetActivityReward::default_instance());
    RegisterMessage(CSGETACTIVITYUNION, CSGetActivityUnion::default_instance());
    RegisterMessage(SCGETACTIVITYUNION, SCGetActivityUnion::default_instance());
    RegisterMessage(CSCHAT, CSChat::default_instance());
    RegisterMessage(SCCHAT, SCChat::default_instance());
    RegisterMessage(SCSYSTEMCHAT, SCSystemChat::default_instance());
    RegisterMessage(CSGETSOCIALDATA, CSGetSocialData::default_instance());
    RegisterMessage(SCGETSOCIALDATA, SCGetSocialData::default_instance());
    RegisterMessage(CSGETTOWNINFO, CSGetTownInfo::default_instance());
    RegisterMessage(SCTOWNINFO, SCTownInfo::default_instance());
    RegisterMessage(CSUNLOCKROOM, CSUnlockRoom::default_instance());
    RegisterMessage(CSGETRANK, CSGetRank::default_instance());
    RegisterMessage(SCGETRANK, SCGetRank::default_instance());
}

const Registry& Filled() {
    // The language runs this initializer once, even when several threads arrive together. If the
    // fill throws, the static stays uninitialized and the next call starts the fill again.
    static const bool isFilled = [] {
        FillRegistry();
        return true;
    }();
    (void)isFilled;
    return Tables();
}

}  // namespace

void MsgId::RegisterMessage(int messageId, const IMessage& messageType) {
    Registry& registry = Tables();
    // An existing id keeps its entry, and the throw comes before the second table is written, so a
    // refused registration changes neither.
    if (!registry.m_messageIdToParserDict.emplace(messageId, &messageType).second) Throw(ErrorKind::DuplicateKey);
    registry.m_messageTypeToIdDict.emplace(messageType.GetDescriptor(), messageId);
}

// The result is the shared prototype, which is const. Parse calls New on it rather than filling
// it.
const IMessage& MsgId::GetMessageParserByMessageID(int messageID) {
    const auto& parsers = Filled().m_messageIdToParserDict;
    const auto found = parsers.find(messageID);
    if (found == parsers.end())
        throw Error(ErrorKind::KeyNotFound, fmt::format("找不到消息id:{}对应的协议解析器", messageID));
    return *found->second;
}

int MsgId::GetMessageID(const IMessage& message) {
    const auto& ids = Filled().m_messageTypeToIdDict;
    // GetDescriptor is virtual, so a reference to the base class is enough: a CSPing passed as
    // IMessage gives 1.
    const auto found = ids.find(message.GetDescriptor());
    if (found == ids.end()) Throw(ErrorKind::KeyNotFound);
    return found->second;
}

std::unique_ptr<IMessage> MsgId::Parse(int messageID, std::string_view payload) {
    // An unknown id throws before anything is allocated. New hands over ownership, which the
    // unique_ptr takes at once, so the message is also freed when the parse below fails.
    std::unique_ptr<IMessage> message(GetMessageParserByMessageID(messageID).New());
    // An empty payload is valid in proto3 and gives a message with its fields at their defaults.
    if (!message->ParseFromArray(payload.data(), static_cast<int>(payload.size()))) {
        throw Error(ErrorKind::Format, fmt::format("The payload is not a valid {}.", message->GetTypeName()));
    }
    return message;
}

// Null means only that the id is not read natively: 3010 gives null although it has a parser. A
// bad payload for an id in the set still throws.
std::unique_ptr<IMessage> MsgId::TryParse(int messageID, std::string_view payload) {
    return IsCSMessage(messageID) ? Parse(messageID, payload) : nullptr;
}

// An id that is in no table gives false here rather than the key-not-found error of the parser
// lookup.
bool MsgId::IsCSMessage(int messageID) { return Filled().m_messageSet.contains(messageID); }

bool MsgId::IsRouteMessage(int messageID) { return Filled().m_routeMessageSet.contains(messageID); }

}  // namespace brannock::net
