/*
 * Drives the payment, data, ads and loom bridges over the sandbox and checks what comes out on
 * both sides. Calls towards Java are read back from the journal, refusals and printed parameters
 * from the log, and answers from Java through static action slots that a test fills with its own
 * lambda. Tests that need Java call Install before the bridge, and write a bridge's settings
 * before its init. Answers and posted work are mostly queued, so a test steps frames between
 * causing something and looking for it. The loom tests need no Java and look at the order of work,
 * the replacement of the dispatcher and the wait at shutdown.
 */
#include <thread>

#include "app/options.h"
#include "engine/application.h"
#include "engine/assets/assets.h"
#include "engine/frame.h"
#include "platform/ads/ads_sdk.h"
#include "platform/ads/ads_settings.h"
#include "platform/datasdk/data_sdk.h"
#include "platform/datasdk/demo_gui.h"
#include "platform/payment/ios_records.h"
#include "platform/payment/payment_sdk.h"
#include "platform/pluginruntime/loom_util.h"
#include "sandbox_test.h"
#include "support/touch.h"

namespace brannock::platform {
namespace {

using engine::JavaObject;

// The sandbox answers from a thread of its own.
class SdkThreads : public SandboxTest {
protected:
    // The sample's folder is added before the load, so that the scene's path can be found in it.
    // The frame afterwards gives the scene's components their start before a test presses
    // anything. Tests install the sandbox first, because the demos call the SDKs.
    void OpenDemo(const std::string& name) {
        engine::Assets::AddFolder(app::BuiltSample());
        engine::Scenes::Load("Assets/Brannock/Scenes/SdkDemos/" + name + ".scene");
        Frames();
    }

    // Find's result is dereferenced without a check, so the button has to exist in the scene that
    // OpenDemo loaded.
    void Press(const char* button) {
        Tap(*engine::Scenes::Find(button));
        Frames();
    }

    // Gives the listener that init hands to Java, so that a test can call it as the SDK would,
    // from a thread and at a moment of its choice. Intercept has to come before init: init is what
    // passes the listener, and an interception put in later would leave m_intercepted empty when
    // its first element is read.
    Ref<JavaObject> StartAds() {
        Install();
        Intercept("com.quorra.www.logical.QUORRASDKLogical", "setEngineQuaListener");
        QUORRA::init("app", false);
        return m_intercepted[0].AsObject();
    }
};

// The position names the sending thread and the bid counts that thread's calls. The fourth call of
// thread 2 sends position 2 and bid 3, and next[2] must be 3 when it is heard. A lost, doubled or
// overtaken call breaks that match. The order between different threads is left open.
TEST_F(SdkThreads, CallbacksFromFourThreadsArriveOnceEachOnTheMainThread) {
    constexpr int kThreads = 4, kEach = 250;
    const Ref<JavaObject> listener = StartAds();
    std::vector<int> next(kThreads);
    int heard = 0;
    // next and heard are plain values without a lock, which holds only because the handler runs on
    // the main thread. The thread's id is taken here, on the main thread, when the lambda is made.
    const auto onClosed = [&, mainThread = std::this_thread::get_id()](const Ref<QuaAd>& ad) {
        EXPECT_EQ(std::this_thread::get_id(), mainThread);
        EXPECT_EQ(Parse<int>(ad->bid), next[Parse<int>(ad->positionId)]++);
        ++heard;
    };
    QUORRA::onAdClosedAction = onClosed;
    std::vector<std::jthread> threads;
    for (int thread = 0; thread < kThreads; ++thread) {
        // The thread number is captured by value, since the loop variable changes while the
        // threads run. The vector of jthreads is declared after next and heard, so its threads are
        // joined before those go.
        threads.emplace_back([&, thread] {
            for (int i = 0; i < kEach; ++i) {
                listener->Call("onAdClosed", {fmt::format(R"({{"positionId":"{}","bid":"{}"}})", thread, i)});
            }
        });
    }
    // The slot is set anew at each frame while the threads read it.
    EXPECT_TRUE(RunUntil([&] {
        QUORRA::onAdClosedAction = onClosed;
        return heard == kThreads * kEach;
    }));
    // Two more frames give a doubled delivery the chance to push the count above 1000.
    Frames(2);
    EXPECT_EQ(heard, kThreads * kEach);
}

// An answer depends on the slot twice. The first close finds no handler and is dropped, although
// one is set before the next frame. The last close is queued while there is a handler, but is not
// heard because the slot is empty again when the queue is drained.
TEST_F(SdkThreads, TheDrainOutlivesBadJsonAndFailingActions) {
    const Ref<JavaObject> listener = StartAds();
    const auto close = [&](const std::string& json) { listener->Call("onAdClosed", {json}); };
    close(R"({"bid":"before there is a handler"})");
    std::vector<std::string> heard;
    QUORRA::onAdClosedAction = [&](const Ref<QuaAd>& ad) {
        heard.push_back(ad->bid);
        if (ad->bid == "fails") throw Error("the handler failed");
        if (ad->bid == "calls") close(R"({"bid":"from inside"})");
    };
    // The unreadable text yields no ad and does not stop what follows it. The empty text does
    // yield one, with an empty bid, which is the third entry expected below.
    for (const char* json : {R"({"bid":"fails"})", "{oops", R"({"bid":"calls"})", ""}) close(json);
    EXPECT_THAT(heard, IsEmpty());
    Frames();
    // The close made inside the handler is heard in the same Frames call, behind all that was
    // queued before it. So a handler may call back into the listener while the queue is being
    // drained.
    EXPECT_THAT(heard, ElementsAre("fails", "calls", "", "from inside"));
    EXPECT_EQ(m_log.Count("the handler failed"), 1);

    close("{}");
    QUORRA::onAdClosedAction = nullptr;
    Frames(2);
    EXPECT_EQ(heard.size(), 4u);

    std::string time;
    // A queued action is given the time as text when it runs, so it matches the engine's time
    // after the frame.
    QUORRA::actionlist().Add(ActionList::Queued([&](const std::string& now) { time = now; }));
    Frames();
    EXPECT_EQ(time, ToText(engine::Time::Now()));
}

// Nothing is installed or initialised here, so the getter alone has to make the scene object,
// under the facade's own name. A second call must give the same address.
TEST_F(SdkThreads, EachFacadeIsMadeOnceByItsGetterBeforeAnyInit) {
    const std::pair<std::string, engine::Behaviour& (*)()> facades[] = {
        {"VekPSDK", &VekPSDK::getInstance}, {"VekDSdk", &VekDSdk::getInstance}, {"QUORRA", &QUORRA::getInstance}};
    for (const auto& [name, getInstance] : facades) {
        engine::Behaviour& facade = getInstance();
        EXPECT_EQ(&getInstance(), &facade) << name;
        EXPECT_EQ(engine::Scenes::Find(name).Get(), &facade.GetSceneObject()) << name;
    }
}

// Without a facade on it, nothing would drain the answers queued for it.
TEST_F(SdkThreads, AnObjectOfTheFacadesNameThatIsThereGetsTheFacade) {
    // The object is made before StartAds so that the name is already taken when init runs. The
    // last check shows that the name still leads to this object and not to a second one.
    const Ref<engine::SceneObject> placed = engine::SceneObject::Create("QUORRA");
    const Ref<JavaObject> listener = StartAds();
    int heard = 0;
    QUORRA::onAdClosedAction = [&](const Ref<QuaAd>&) { ++heard; };
    listener->Call("onAdClosed", {R"({"bid":"1"})"});
    Frames();
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(engine::Scenes::Find("QUORRA"), placed);
}

// Type 2 gives a button ad with its own field, and type 5 a record that ends in nativeAd. No frame
// is stepped before the ad is read: unlike onAdClosed, onAdLoaded has to reach its handler within
// the call.
TEST_F(SdkThreads, AnAdsTypePicksItsRecord) {
    const Ref<JavaObject> listener = StartAds();
    Ref<QuaAd> ad;
    QUORRA::onAdLoadedAction = [&](const Ref<QuaAd>& loaded) { ad = loaded; };
    listener->Call("onAdLoaded", {R"({"adType":"2","buttonImageUrl":"u","error":{"code":"7"}})"});
    EXPECT_EQ(ad.As<QuaButtonAd>()->buttonImageUrl, "u");
    EXPECT_EQ(ad->error->code, "7");
    // This text has no error in it, yet the record writes one with an empty code and message.
    listener->Call("onAdLoaded", {R"({"adType":"5","nativeAd":"n"})"});
    EXPECT_THAT(ad->ToString(), testing::EndsWith(R"("error":{"code":"","message":""},"nativeAd":"n"})"));
}

// The first init is refused, so displayAd and fetchAdEcpm log that the SDK is not there, and the
// price falls back to 0. The banner calls go on regardless: loadBanner is the first entry in the
// journal, ahead of the init, and displayBanner gets as far as checking its position, where 2 is
// no valid value.
TEST_F(SdkThreads, OnlyBannersPassTheAdsInitGuard) {
    Install();
    QUORRA::init("an id", false);
    EXPECT_EQ(m_log.Count("Invalid parameters"), 1);
    QUORRA::displayAd("a");
    EXPECT_EQ(QUORRA::fetchAdEcpm("a"), "0");
    EXPECT_EQ(m_log.Count("QUORRA: SDK not init ."), 2);
    QUORRA::loadBanner("b", BannerPosition::BannerPositionTop);
    EXPECT_EQ(MessageOf([] { QUORRA::displayBanner("b", BannerPosition{2}); }), "banner position is invalid");

    // The blanks around this id are accepted and reach Java unchanged. The empty ad id sends
    // nothing, so the journal has a single loadAd, whose list arrives as separate arguments.
    QUORRA::init(" id ", true);
    QUORRA::loadAd("");
    QUORRA::loadAd(std::vector<std::string>{"a", "b"});
    engine::Application::Shutdown();
    EXPECT_THAT(m_journal.Calls(), ElementsAre(R"(loadBanner["b","TOP",""])", R"(setEngineSDKVer["4.6.0"])", testing::_,
                                               R"(init["<android.app.Activity>"," id ",true])",
                                               R"(setEngineQuaListener["<com.quorra.www.engine.EngineQuaListener>"])",
                                               R"(loadAd["a","b"])", "destroy[]"));
}

// A refused method and an unknown class both surface as an error in the calling code, whose
// message names the Java exception.
TEST_F(SdkThreads, WhatJavaThrowsReachesTheCaller) {
    Install(R"({"refuse": ["com.quorra.www.QUORRA.hideBanner"]})");
    EXPECT_THAT(MessageOf([] { QUORRA::hideBanner("b"); }), testing::HasSubstr("RuntimeException"));
    EXPECT_THAT(MessageOf([] { engine::Java::Class("no.Such"); }), testing::HasSubstr("ClassNotFound"));
}

// Without a settings file init is refused, and the call after it finds no SDK, so nothing reaches
// Java. Once the file is there, init can be called again without any reset.
TEST_F(SdkThreads, PaymentStartsFromItsSettingsAndKeepsItsFirstObject) {
    Install();
    VekPSDK::setPrintLog(true);
    VekPSDK::init("user", false);
    VekPSDK::finishProductItem("gold", true);
    EXPECT_EQ(m_log.Count("[VekP]: Invalid parameters") + m_log.Count("[VekP]: VekPSDK: SDK not init ."), 2);
    EXPECT_THAT(m_journal.Calls(), IsEmpty());

    m_resources.Write("Settings/VekPSetting.json",
                      R"({"appIdAndroid": "7", "payPlatform": "huawei", "huaweiPublicKey": "secret"})");
    VekPSDK::init("user", false);
    VekPSDK::init("user", false);
    // Both inits are sent to Java, but the SDK's object is fetched once and used for both. The
    // journal shows the public key as ***.
    EXPECT_EQ(m_journal.ArgumentsOf("init").size(), 2u);
    EXPECT_THAT(m_journal.Calls()[1],
                testing::StartsWith(R"(init["<android.app.Activity>","huawei","7","***","user",false,)"));
    EXPECT_EQ(m_journal.ArgumentsOf("getSDKApi").size(), 1u);

    // The log masks the user id, so the plain id must appear nowhere in it.
    VekPSDK::updateUser("guest-7");
    EXPECT_EQ(m_log.Count("guest-7"), 0);
    EXPECT_EQ(m_log.Count("[VekP]: userId=***"), 1);
}

// The empty text is a present parameter: a store that needs no key starts without one.
TEST_F(SdkThreads, PaymentStartsWithTheEmptyKeyOfAStoreWithoutOne) {
    // The settings name a store but no key at all. Unlike a missing file, that does not hold up
    // the init.
    Install();
    m_resources.Write("Settings/VekPSetting.json", R"({"appIdAndroid": "7", "payPlatform": "amazon"})");
    VekPSDK::init("user", false);
    EXPECT_EQ(m_log.Count("Invalid parameters"), 0);
    EXPECT_EQ(m_journal.ArgumentsOf("init").size(), 1u);
}

// A product type is sent as its number in text: subscription becomes 4 and renewalSubscription 2,
// while a type given as text goes through as it is. The payment made before init is logged with
// its parameters but never sent, so the journal holds three payments and not four.
TEST_F(SdkThreads, PaymentsSendTheirItemTypeAsText) {
    Install();
    VekPSDK::setPrintLog(true);
    VekPSDK::pay("early", "1", 99, "");
    EXPECT_EQ(m_log.Count("[VekP]: pay . >>>>> || itemId=early || itemType=1 || usdBasePrice=99 || extData="), 1);
    EXPECT_EQ(m_log.Count("[VekP]: VekPSDK: SDK not init ."), 1);

    m_resources.Write("Settings/VekPSetting.json", R"({"appIdAndroid": "7", "googlePublicKey": "key"})");
    VekPSDK::init("user", false);
    VekPSDK::pay(PayProduct{.type = ProductType::subscription, .ID = "a", .price = 99});
    VekPSDK::pay("b", ProductType::renewalSubscription, 1, "x");
    VekPSDK::pay("c", "3", 1, "x");
    std::vector<std::string> types;
    for (const Json& call : m_journal.ArgumentsOf("pay")) {
        types.push_back(fmt::format("{}{}", call.Items()[1].AsText(), call.Items()[2].AsText()));
    }
    EXPECT_THAT(types, ElementsAre("a4", "b2", "c3"));
}

// Keys and values are paired by position, and a key without a value is left out, so c disappears.
// A repeated key is an error instead of replacing the first. Empty text reads as an empty list or
// dictionary.
TEST(PaymentRecords, ReadTheirWrappedForms) {
    const auto products = Serialization::ToDictionary(R"({"keys":["a","b","c"],"values":[{"price":"1.5"},{"x":1}]})");
    EXPECT_THAT(products.Keys(), ElementsAre("a", "b"));
    EXPECT_EQ(products.At("a")->price, "1.5");
    EXPECT_EQ(ErrorOf([] { Serialization::ToDictionary(R"({"keys":["a","a"],"values":[{},{}]})"); }),
              ErrorKind::DuplicateKey);
    EXPECT_THAT(Serialization::ToList<Ref<SubsOrder>>(""), IsEmpty());
    EXPECT_THAT(Serialization::ToDictionary("").Keys(), IsEmpty());

    // The conversion changes types on the way: a price that is no number becomes 0, the expiry
    // time 9 becomes text, and a true flag becomes the text 1.
    const auto result =
        VekPPayResultIOSBean::convertPaymentResult({{.price = "x", .expiryTime = 9, .isTrialPeriod = true}});
    EXPECT_EQ(std::tuple(result->price, result->expiryTime, result->isTrialPeriod), std::tuple(0, "9", "1"));
}

// Java's purchase call takes two flags in the other order. The facade is given true, false, false
// and Java receives false, true, false, while the log names the first flag isTest. Swapping them
// back would report test purchases as real ones.
TEST_F(SdkThreads, DataEventsReachJavaInItsOrder) {
    Install();
    const auto validate = [] { VekDAndroid::afValidateAndTrackInAppPurchase("k", "s", "d", "1", "USD", std::nullopt); };
    // Only an init or a call that fetches it makes the SDK's object.
    EXPECT_EQ(ErrorOf(validate), ErrorKind::NullReference);
    // Before init these calls must not fail. Of the three, setOnlineTimeParams alone gets through
    // to Java: it fetches the object itself, which is why getInstance and it stand first in the
    // journal.
    VekDSdk::sendNewUserEvent(EventParams());
    VekDSdk::setTags({});
    VekDSdk::setOnlineTimeParams(EventParams{{"é", std::nullopt}});
    EXPECT_THAT(m_log.Lines(), ElementsAre("sendNewUserEvent . >>>>> || customParams={}", "VekDSdk: SDK not init .",
                                           R"(onlineTimeParams . >>>>>onlineTimeParams={"\u00E9":null})"));

    // The digest's name is put in lower case, but its trailing blank stays. The missing item name
    // reaches Java as null and prints as nothing, whereas the missing last parameter reaches Java
    // as empty text.
    VekDSdk::init("id", "key", "MD5 ");
    VekDSdk::logEventPurchase("c", "i", std::nullopt, 1, 2, "USD", true, false, false, std::nullopt);
    VekDSdk::setTags({"a", "b"});
    validate();
    EXPECT_THAT(m_journal.Calls("vekdsdk"),
                ElementsAre("getInstance[]", testing::StartsWith("setOnlineTimeParams"), R"(setEngineSDKVer["4.0.7"])",
                            testing::_, R"(init["<android.app.Activity>","id","***","md5 ",false])",
                            R"(logEventPurchase["c","i",null,1,2,"USD",false,true,false,""])", R"(setTags[["a","b"]])",
                            R"(afValidateAndTrackInAppPurchase["***","***","d","1","USD","",)"
                            R"("<com.vekdsdk.www.api.AFPurchaseValidatorListener>"])"));
    EXPECT_EQ(m_log.Count("itemName= || usdPrice=1 || price=2 || currency=USD || isTest=True || isTrial=False"), 1);
}

// Control characters and the byte 7F become four-digit escapes, while the quote and the backslash
// keep their short ones. The two UTF-8 bytes C3 A9 are one character and give the single escape
// 00E9.
TEST(DataSdk, WritesCustomParametersInPrintableAscii) {
    EXPECT_EQ(VekDSdk::dic2json(EventParams{{"msg", "a\nb\t\"\\\x7f\xc3\xa9"}, {"none", std::nullopt}}),
              R"({"msg":"a\u000Ab\u0009\"\\\u007F\u00E9","none":null})");
}

// Some controls in a row have no press action, hence CallIfSet. The box is set to false, true and
// true, yet Java hears of it once, so not every assignment is sent.
TEST_F(SdkThreads, EveryButtonOfTheDataPanelWorks) {
    Install();
    OpenDemo("DataDemo");
    const auto panel = engine::Panel::FindShown(DemoGui::kPanelTitle);
    for (const auto& row : panel->Groups()[0].rows) {
        for (const auto& control : row) control.press.CallIfSet();
    }
    for (const bool isAgreed : {false, true, true}) panel->Set("agree private policy", Value::Bool(isAgreed));
    Frames();
    EXPECT_EQ(m_journal.ArgumentsOf("setUserIsAgreePrivacyPolicy").size(), 1u);
    EXPECT_EQ(m_journal.ArgumentsOf("setOnlineTimeParams")[1].Items()[1].AsText(),
              R"({"level":"2","level22":"startlevel"})");
    EXPECT_EQ(m_journal.ArgumentsOf("trackLevel")[0].Items()[9].AsText(), "10");
    EXPECT_EQ(m_log.Count("deviceInfoJson={") + m_log.Count("HTTP SUCCESS.") + m_log.Count(" || attr={"), 3);

    // Switching the demo's object off must also take its panel off the screen.
    engine::Scenes::Find("DataDemo")->SetActive(false);
    EXPECT_THAT(engine::Panel::Shown(), IsEmpty());
}

// BuyProduct does send a payment, which is why the one made below is at index 1, but nothing has
// been finished by then. The later payment is a subscription and goes out as type 4.
TEST_F(SdkThreads, ThePaymentDemoFinishesWhatSucceeds) {
    Install();
    OpenDemo("PaymentDemo");
    Press("GetProducts");
    Press("BuyProduct");
    EXPECT_EQ(m_log.Count("没有获取到商品信息列表"), 2);
    EXPECT_THAT(m_journal.ArgumentsOf("finishProduct"), IsEmpty());

    VekPSDK::pay({ProductType::subscription, "gold", 99, ""});
    Frames();
    EXPECT_EQ(m_journal.ArgumentsOf("pay")[1].Items()[2].AsText(), "4");
    EXPECT_EQ(m_journal.ArgumentsOf("finishProduct").size(), 2u);
}

// The first press finds nothing loaded and loads instead of showing. The second shows the ad
// through to its closing, and an interstitial earns no reward.
TEST_F(SdkThreads, TheAdsDemoLoadsBeforeItShows) {
    Install(R"({"adTypes": {"interstitial": "0"}})");
    OpenDemo("AdsDemo");
    Press("ShowInterstitial");
    EXPECT_EQ(std::pair(m_log.Count("onAdLoaded>>>"), m_log.Count("onAdDisplayed>>>")), std::pair(1, 0));
    Press("ShowInterstitial");
    Press("GetInfo");
    EXPECT_EQ(std::pair(m_log.Count("onAdClosed>>>"), m_log.Count("onUserEarnedReward>>>")), std::pair(1, 0));
    EXPECT_EQ(m_log.Count("用户同意出售隐私"), 2);
}

// The plist holds a key, an identifier in mixed case and an empty string. Only the identifier is
// taken, in lower case. The set is shared by the three calls, so each adds to what the others
// found.
TEST_F(SdkThreads, SkAdNetworkIdentifiersAreCollectedInLowerCase) {
    m_resources.Write("Assets/QUORRA/Configs/iOS/Chartboostskadnetworks.plist.xml",
                      "<plist><array><dict><key>K</key><string>AB.net</string><string/></dict></array></plist>");
    std::set<std::string> found;
    for (const int platform : {5, 0, 14}) {
        QUADealSKAdNetworkUtils::loadSKAdNetWorkFormXml(found, SKAdNetWorkPlatform{platform});
    }
    EXPECT_THAT(found, ElementsAre("ab.net"));
    EXPECT_EQ(m_log.Count("[QUA AD]"), 2);
}

// Reading the expected text: m and t run at once, as their caller is already on the main thread.
// The worker's w waits for the first frame. The frame queue gives one action a frame, so 1 runs in
// the first and 2 in the second. The third frame has nothing, and d comes in the fourth, when its
// four steps have passed.
TEST_F(SdkThreads, TheLoomRunsEachKindOfWorkInItsFrame) {
    std::string order;
    const auto add = [&](char letter) { return [&order, letter] { order += letter; }; };
    LoomUtil::QueueOnMainThread(add('d'), 4 * kStep);
    LoomUtil::AddFrameQueue(add('1'));
    LoomUtil::AddFrameQueue(add('2'));
    std::jthread([&] { LoomUtil::QueueOnMainThread(add('w')); }).join();
    LoomUtil::QueueOnMainThread(add('m'));
    auto task = LoomUtil::RunUITask(add('t'));
    for (int frame = 0; frame < 5; ++frame) {
        order += '|';
        Frames();
    }
    EXPECT_EQ(order, "mt|w1|2||d|");
    EXPECT_TRUE(task.get());
}

// The first use of the loom comes from a worker, which has to leave the making of the scene object
// to the main thread. So neither the object nor the action's effect is there until frames have
// run.
TEST_F(SdkThreads, AWorkerHasTheLoomMadeOnTheMainThread) {
    std::atomic<bool> ran = false;
    std::jthread([&] { LoomUtil::QueueOnMainThread([&] { ran = true; }); }).join();
    EXPECT_FALSE(ran);
    EXPECT_FALSE(engine::Scenes::Find("VekLoom"));
    Frames(2);
    EXPECT_TRUE(ran);
    EXPECT_TRUE(engine::Scenes::Find("VekLoom"));
}

// Once, what a worker posted after the dispatcher had gone was kept for ever and never ran.
TEST_F(SdkThreads, WorkPostedAfterTheLoomIsDisabledOrDestroyedRunsInANewOne) {
    for (const bool isDestroyed : {false, true}) {
        SCOPED_TRACE(isDestroyed);
        LoomUtil::Initialize();
        // Holding this reference keeps the object's memory from being used again, so the
        // comparison of addresses below really tells the old loom from the new.
        const Ref<engine::SceneObject> first = engine::Scenes::Find("VekLoom");
        ASSERT_TRUE(first);
        if (isDestroyed) {
            engine::Destroy(first);
        } else {
            first->SetActive(false);
        }
        Frames();
        std::atomic<bool> ran = false;
        std::jthread([&] { LoomUtil::QueueOnMainThread([&] { ran = true; }); }).join();
        Frames(2);
        EXPECT_TRUE(ran);
        EXPECT_NE(&LoomUtil::Current()->GetSceneObject(), first.Get());
        // In the second pass the object is destroyed already, and destroying it again must do no
        // harm. In the first pass this removes the switched-off loom before the next round looks
        // one up by name.
        engine::Destroy(first);
        Frames();
    }
}

// One switched off and on again serves again while no other has taken its place; beside another, only the one in
// place steps, so the frame queue still gives one action a frame.
TEST_F(SdkThreads, ALoomSwitchedOnAgainServesUnlessAnotherHasTakenItsPlace) {
    LoomUtil::Initialize();
    const Ref<engine::SceneObject> first = engine::Scenes::Find("VekLoom");
    ASSERT_TRUE(first);
    first->SetActive(false);
    first->SetActive(true);
    EXPECT_EQ(&LoomUtil::Current()->GetSceneObject(), first.Get());
    first->SetActive(false);
    // Asking for the current loom while the first is off makes another, and that one keeps the
    // place when the first is switched on again.
    EXPECT_NE(&LoomUtil::Current()->GetSceneObject(), first.Get());
    first->SetActive(true);
    EXPECT_NE(&LoomUtil::Current()->GetSceneObject(), first.Get());
    // Two actions and one frame: if both looms stepped, both actions would run and the count would
    // be 2.
    int ran = 0;
    for (int i = 0; i < 2; ++i) LoomUtil::AddFrameQueue([&] { ++ran; });
    Frames();
    EXPECT_EQ(ran, 1);
    engine::Destroy(first);
    Frames();
}

// The loop posts one action more than there may be workers. It runs on a thread of its own, so
// that a RunAsync that has to wait for a free worker does not hold up the frames.
TEST_F(SdkThreads, TheLoomsNinthWorkerWaitsForAFreeThread) {
    LoomUtil::Initialize();
    std::atomic<int> started = 0;
    std::atomic<bool> mayEnd = false;
    std::jthread starter([&] {
        for (int i = 0; i <= LoomUtil::maxThreads; ++i)
            LoomUtil::RunAsync([&] {
                ++started;
                mayEnd.wait(false);
            });
    });
    EXPECT_TRUE(RunUntil([&] { return started >= LoomUtil::maxThreads; }));
    Frames(20);
    EXPECT_EQ(started, LoomUtil::maxThreads);
    // The value is set before the notification, because a waiter that wakes and still finds false
    // goes back to waiting.
    mayEnd = true;
    mayEnd.notify_all();
    starter.join();
    // The shutdown waits for the workers, so the last action has surely started by the count
    // below.
    engine::Application::Shutdown();
    EXPECT_EQ(started, LoomUtil::maxThreads + 1);
}

// A worker still running when the process ends would run on into the teardown of what it uses. One that does not
// end keeps the process only a while.
TEST_F(SdkThreads, ShutDownWaitsAWhileForTheLoomsWorkersBeforeItsFirstStep) {
    // The first action ends by itself after 200 milliseconds and must be waited for. The second is
    // held until the test releases it, which happens after Shutdown, so Shutdown has to give up on
    // it within the ten seconds allowed.
    std::atomic<bool> ended = false, mayEnd = false, released = false;
    bool endedBeforeTheTeardown = false;
    engine::Application::ShuttingDown().Add([&] { endedBeforeTheTeardown = ended; });
    LoomUtil::RunAsync([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        ended = true;
    });
    LoomUtil::RunAsync([&] {
        mayEnd.wait(false);
        released = true;
    });
    const auto start = std::chrono::steady_clock::now();
    engine::Application::Shutdown();
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_TRUE(endedBeforeTheTeardown);
    // The second action still uses this function's variables. It has to be released and seen to
    // end before the test returns, or it would write to variables that are gone.
    mayEnd = true;
    mayEnd.notify_all();
    while (!released) std::this_thread::yield();
}

// What an action holds, the last reference to a scene object say, is let go on its worker too, before the teardown.
TEST_F(SdkThreads, ShutDownWaitsUntilAWorkerHasLetGoOfWhatItsActionHeld) {
    // The action itself does nothing; the 200 milliseconds are spent in the destructor of what it
    // captured. A wait that took the worker as done when the action's body returned would miss
    // them.
    struct Held {
        std::atomic<bool>& letGo;
        ~Held() {
            std::this_thread::sleep_for(std::chrono::milliseconds(200));
            letGo = true;
        }
    };
    std::atomic<bool> letGo = false;
    bool letGoBeforeTheTeardown = false;
    engine::Application::ShuttingDown().Add([&] { letGoBeforeTheTeardown = letGo; });
    LoomUtil::RunAsync([held = std::make_shared<Held>(letGo)] {});
    engine::Application::Shutdown();
    EXPECT_TRUE(letGoBeforeTheTeardown);
    while (!letGo) std::this_thread::yield();
}

}  // namespace
}  // namespace brannock::platform
