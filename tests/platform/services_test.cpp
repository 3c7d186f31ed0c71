/*
 * Boots the whole client over the sandbox and uses the platform services as the game does, partly
 * through scripts and partly straight from C++. Sandbox settings decide how the device side
 * answers, so they are written before the boot. Answers come back over later frames into script
 * handlers, events or C++ callbacks, and the journal and the log show what was sent and reported.
 * Several tests replace shared state, such as the client's user or the device's hardware, for the
 * length of a case.
 */
#include <thread>

#include "core/game_client.h"
#include "data/player/data_manager.h"
#include "engine/device/device.h"
#include "engine/device/sandbox.h"
#include "engine/prefs/prefs.h"
#include "engine/scene/scene.h"
#include "engine/scene/scene_object.h"
#include "platform/analytics/bi_component.h"
#include "platform/analytics/special_event.h"
#include "platform/analytics/user_campaign.h"
#include "platform/datasdk/data_sdk.h"
#include "platform/device/performance_adaptor.h"
#include "platform/haptics/haptics_component.h"
#include "platform/notifications/local_notifications.h"
#include "platform/signin/apple_sdk_tools.h"
#include "platform/signin/facebook_sdk_tools.h"
#include "platform/support/contact_buttons.h"
#include "support/client_test.h"
#include "support/journal.h"
#include "support/tables.h"

namespace brannock::platform {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::StartsWith;

// The sandbox answers from a thread of its own.
class ServiceThreads : public ClientTest {
protected:
    // The settings and the journal's path have to be in place before Boot starts the services. The
    // script handlers are set afterwards, as they need the native components. They all write into
    // the one array heard, so a test sees the answers in the order they came.
    void BootWith(std::string_view sandbox = "{}") {
        m_resources.Write("Settings/Sandbox.json", sandbox);
        m_options.journal = m_journal.File();
        Boot();
        Eval(R"(var heard = [], shop = native.VekPComponent, ads = native.QuorraComponent, bi = native.BIComponent;
                shop.PaymentResultCallBack = result => heard.push('paid ' + result.Status);
                shop.OrderVerifyResultCallBack = result => heard.push('verified ' + result.status);
                shop.GetProductsSucceedCallback = products => heard.push(products.map(p => p.ProductId).join('+'));
                shop.OnGetProductsFailedCallBack = why => heard.push(why);)");
    }

    // Runs the script, lets the answers arrive, and gives what it heard.
    std::string Hear(const std::string& script) {
        // The handlers look up heard by name at each push, so a new array is enough to forget
        // earlier answers. The result is joined by commas: a payment and its verification read as
        // "paid 1,verified 3".
        Eval("heard = [];" + script);
        Frames(4);
        return Eval("heard.join()");
    }

    // Each as the item, the price and the extra data.
    std::vector<std::string> Payments() const {
        // The price is in hundredths, so 4.99 shows as 499. The argument between the item and the
        // price is left out of the text.
        std::vector<std::string> payments;
        for (const Json& call : m_journal.ArgumentsOf("pay")) {
            const auto given = call.Items();
            payments.push_back(fmt::format("{} {} {}", given[1].AsText(), given[3].AsInt(), given[4].AsText()));
        }
        return payments;
    }

    Journal m_journal{m_data / "journal"};
};

// In floating point 0.29 times 100 comes out just below 29, so cutting off the fraction would
// charge 28. A price that is no number, and one whose hundredths are far beyond an integer's
// range, lead to no payment at all. An item that is not in the list answers NO_PRODUCT.
TEST_F(ServiceThreads, PricesArePaidToTheNearestHundredth) {
    BootWith(R"({"products": {"a": "4.99", "b": "0.29", "c": "1199999.99", "d": "free", "e": "1e30"}})");
    for (const char item : std::string("abcde")) Hear(fmt::format("shop.Purchase('{}', 'x')", item));
    EXPECT_THAT(Payments(), ElementsAre("a 499 x", "b 29 x", "c 119999999 x"));
    EXPECT_EQ(Hear("shop.Purchase('unknown', '')"), "NO_PRODUCT");
}

// A purchase waits for the product list and is paid when that arrives. A newer purchase takes the
// place of a waiting one, so gems is paid and replaced is not. A list asked for after the purchase
// of gold also drops it: both lists are heard, but extra data 5 is never paid. Clear drops the
// purchase and its answer.
TEST_F(ServiceThreads, OnlyTheNamedItemIsPaidForAndOnlyOnce) {
    BootWith();
    Hear("shop.GetProductItemsInfo(['other', 'gold'], null); shop.Purchase('gold', '1')");
    Hear("shop.Purchase('replaced', '2'); shop.Purchase('gems', '3')");
    // This list arrives after gold and gems have been paid and must not pay them again.
    // PurchaseImmediate uses the price it is given and needs no list.
    Hear("shop.GetProductItemsInfo(['other'], []); shop.PurchaseImmediate('lives', 100, '4')");
    EXPECT_EQ(Hear("shop.Purchase('gold', '5'); shop.GetProductItemsInfo(['a'], ['b'])"), "gold,a+b");
    EXPECT_EQ(Hear("shop.Purchase('gold', '6'); shop.Clear()"), "");
    EXPECT_THAT(Payments(), ElementsAre("gold 499 1", "gems 499 3", "lives 100 4"));
}

// The script's handler throws in the middle of the payment's handling. The verification must still
// follow, and both result events, types 0 and 1, must still be written.
TEST_F(ServiceThreads, APaymentIsReportedWhateverItsHandlerDoes) {
    BootWith();
    Eval("shop.PaymentResultCallBack = () => { throw new Error('handler failed'); }");
    EXPECT_EQ(Hear("shop.PurchaseImmediate('gold', 100, 'x')"), "verified 0");
    std::vector<std::string> reports;
    for (const Json& report : m_journal.Events("Purchase_Result_2")) reports.emplace_back(report["type"].AsText());
    EXPECT_THAT(reports, ElementsAre("0", "1"));
}

// With the store's list refused the purchase ends in GET_FAILED. An immediate purchase gets past
// that, is paid with status 1, and then fails its verification with status 3. The ad that could
// not be loaded fails again when it is displayed, with a message of its own.
TEST_F(ServiceThreads, RefusalsReachTheScripts) {
    BootWith(R"({"refuse": ["store.products", "store.verification", "ads.load"]})");
    EXPECT_EQ(Hear("shop.Purchase('gold', '')"), "GET_FAILED");
    EXPECT_EQ(Hear("shop.PurchaseImmediate('gold', 1, '')"), "paid 1,verified 3");
    EXPECT_EQ(
        Hear(R"(for (const id of [60041, 60042]) client.Event.Subscribe(id, (_, e) => heard.push(e.Data.Error.Message));
                      ads.LoadAd(['a']); ads.DisplayAd('a'))"),
        "no fill,not loaded");
}

// Parameters may come as key and value pairs in one text, as a map or not at all, and the event is
// sent in each case. A script's own GameVersion is kept, but its DeviceId is replaced by the
// device's.
TEST_F(ServiceThreads, TheScriptsEventFormsGainTheCommonParameters) {
    BootWith();
    Eval(R"(bi.LogCustomEvent('e', 'e', 'a|1|GameVersion|mine|DeviceId|mine');
            bi.LogCustomEvent('e', 'e', 'a|1|odd');
            bi.LogCustomEvent('e', 'e', new Map([['a', null]]));
            bi.LogCustomEvent('e', 'e');)");
    // A repeated key is an error for the script and sends no event, so four events are expected
    // and not five. A text with an odd number of parts does send its event, but without any of its
    // own parameters.
    EXPECT_TRUE(ErrorOf([&] { Eval("bi.LogCustomEvent('e', 'e', 'a|1|a|2')"); }));
    const auto events = m_journal.Events("e");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[0].ToString(), StartsWith(R"({"a":"1","GameVersion":"mine","DeviceId":)"));
    EXPECT_EQ(events[0]["DeviceId"].AsText(), engine::Application::DeviceIdentifier());
    EXPECT_FALSE(events[1].Has("a"));
    EXPECT_THAT(events[2].ToString(), StartsWith(R"({"a":null,)"));

    Eval("bi.InitializeOnlimeTimeParams(null); bi.InitializeOnlimeTimeParams(new Map()); bi.TrackCCPA(true, 'k|v')");
    EXPECT_EQ(m_journal.ArgumentsOf("setOnlineTimeParams").size(), 1u);
    EXPECT_EQ(m_journal.Calls().back(), R"(trackccpa[true,"{\"k\":\"v\"}"])");
}

// The seven errors differ only in their last character and count as similar, so the run stops
// being reported after five. The warnings between them do not start a new run. The error from the
// other thread adds no report.
TEST_F(ServiceThreads, ARunOfSimilarErrorsIsReportedFiveTimes) {
    BootWith();
    const size_t before = m_journal.Events("ErrorMsg").size();
    const auto reports = [&] { return m_journal.Events("ErrorMsg").size() - before; };
    for (int i = 0; i < 7; ++i) {
        Log::Error("sixteen letters{}", i);
        Log::Warning("in between");
    }
    std::jthread([] { Log::Error("on another thread"); }).join();
    EXPECT_EQ(reports(), 5u);
    // An exception with the same words is reported, and so is the plain error after it, which
    // brings the count from 5 to 7.
    Log::Exception(Error("sixteen letters0"));
    Log::Error("sixteen letters0");
    EXPECT_EQ(reports(), 7u);
}

// A listener left on the log after the teardown would call into a service that is gone.
// Once, each further initialisation reported every error once more.
TEST_F(ServiceThreads, AnErrorIsReportedOnceHoweverOftenTheServiceStartsAndNotAfterItIsDestroyed) {
    BootWith();
    // The boot has started the service already, so this is a second start on the same instance.
    BIComponent::Instance().Initialize();
    const size_t before = m_journal.Events("ErrorMsg").size();
    Log::Error("once");
    EXPECT_EQ(m_journal.Events("ErrorMsg").size(), before + 1);
    BIComponent::Instance().Destroy();
    Log::Error("after the teardown");
    EXPECT_EQ(m_journal.Events("ErrorMsg").size(), before + 1);
}

// One event is checked for each kind of answer: the attribution passes through as it came, the
// refused upload gives 500, the refused device information gives null, and the purchase validation
// gives empty text.
TEST_F(ServiceThreads, TheDataSdksAnswersBecomeScriptEvents) {
    BootWith(
        R"({"attribution": {"attribution": {"campaign": "x_aeo"}}, "refuse": ["data.upload", "data.deviceInfo"]})");
    // The boot's own answers are let through first, so that the listeners added below hear only
    // what comes after them.
    Frames(4);
    std::vector<int> campaigns;
    BIComponent::OnReceivedUserCampaign.Add([&](int code) { campaigns.push_back(code); });
    const auto &attributions = Listen(62003), &uploads = Listen(62012), &devices = Listen(62011),
               &valid = Listen(62001);
    VekDAndroid::afValidateAndTrackInAppPurchase("key", "signature", "data", "1", "USD", std::nullopt);
    // The count is taken after the test's own handler was added, so a rise can come only from the
    // second initialisation.
    const size_t listeners = BIComponent::OnReceivedUserCampaign.Count();
    Hear("bi.Instance.Initialize(); bi.GetDeviceInfo()");
    EXPECT_THAT(attributions, ElementsAre(R"({"attribution":{"campaign":"x_aeo"}})"));
    EXPECT_THAT(campaigns, ElementsAre(UserCampaignType::CAMPAIGN_AEO));
    // The second initialisation adds no second campaign handler.
    EXPECT_EQ(BIComponent::OnReceivedUserCampaign.Count(), listeners);
    EXPECT_THAT(uploads, ElementsAre("500"));
    EXPECT_THAT(devices, ElementsAre("null"));
    EXPECT_THAT(valid, ElementsAre(""));
}

// An ad event carries the player's progress and a set of common parameters, and must be sent even
// when their sources are missing. Without the player the progress is blank and 14 common
// parameters remain of 27. Without the user the progress is blank too, even if the player is
// there, and no common parameters are left.
TEST_F(ServiceThreads, AdsAndAttributionGoOnWithoutTheUserOrThePlayer) {
    BootWith(R"({"attribution": {"attribution": {"campaign": "install"}}})");
    const Ref<net::UserComponent> user = core::BrannockGameClient::User;
    const Ref<progress::C_UserInfo> player = data::DataManager::CUserInfo;
    const struct {
        bool hasUser, hasPlayer;
        const char* progress;  // the level, the user level, the top level, coins, diamonds and stars
        size_t commonParams;
    } cases[] = {{true, true, R"("1","","1",500,0,0)", 27},
                 {true, false, R"("","","",0,0,0)", 14},
                 {false, true, R"("","","",0,0,0)", 0},
                 {false, false, R"("","","",0,0,0)", 0}};
    for (const auto& [hasUser, hasPlayer, progress, commonParams] : cases) {
        core::BrannockGameClient::User = hasUser ? user : nullptr;
        data::DataManager::CUserInfo = hasPlayer ? player : nullptr;
        Eval("bi.TrackAd('show', 'reward', null, 'ad', null, 'p')");
        // Entries 6 to 11 are the progress values in the order given above, and entry 12 is the
        // common parameters as a JSON text, which has to be parsed before it can be counted.
        const std::vector<Json> sent = m_journal.ArgumentsOf("trackAd").back().Items();
        ASSERT_EQ(sent.size(), 13u);
        std::vector<std::string> shown;
        for (size_t i = 6; i < 12; ++i) shown.push_back(sent[i].ToString());
        EXPECT_EQ(Join(shown, ","), progress) << hasUser << hasPlayer;
        EXPECT_EQ(Json::Parse(sent[12].AsText()).Members().size(), commonParams) << hasUser << hasPlayer;
    }

    // Both are static and were left empty by the last case, so they are put back before anything
    // else uses them.
    core::BrannockGameClient::User = user;
    data::DataManager::CUserInfo = player;

    // Without the player's progress the campaign still reaches the scripts and the user component.
    data::DataManager::CUserInfo = nullptr;
    std::vector<int> campaigns;
    BIComponent::OnReceivedUserCampaign.Add([&](int code) { campaigns.push_back(code); });
    const auto& attributions = Listen(62003);
    Hear("bi.Instance.Initialize()");
    EXPECT_THAT(attributions, ElementsAre(R"({"attribution":{"campaign":"install"}})"));
    EXPECT_THAT(campaigns, ElementsAre(UserCampaignType::CAMPAIGN_INSTALL));
    data::DataManager::CUserInfo = player;
}

// Text that is no JSON object gives 0. The status Organic gives 1 and outweighs the campaign's
// name, but it has to be written with its capital: in lower case it falls through to 4. Among the
// words in a name, roas comes before aeo and aeo before install, so "install aeo" gives 3. A
// campaign that is no text gives 1.
TEST(UserCampaign, FollowsTheAttribution) {
    const std::pair<const char*, int> cases[] = {
        {"{oops", 0},
        {"[]", 0},
        {R"({"attribution": {"af_status": "Organic", "campaign": "roas"}})", 1},
        {R"({"attribution": {"af_status": "organic"}})", 4},
        {R"({"attribution": {"campaign": "aeo roas"}})", 4},
        {R"({"attribution": {"campaign": "install aeo"}})", 3},
        {R"({"attribution": {"campaign": "an_install"}})", 2},
        {R"({"attribution": {"campaign": 7}})", 1}};
    for (const auto& [text, code] : cases) EXPECT_EQ(ParseUserCampaign(text), code) << text;
}

// The configured key is matched with its case. Level becomes fb, while LEVEL does not match and is
// merely put in lower case. Without that the two would not be told apart.
TEST_F(ServiceThreads, SpecialEventsRenameTheirParameters) {
    m_resources.Write("Settings/SpecialEventConfig.json",
                      R"({"specialParams": [{"key": "Level", "facebookParam": "fb"}]})");
    BootWith();
    const auto params = SpecialEvent().Log({{"Level", "1"}, {"LEVEL", "2"}});
    EXPECT_EQ(SpecialEvent::dicLog(params.facebook), R"({"fb":"1","level":"2"})");
}

// The first notification is due after 12 seconds, but with the player present it is cancelled
// between 1.5 and 2.5 seconds after it was set.
TEST_F(ServiceThreads, ANotificationShowsOnlyWhileThePlayerIsAway) {
    BootWith();
    Eval("native.TSLocalNotificationExtension.SendRepeatsNotification('t', 'b', 12, 60)");
    Frames(1, 1.5);
    EXPECT_THAT(m_journal.ArgumentsOf("Cancel"), IsEmpty());
    Frames(1, 1);
    EXPECT_EQ(m_journal.ArgumentsOf("Cancel").size(), 1u);

    // This one falls due during the pause, as 13 seconds pass in it. It is received once and the
    // number of cancellations stays at one.
    Eval("native.TSLocalNotificationExtension.SendNotification('t', 'b', 12)");
    engine::Application::SetPaused(true);
    Frames(13, 1);
    engine::Application::SetPaused(false);
    Frames();
    EXPECT_EQ(m_journal.ArgumentsOf("Cancel").size(), 1u);
    EXPECT_EQ(m_log.Count("Notification received : 2"), 1);
}

// The device's event outlives the component, which must not be called once it is gone.
TEST_F(ServiceThreads, ADestroyedNotificationComponentHearsNothing) {
    BootWith();
    Eval("native.TSLocalNotificationExtension.SendNotification('t', 'b', 2)");
    // The component goes at once, before the notification's two seconds are over. The three
    // seconds that follow then let it fall due with nobody there to log it.
    engine::DestroyImmediate(core::BrannockGameClient::NewLocalNotification);
    Frames(3, 1);
    EXPECT_EQ(m_log.Count("Notification received"), 0);
}

// The first message has just a title and the second carries data; it is the second that makes
// GetLastNotification answer 1. The log notes that two tokens were sent on, but their text must
// not be in it.
TEST_F(ServiceThreads, ADataPushCountsAsTheOpenerAndTokensStayOutOfTheLog) {
    BootWith(R"({"pushTokens": ["later-push-token"], "pushMessages": [{"title": "t"}, {"data": {"k": "v"}}]})");
    Frames(5);
    EXPECT_EQ(Eval("native.TSLocalNotificationExtension.GetLastNotification()"), "1");
    EXPECT_EQ(m_log.Count("SendCSWsFirebaseToken Token: "), 2);
    EXPECT_EQ(m_log.Count("push-token"), 0);
}

// The soft haptic is asked for while the switch is off and must not be made up for later, so Play
// has the rigid one as its single entry.
TEST_F(ServiceThreads, HapticsFollowTheSwitch) {
    BootWith();
    core::BrannockGameClient::Haptics->SetHapticsActive(false);
    Eval("native.TSHapticsExtension.TriggerSoft()");
    core::BrannockGameClient::Haptics->SetHapticsActive(true);
    Eval("native.TSHapticsExtension.TriggerRigid(); native.TSHapticsExtension.ContinuousHaptic(0, 2, 1)");
    ASSERT_EQ(m_journal.ArgumentsOf("Play").size(), 1u);
    EXPECT_EQ(m_journal.ArgumentsOf("Play")[0].ToString(), "[7,false,false,-1]");
    // Values outside the range are brought back into it: the intensity 0 is raised to 1/255 and
    // the sharpness 2 is lowered to 1.
    const auto given = m_journal.ArgumentsOf("PlayContinuous").at(0).Items();
    EXPECT_NEAR(given[0].AsReal(), 1.0 / 255, 1e-6);
    EXPECT_EQ(given[1].AsReal(), 1);
}

// Two logins are under way and the second callback has replaced the first. Both answers go to it,
// so true is heard twice and "replaced" never.
TEST_F(ServiceThreads, FacebookSignsInAndShares) {
    BootWith();
    EXPECT_EQ(Hear(R"(var facebook = native.FaceBookSdkTools, link = 'http://127.0.0.1/a b';
                      facebook.Login(() => heard.push('replaced'));
                      facebook.Login((isIn, result) => heard.push(isIn), null);
                      facebook.FeedShare('to', link, 'n', 'c', 'd', link, 'm', id => heard.push(id), null);)"),
              "true,true,sandbox-post");
    // A link that is no URI is refused with an error to the script. In the share above, the blank
    // in the link was encoded as %20 and the recipient was sent as empty text.
    EXPECT_TRUE(ErrorOf([&] { Eval("facebook.FBShareLink('no uri', '', '', link, null, null)"); }));
    EXPECT_EQ(m_journal.ArgumentsOf("LogIn")[0].ToString(), R"([["public_profile","email"]])");
    EXPECT_THAT(m_journal.ArgumentsOf("FeedShare").at(0).ToString(), StartsWith(R"(["","http://127.0.0.1/a%20b",)"));

    for (const bool isPaused : {true, false}) engine::Application::SetPaused(isPaused);
    EXPECT_EQ(m_journal.ArgumentsOf("LogAppEvent").size(), 2u);
}

// The first sign-in is answered before the device's Apple service is taken away. A component added
// after that can't sign in, but still has to answer, with false and an empty user, so that its
// caller is not left waiting. UnLoginApple's callback is not called here.
TEST_F(ServiceThreads, AnImpossibleAppleSignInAnswersFalse) {
    BootWith();
    std::vector<std::string> answers;
    const auto record = [&](bool result, const std::string&, const std::string& user, const std::string&) {
        answers.push_back(ToText(result) + " " + user);
    };
    AppleSDKTools::Instance()->LoginApple(record);
    Frames();
    engine::Device().appleSignIn = nullptr;
    engine::SceneObject::Create("without Apple")->AddComponent<AppleSDKTools>()->LoginApple(record);
    AppleSDKTools::Instance()->UnLoginApple([&](bool) { answers.push_back("unbound"); });
    Frames();
    EXPECT_THAT(answers, ElementsAre("True sandbox-apple-user", "False "));
}

TEST_F(ServiceThreads, AnAppleAnswerWithoutACredentialAnswersFalse) {
    // The sign-in itself goes through, but its answer holds no credential. The caller gets false,
    // and gets it on a later frame and not from within LoginApple.
    BootWith(R"({"refuse": ["apple.credential"]})");
    std::vector<std::string> answers;
    AppleSDKTools::Instance()->LoginApple([&](bool result, const std::string&, const std::string&, const std::string&) {
        answers.push_back(ToText(result));
    });
    EXPECT_THAT(answers, IsEmpty());
    Frames();
    EXPECT_THAT(answers, ElementsAre("False"));
}

// The components outlive neither the scene nor the run, and what a kept callback holds would otherwise stay for good.
TEST_F(ServiceThreads, SignInCallbacksAreLetGoWithTheirComponents) {
    BootWith();
    // The object serves as a probe: each callback holds a reference to it, so the count tells
    // whether a callback is still stored. Both are still held after the frame that lets their
    // answers in, and are let go when the components are destroyed.
    const auto captured = MakeRef<Object>();
    FaceBookSdkTools::Init();
    FaceBookSdkTools::Login([captured](bool, const engine::FacebookLoginResult&) {});
    AppleSDKTools::Instance()->LoginApple(
        [captured](bool, const std::string&, const std::string&, const std::string&) {});
    Frames();
    EXPECT_FALSE(captured.IsOnlyReference());

    engine::Destroy(engine::Scenes::Find("FaceBookSdk"));
    engine::Destroy(Ref<engine::SceneObject>(AppleSDKTools::Instance()->GetSceneObject()));
    Frames();
    EXPECT_TRUE(captured.IsOnlyReference());
}

TEST_F(ServiceThreads, ARefusedAppleTokenRequestAnswersFalse) {
    BootWith();
    // An optional tells no answer yet from the answer false. The address points at a local port
    // that is expected to refuse the connection, so the request fails without leaving the machine.
    std::optional<bool> answer;
    AppleSDKTools::Instance()->tokenUrl = "http://127.0.0.1:1/token";
    AppleSDKTools::Instance()->SendTokenPost("id", "a&secret", [&](bool granted) { answer = granted; });
    ASSERT_TRUE(RunUntil([&] { return answer.has_value(); }));
    EXPECT_FALSE(*answer);
}

// The first request comes before the help desk has initialised. It opens nothing at once but is
// remembered, and with the later one it makes the two openings counted at the end. While the desk
// is switched off its scene object can't be found.
TEST_F(ServiceThreads, TheHelpDeskOpensOnceItHasInitialised) {
    BootWith();
    Eval("var desk = native.ZendeskComponent.Instance; desk.SetZendeskActive(true)");
    EXPECT_THAT(m_journal.ArgumentsOf("OpenHelpCenter"), IsEmpty());
    Frames(2);
    Eval("desk.SetZendeskActive(false)");
    EXPECT_FALSE(engine::Scenes::Find("HelpDesk"));
    Eval("desk.SetZendeskActive(true)");
    EXPECT_EQ(m_journal.ArgumentsOf("OpenHelpCenter").size(), 2u);

    const auto mail = engine::SceneObject::Create("Mail")->AddComponent<OpenEmail>();
    mail->email = "help@localhost";
    mail->Open();
    EXPECT_THAT(m_journal.Calls("system"), ElementsAre(R"(OpenUrl["mailto:help@localhost?subject=UID:0"])"));
}

// The cases lie on both sides of each bound. Fewer than 4 cores, 1024 or less of graphics memory,
// or 3000 of system memory gives Low, however good the rest is. High needs at least 2048 of
// graphics memory and more than 7000 of system memory, so 2047 with 9000 is Middle.
TEST_F(ServiceThreads, DevicesAreRatedByCoresAndMemory) {
    using enum EmQualityLevel;
    const struct {
        int cores, graphics, system;
        EmQualityLevel level;
    } cases[] = {{3, 4096, 9000, Low}, {4, 2048, 7001, High},   {4, 2048, 7000, Middle}, {4, 2048, 3000, Low},
                 {4, 1024, 9000, Low}, {4, 1025, 3001, Middle}, {4, 2047, 9000, Middle}};
    for (const auto& [cores, graphics, system, level] : cases) {
        engine::Device().hardware = {.cores = cores, .systemMemory = system, .graphicsMemory = graphics};
        EXPECT_EQ(PerformanceQualityAdaptor::GetDevicePerformanceLevel(), level) << graphics << " " << system;
    }
}

// Half of 1080 by 2341 is 540 by 1170.5, which rounds up to 1171, and a factor of 0 changes
// nothing. The low level then takes 80 percent of the first size, 864 by 1873. Taken from the
// halved size the width would be 432, and the picture would shrink with each change. The
// percentage is also kept in the preferences.
TEST_F(ServiceThreads, ResolutionsAreTakenFromTheFirstSize) {
    const auto size = [] { return std::pair(engine::Screen::Width(), engine::Screen::Height()); };
    const TestTables tables(R"({"ConstBrannockSystemConfig": [{"Resolution_Low": 80}]})");
    PerformanceQualityAdaptor& adaptor = PerformanceQualityAdaptor::Instance();
    engine::Screen::SetSize(1080, 2341);
    adaptor.ChangeResolution(0.5f);
    adaptor.ChangeResolution(0);
    EXPECT_EQ(size(), std::pair(540, 1171));
    adaptor.SetQualityLevel(EmQualityLevel::Low);
    EXPECT_EQ(size(), std::pair(864, 1873));
    EXPECT_EQ(engine::Prefs::GetInt("USE_RESOLUTION_PERCENT"), 80);
}

}  // namespace
}  // namespace brannock::platform
