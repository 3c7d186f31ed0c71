/*
 * Pins down the binary clan protocol: the bytes of a frame, the id tables and the delivery of a
 * received message. A frame is a total length and an id, four little-endian bytes apiece, followed
 * by the protobuf payload. The schema's route option ties the tables to delivery, since it decides
 * whether native handlers, the script handler, both or neither hear an id.
 */
#include "base/codec.h"
#include "net/clan/frame.h"
#include "net/clan/msg.proto3.pb.h"
#include "net/clan/pb_message_handler.h"
#include "support/checks.h"

namespace brannock::net {
namespace {

using PBMessageHandler::HandleProtobufMessage;
using PBMessageHandler::SerializePbMessage;

TEST(ClanFrames, HoldLengthIdAndPayload) {
    SCHint hint;
    hint.set_strid(5);
    CSOfferActive level;
    level.set_activevalue(7);
    EXPECT_EQ(ToHex(SerializePbMessage(CSPing())), "0800000001000000");
    EXPECT_EQ(ToHex(SerializePbMessage(hint)), "0a000000030000000805");
    // The length includes the eight header bytes, so two payload bytes give 0a; be0b, low byte
    // first, is 0x0bbe, id 3006.
    EXPECT_EQ(ToHex(SerializePbMessage(level)), "0a000000be0b00001807");
    EXPECT_EQ(ErrorOf([] { SerializePbMessage(DHumanInfo()); }), ErrorKind::KeyNotFound);
    EXPECT_EQ(SerializePbMessage(1, std::string(61'432, 'x')).size(), 61'440);
    EXPECT_EQ(ErrorOf([] { SerializePbMessage(1, std::string(61'433, 'x')); }), ErrorKind::Overflow);

    // The length field is zero here, so the payload has to come from the bytes handed over, not
    // from that field.
    const auto frame = ClanFrame::Read(std::string("\0\0\0\0\xb9\x0b\0\0rest", 12));
    EXPECT_EQ(frame.id, 3001);
    EXPECT_EQ(frame.payload, "rest");
    EXPECT_EQ(ErrorOf([] { ClanFrame::Read("1234567"); }), ErrorKind::Format);
}

TEST(ClanSchema, HasSixtyIdsOfWhichNativeCodeReadsThree) {
    std::vector<int> known, native;
    for (int id = 0; id < 8000; ++id) {
        if (MsgId::IsCSMessage(id)) native.push_back(id);
        // An unknown id throws before push_back runs, and ErrorOf swallows the error.
        ErrorOf([&] { known.push_back(MsgId::GetMessageID(*MsgId::Parse(id, ""))); });
    }
    EXPECT_EQ(known.size(), 60);
    EXPECT_THAT(native, testing::ElementsAre(MsgId::SCPING, MsgId::SCHINT, MsgId::SCLOGINV2));

    // The fixed tables agree with the options that the schema gives each message.
    const auto& schema = *CSPing::descriptor()->file();
    for (int index = 0; index < schema.message_type_count(); ++index) {
        const auto& options = schema.message_type(index)->options();
        if (!options.HasExtension(msgid)) continue;
        const int id = options.GetExtension(msgid), route = options.GetExtension(msgRoute);
        EXPECT_EQ(MsgId::GetMessageParserByMessageID(id).GetDescriptor(), schema.message_type(index));
        EXPECT_EQ(MsgId::IsCSMessage(id), route == 1 || route == 3) << id;
        EXPECT_EQ(MsgId::IsRouteMessage(id), route == 3) << id;
    }
}

TEST(ClanDispatch, FollowsTheRouteOfEachId) {
    std::string heard;
    const PBMessageHandler::Handler native = [&](const IMessage& message) { heard += message.GetTypeName() + " "; };
    // Registering twice for id 3 still yields one call, and 5002 stays silent despite its handler.
    for (const int id : {2, 3, 3, 5002}) PBMessageHandler::RegisterMessageHandler(id, native);
    PBMessageHandler::SetTSMessageHandler([&](int id, const Bytes&) { heard += fmt::format("script{} ", id); });

    for (const int id : {2, 3, 5002}) HandleProtobufMessage(id, "");
    // Id 3002 goes to the script alone, which gets the bytes unparsed; for id 3 the same bad byte
    // fails before either side hears it.
    HandleProtobufMessage(3002, "\xff");
    EXPECT_EQ(ErrorOf([] { HandleProtobufMessage(3, "\xff"); }), ErrorKind::Format);
    EXPECT_EQ(heard, "SCPing SCHint script3 script3002 ");
}

}  // namespace
}  // namespace brannock::net
