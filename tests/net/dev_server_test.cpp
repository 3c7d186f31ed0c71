/*
 * Runs the development server's backend without a network: a request is serialized, signed,
 * answered in memory and parsed back into a reply object. The fixture's backend keeps its accounts
 * and sessions between posts, so a test builds its situation by logging in first. Refusals come
 * back as response codes, not as exceptions.
 */
#include "base/codec.h"
#include "base/reflection/type_registry.h"
#include "dev_server/backend.h"
#include "net/json/message_parser.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "support/checks.h"

namespace brannock::net {
namespace {

class DevBackend : public testing::Test {
protected:
    DevBackend() {
        DescribeBase(TypeRegistry::Instance());
        // The types are described before the parser is initialised, because LogIn needs its reply
        // as an SCLogin and not as the universal fallback.
        DescribeMessages(TypeRegistry::Instance());
        MessageParser::InitializeMessageParser();
        m_backend.signingKey = "key";
    }

    Ref<S2CMessageBase> Post(const MessageBase& request, const std::string& session = "",
                             const std::string& key = "key") {
        // The signature is the MD5 of appid, time and key run together, here "a1key"; another key
        // therefore spoils the signature and nothing else.
        const dev_server::HttpCall call{
            .headers = {{"appid", "a"}, {"time", "1"}, {"session", session}, {"sign", Md5("a1" + key)}}};
        return MessageParser::ParseMessage(m_backend.AnswerPost(call, Json::Parse(request.Serialize())));
    }
    SCLogin LogIn(const std::string& type, const std::string& id, const std::string& device) {
        CSLogin request;
        request.type = type;
        request.id = id;
        request.deviceid = device;
        return Post(request)->As<SCLogin>();
    }

    dev_server::Backend m_backend;
};

TEST_F(DevBackend, ChecksSignatureSessionAndDigestAndKnowsAReinstalledDevice) {
    const SCLogin first = LogIn("guest", "", "phone");
    CSSyncPlayData upload;
    upload.playdata = "save";
    // The session and signature are good here, so the refusal can come only from the missing
    // digest of the save. The next two uploads likewise spoil one thing apiece.
    EXPECT_EQ(Post(upload, first.session)->ResponseCode(), ERROR_CODE_SYNC_SIGN);
    upload.sign = Md5("save");
    EXPECT_EQ(Post(upload, first.session, "other")->ResponseCode(), ERROR_CODE_AUTH_APP_ID_FAILED);
    EXPECT_EQ(Post(upload, "stale")->ResponseCode(), ERROR_CODE_CANNOT_FIND_SESSION);
    EXPECT_EQ(Post(upload, first.session)->ResponseCode(), REQUEST_SUCCESS);

    const SCLogin again = LogIn("guest", "", "phone");
    EXPECT_EQ(std::tuple(first.status, again.status, again.pid), std::tuple(0, 1, first.pid));
    EXPECT_EQ(m_backend.accounts.at(0).playdata, "save");
}

TEST_F(DevBackend, OffersTheSaveOfTheAccountThatABindingBelongsTo) {
    // The declarators run left to right, so the phone's account is accounts.at(0).
    const SCLogin owner = LogIn("guest", "", "phone"), other = LogIn("guest", "", "tablet");
    m_backend.accounts.at(0).playdata = R"(StorageUserInfo:{"m_goodsCount":{"1":9}};)";
    CSBindUser bind;
    bind.type = "apple";
    bind.id = "me";
    bind.thirdtoken = "token";
    EXPECT_EQ(LogIn("apple", "me", "tablet").ResponseCode(), ERROR_CODE_BIND_NOT_EXIST);
    EXPECT_EQ(Post(bind, owner.session)->ResponseCode(), REQUEST_SUCCESS);

    const SCBindUser conflict = Post(bind, other.session)->As<SCBindUser>();
    EXPECT_EQ(conflict.ResponseCode(), ERROR_CODE_THIRD_PASSPORT_BIND);
    // The 9 is read out of the owner's save text, not out of the account that asked.
    EXPECT_EQ(conflict.goodsCount.At(1), 9);
    EXPECT_EQ(LogIn("apple", "me", "tablet").pid, owner.pid);
}

}  // namespace
}  // namespace brannock::net
