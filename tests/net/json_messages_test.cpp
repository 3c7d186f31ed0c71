/*
 * Fixes the JSON side of the protocol: the exact text of requests, the choice of a reply class
 * from a name, the calling of handlers and the masking of credentials in text. Replies go through
 * two stages, ParseMessage making the object and MessageHandler passing it to whoever registered
 * for its name. Parsing depends on two steps in order: the classes are described in the type
 * registry, then the parser is initialised from them. Headers, the parser's table and the handlers
 * are static state, so they outlast the objects of a test.
 */
#include "base/reflection/type_registry.h"
#include "core/utils/reflection_helper.h"
#include "net/json/masking.h"
#include "net/json/message_handler.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "support/checks.h"

namespace brannock::net {
namespace {

using MessageParser::JsonToObject;
using MessageParser::ParseMessage;

TEST(JsonRequests, HttpsRequestsCarryTheHeaderOfTheirMakingAndTheNameLast) {
    MessageHeader::UserID = 42;
    // This request is made before the header is filled and written afterwards, so its nulls show
    // that the values are taken at construction. That holds only while nothing else in the process
    // has filled MessageHeaderInfo.
    const CSLogin early;
    MessageHeaderInfo::appVer = "1.2";
    MessageHeaderInfo::assetVer = "0";
    MessageHeaderInfo::isDebug = "1";
    MessageHeaderInfo::language = "EN";

    EXPECT_EQ(early.Serialize(),
              R"({"type":null,"id":"42","deviceid":null,"device":null,"VekDAppID":"100112","appChannel":"android",)"
              R"("appVer":null,"assetVer":null,"isDebug":null,"language":null,"name":"CSLogin"})");
    EXPECT_EQ(CSGetConst().Serialize(),
              R"({"MessageID":"CSGetConst","consts":"client_all","VekDAppID":"100112","appChannel":"android",)"
              R"("appVer":"1.2","assetVer":"0","isDebug":"1","language":"EN","name":"CSGetConst"})");
}

TEST(JsonRequests, SocketRequestsAreExactAndPureAscii) {
    CSWsGM command;
    command.gmContent = "\"\\\t\x01\x7f/é😀";
    // Tab has a short escape, while other control characters and 7F are written as four hex digits
    // and the slash stays bare. The emoji is U+1F600, above the 16-bit range, and so becomes the
    // surrogate pair D83D DE00.
    EXPECT_EQ(command.Serialize(), R"({"gmContent":"\"\\\t\u0001\u007F/\u00E9\uD83D\uDE00","name":"CSWsGM"})");

    CSWsTaskSync sync;
    sync.taskMap = {{9, 2}, {3, 4}};
    sync.delayTask = MakeRef<Dictionary<int, int64_t>>();
    // The task map keeps its order of insertion, 9 before 3, and members left unset are written
    // too, with their default or null.
    EXPECT_EQ(sync.Serialize(), R"({"taskMap":{"9":2,"3":4},"chapter":0,"delayTask":{},"isAlldone":false,)"
                                R"("triggerDoneTaskInfo":null,"name":"CSWsTaskSync"})");
    // A sync that waits for the socket is written with the build table as it is when it leaves.
    sync.delayTask->Set(5, 77);
    EXPECT_THAT(sync.Serialize(), testing::HasSubstr(R"("delayTask":{"5":77})"));

    CSWsChangeItem change;
    change.addItems = {{1, -5, 0}};
    change.version = 1LL << 60;
    // The version is 2 to the 60th, beyond the 2 to the 53rd up to which a double holds every
    // integer, so a detour through floating point could not be relied on.
    EXPECT_EQ(change.Serialize(), R"({"addItems":[{"id":1,"num":-5,"subId":0}],"subItems":[],"opType":0,)"
                                  R"("version":1152921504606846976,"name":"CSWsChangeItem"})");
    // The name on the wire is not the name of the class here, so it cannot be derived from the
    // type.
    EXPECT_EQ(CSWsGMClearTask().Serialize(), R"({"name":"CSWsTaskClear"})");
    // A universal message is sent as given: no name is added, and the é is not escaped.
    EXPECT_EQ(CSWsUniversalMessage("{ \"é\" }").Serialize(), "{ \"é\" }");
}

// The reply classes, with their marks, are described as at start.
class JsonReplies : public testing::Test {
protected:
    JsonReplies() {
        DescribeBase(TypeRegistry::Instance());
        DescribeMessages(TypeRegistry::Instance());
    }
};

TEST_F(JsonReplies, MembersMatchInAnyCaseButNamesDoNot) {
    // Before the parser is initialised even a known name gives the universal reply. This needs a
    // process in which nothing has initialised it yet.
    EXPECT_EQ(ParseMessage(R"({"name":"SCLogin","code":0})")->name, "S2CUniversal");
    // As the HTTPS transport does when it starts; a second start of it changes nothing.
    MessageParser::InitializeMessageParser();
    MessageParser::InitializeMessageParser();
    // The code arrives as quoted text and is still read as a number, VERSION, additems and ID
    // match despite their case, and the unknown member x is passed over.
    const auto parsed = ParseMessage(
        R"({"name":"SCWsItemChanged","code":"-201","VERSION":7,"additems":[{"ID":3}],"goodsCount":{"1":50},"x":[]})");
    const auto& reply = parsed->As<SCWsItemChanged>();
    EXPECT_EQ(reply.ResponseCode(), -201);
    EXPECT_EQ(reply.version, 7);
    EXPECT_EQ(reply.addItems.at(0).id, 3);
    EXPECT_EQ(reply.goodsCount.At(1), 50);

    const auto upload = ParseMessage(R"({"name":"SCSyncPlayData","code":-112,"playdata":"v:1;"})");
    EXPECT_EQ(upload->As<SCSyncPlayData>().ToString(), "rev  code -112  playdata: v:1; ");

    // A marked request is no reply.
    for (const std::string text :
         {R"({"name":"sclogin", "code":4})", R"({"name":12,"code":4})", R"({"name":"CSStar","code":4,"star":5})"}) {
        const auto other = ParseMessage(text);
        EXPECT_EQ(other->name, "S2CUniversal");
        EXPECT_EQ(other->ResponseCode(), 4);
        // The content is compared with the whole input, spaces included, so a receiver of the
        // universal reply can parse the text itself.
        EXPECT_EQ(other->As<SCUniversal>().MessageContent, text);
    }
}

TEST_F(JsonReplies, TheTableHoldsTheMarkedRepliesAndThreeRequests) {
    std::vector<std::string> marked;
    for (const Type* type : core::ReflectionHelper::GetAssemblyCustomAttributeTypeList<BrannockMessageAttribute>(
             &TypeOf<S2CMessageBase>()))
        marked.push_back(type->name);
    // CSStar is in this list, yet ParseMessage gives the universal reply for its name: the mark
    // alone does not make a class a reply.
    EXPECT_EQ(marked.size(), 26u);
    EXPECT_THAT(marked, testing::IsSupersetOf({"SCLogin", "SCTriggerTask", "CSBindUser", "CSCheckVersion", "CSStar"}));
    EXPECT_THAT(marked, testing::Not(testing::Contains("SCUniversal")));
}

TEST_F(JsonReplies, WhatIsNoReplyIsAnError) {
    MessageParser::InitializeMessageParser();  // as the HTTPS transport does when it starts
    // Besides broken JSON these cover a missing code or name, a code beyond the 32-bit limit of
    // 2147483647, and members of the wrong shape. The last text opens 100000 arrays: nesting that
    // deep must end in an error, not in an exhausted stack.
    for (const std::string& text : std::vector<std::string>{
             "", "[]", R"({"name":"SCLogin"})", R"({"code":0})", R"({"name":"A","code":"x"})",
             R"({"name":"A","code":3000000000})", R"({"name":"SCLogin","code":0,"pid":{}})",
             R"({"name":"SCGetConst","code":0,"data":[1]})", R"({"name":"SCBindUser","code":0,"goodsCount":{"a":1}})",
             std::string(100'000, '[')}) {
        EXPECT_TRUE(ErrorOf([&] { ParseMessage(text); })) << text.substr(0, 80);
    }
}

TEST_F(JsonReplies, ARecordComesFromItsTextOrWithItsDefaults) {
    // Missing text and empty text are both taken as no record, whereas text that is cut short is
    // an error.
    for (const OptionalText& nothing : {OptionalText(), OptionalText("")}) {
        EXPECT_EQ(JsonToObject<ConstData>(nothing).key, "");
    }
    const auto data = JsonToObject<ConstData>(R"({"key":"InMaintenance","value":"1"})");
    EXPECT_EQ(data.key + *data.value, "InMaintenance1");
    EXPECT_EQ(ErrorOf([] { JsonToObject<ConstData>("{"); }), ErrorKind::Format);
}

TEST(MessageHandler, CallsTheHandlersAfterAFailingOneOnceEachAndAppliesChangesFromTheNextReply) {
    std::string calls;
    const ReplyHandler b = [&](S2CMessageBase&) { calls += 'b'; };
    const ReplyHandler a = [&](S2CMessageBase&) {
        calls += 'a';
        MessageHandler::UnRegisterMessageHandler("Name", b);
        throw Error("broken");
    };
    const ReplyHandler c = [&](S2CMessageBase&) { calls += 'c'; };
    const ReplyHandler everyReply = [&](S2CMessageBase&) {
        calls += '*';
        throw Error("deaf");
    };
    MessageHandler::RegisterMessageBroadcastHandler(everyReply);
    // Registering a again moves it behind b instead of adding a second call, so the order is b, a,
    // c. The braces hold copies, so a handler must be recognised by its copy when it is
    // unregistered.
    for (const auto& handler : {a, b, a, c}) MessageHandler::RegisterMessageHandler("Name", handler);

    ReplyQueue queue;
    for (const char* name : {"Name", "Other", "Name"}) queue.Push(MakeRef<S2CMessageBase>(name, 0));
    // A failing handler is logged, and the handlers after it, and the later replies, still come.
    const LogCapture log;
    queue.Dispatch();
    MessageHandler::UnRegisterMessageBroadcastHandler(everyReply);
    // The handlers refer to locals of this test, so they must be gone from the static lists before
    // it returns.
    for (const auto& handler : {a, c}) MessageHandler::UnRegisterMessageHandler("Name", handler);
    // The first reply gives "*bac", where a removes b after b has run; "Other" gives "*"; the last
    // gives "*ac", without b.
    EXPECT_EQ(calls, "*bac**ac");
    EXPECT_EQ(log.Count("broken"), 2);
    EXPECT_EQ(log.Count("deaf"), 3);
}

TEST(Masking, HidesCredentialsAtAnyDepthOfQuoting) {
    const std::pair<std::string, std::string> cases[] = {
        {R"({"loginSession":"s","name":"CSWsFirebaseToken"})", R"({"loginSession":"***","name":"CSWsFirebaseToken"})"},
        {R"({"thirdtoken" : "a\"b:\\","authorizationCode":null})",
         R"({"thirdtoken" : "***","authorizationCode":null})"},
        {R"({"SESSION":123,"code":0})", R"({"SESSION":***,"code":0})"},
        {R"({"m_FbId":"f","m_AppleID":null,"m_UserServerIdentifilerDict":{"105":"g","107":"h"},"m_Uid":1})",
         R"({"m_FbId":"***","m_AppleID":null,"m_UserServerIdentifilerDict":***,"m_Uid":1})"},
        // The account messages' plain id is the guest identifier or a sign-in id; other messages' ids are not.
        {R"({"type":"guest","id":"g","deviceid":"d","name":"CSLogin"})",
         R"({"type":"guest","id":"***","deviceid":"d","name":"CSLogin"})"},
        {R"({"name":"SCBindUser","code":0,"Id":"f","type":"facebook"})",
         R"({"name":"SCBindUser","code":0,"Id":"***","type":"facebook"})"},
        {R"({"id":3,"name":"SCLoginReward","code":0})", R"({"id":3,"name":"SCLoginReward","code":0})"},
        {R"({"gmContent":"unbindfb 100000000000001","name":"CSWsGM"})",
         R"({"gmContent":"unbindfb ***","name":"CSWsGM"})"},
        {R"({"token":"cut sho)", R"({"token":"***)"},
        {R"(:":"token":)", R"(:":"token":)"},
    };
    // Both texts are copies, because the loop below wraps them in further quoting.
    for (auto [text, masked] : cases) {
        EXPECT_EQ(MaskCredentials(text), masked);
        // The two texts that do not end in a brace are cut off or malformed, and are checked
        // unquoted only.
        if (!text.ends_with('}')) continue;
        for (int depth = 0; depth < 2; ++depth) {
            // ToJson turns the text into a JSON string, so a quote becomes \" and then \\\" in the
            // second round. Masking the quoted text must equal quoting the masked text.
            text = ToJson(text);
            masked = ToJson(masked);
            EXPECT_EQ(MaskCredentials(text), masked);
        }
    }
    // A caller's own keys are masked besides those, not in their place.
    constexpr std::string_view kPlayer[] = {"userID"};
    EXPECT_EQ(MaskCredentials(R"({"name":"CSLogin","id":"g","userid":"u","token":"t","uid":1})", kPlayer),
              R"({"name":"CSLogin","id":"***","userid":"***","token":"***","uid":1})");
}

}  // namespace
}  // namespace brannock::net
