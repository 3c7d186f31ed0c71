/*
 * Builds the panel's buttons, each sending fixed sample values through the data SDK's facade, and
 * sends a first batch of events without any press. `Awake` adds the controls, starts the SDK,
 * sends the batch and then installs the callbacks. The attribution and HTTP callbacks run on a
 * Java thread, so they only put a log action into `actionlist`, and `Update` runs what has
 * gathered there. The batch has to follow `init`, since an event logged earlier is lost.
 */
#include "platform/datasdk/demo_gui.h"

#include <unistd.h>

#include "base/date_time.h"
#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "platform/datasdk/data_sdk.h"
#include "platform/sdkframe/sdk_frame.h"

namespace brannock::platform {
namespace {

using engine::PanelControl;

// An absent text, which is not the same as an empty one. It serves both as an argument and as the
// value of a parameter, such as `key1` in `SendLogin`.
constexpr auto kNone = std::nullopt;
// The two adjacent literals join into a single JSON object, so the comma that ends the first one
// is needed.
constexpr const char* kSampleAttribution =
    R"({"media_source":"demo","agency":"","site_id":"1","af_status":"Non-organic","af_siteid":"1","af_sub1":"a",)"
    R"("campaign":"demo_install","channel":"demo","af_sub2":"b"})";

// The panel's own `actionlist`, drained each frame.
ActionList actionlist;
// Raised before it is used, so the first press sends 2. It belongs to the process, not to the
// panel, so a new panel carries on counting.
int onlineTimeParamsValue = 1;

EventParams One(const std::string& key, const std::string& value) { return {{key, value}}; }

EventParams NewUser() {
    return {{"level", "10"},    {"levelnow", "9"},  {"leftcoin", "100"}, {"playerid", "a100000001"},
            {"lefthint1", "1"}, {"lefthint2", "2"}, {"lefthint3", "3"}};
}

void SendRegistration() { VekDSdk::logEventRegist("facebook", kNone, One("userId", "6665666")); }

void SendLogin() {
    VekDSdk::logEventLogin("in", "google", "nameLogin", 500151451, 55652124, kNone, "userlevel-10", 122, 123, 124,
                           EventParams{{"userId", "5210045"}, {"key1", kNone}});
}

void SendLoaded() { VekDSdk::trackEventLoading(true, One("trackEventLoading", "urld666")); }

void SendCustom(const std::string& p1) {
    VekDSdk::logCustomEvent("name", "name", EventParams{{"p1", p1}, {"p2", "1"}, {"p3", "teststr"}});
}

// The error is made only for its message and trace and is never thrown. The joined text travels as
// `p1` of an ordinary custom event.
void SendFailure() {
    const Error failure("message");
    SendCustom(failure.what() + failure.Trace().ToString());
}

void SendCcpa() { VekDSdk::trackCCPA(true, One("yourCustomKey", "yourCustomVal")); }

// `isTest` fills both the test and the scalp flag, while the trial flag stays false. The
// parameters are an empty map, which is present, unlike the absent one that `dic2json` turns into
// the empty text.
void SendPurchase(bool isTest) {
    VekDSdk::logEventPurchase("google", "demo.product", kNone, 499, 499, "USD", isTest, false, isTest, EventParams());
}

void SendTutorial() {
    VekDSdk::logEventCompletedTutorial("1", "2", "facebook", "levelid-1", kNone, "a", 3, "newUser",
                                       One("time", "5000"));
}

// The count is both a value and part of a key: the first press sends `level` = "2" and `level22` =
// "startlevel", the second `level` = "3" and `level23` = "startlevel".
void SendOnlineTime() {
    const std::string count = ToText(++onlineTimeParamsValue);
    VekDSdk::setOnlineTimeParams(EventParams{{"level", count}, {"level2" + count, "startlevel"}});
}

// The defaults suit the ads that have an id and a level. The "type-0" button overrides both, with
// an empty `adid` and an absent `levelid`.
void SendAd(const char* type, const EventParams& params, const char* adid = "adid",
            const OptionalText& levelid = "levelid") {
    VekDSdk::trackAd(type, "adtype", "entryid", adid, "adplatform", "positionid", levelid, "userlevel", "toplevelid",
                     100, 101, 102, params);
}

void SendAdReward() {
    Log::Info("Sending the reward event");
    SendAd("type-5", One("adClickEvent", "urld666"));
}

// Sends two parameters, the second under the key with a 2 added: `trackLevelIn` = "rul5555" and
// `trackLevelIn2` = "rul5dfd555" for the level-in button.
void SendLevel(const char* type, const char* activity, const std::string& key, const char* first, const char* second) {
    VekDSdk::trackLevel(type, "levelid", "userlevel", activity, 5, "Normal", "result", "source", "a", 10, "toplevelid",
                        4511685, 666865, 333, EventParams{{key, first}, {key + "2", second}});
}

void SendItem(const char* type, const char* name, const OptionalText& scene, const char* abtest, const char* key) {
    VekDSdk::trackProduct(type, "proptype", "propid", name, 2, 3, scene, "levelid", "userlevel", "uniqueid", "source",
                          abtest, "toplevelid", "inlevel", One(key, "5210045"));
}

// An absent answer is logged as an empty text.
void deviceInfoCallBack(const OptionalText& json) { Log::Info("deviceInfoJson=" + json.value_or("")); }

void initSendEvent() {
    SendRegistration();
    SendLogin();
    SendLoaded();
    // This stamp and the one after the event are in milliseconds, so their difference shows how
    // long the call held up this thread.
    Utils::Log("logCustomEvent start" + ToText(DemoGui::GetTimeStamp(false)));
    SendCustom("It  is Custom event");
    Utils::Log("logCustomEvent end" + ToText(DemoGui::GetTimeStamp(false)));
    SendCcpa();
}

void ListenToSdk() {
    VekDSdk::setOnAttributeListener([](const std::string& json) {
        // The text is captured by value because the action runs in a later `Drain`, when the
        // callback's reference may be gone. The time is also read there, so it tells when the line
        // was logged, not when the answer came.
        actionlist.Add([json] { Log::Info(" || attr={} >> curname = {}", json, ToText(engine::Time::Now())); });
    });
    VekDSdk::setHttpCallback([](int code, const std::string&, const std::string&) {
        // Only 200 counts as a success; another 2xx code, such as 204, is logged as a failure.
        actionlist.Add([code] { Log::Info(code == 200 ? "HTTP SUCCESS." : "HTTP FAILED."); });
    });
    // The braces fill the struct in the order of its fields, success first and then failure. Both
    // log directly, without `actionlist`.
    VekDSdk::setPayVerifyCallback(
        {[] { Log::Info("MyPayVerifyCallback || onSuccess"); },
         [](const std::string& error) { Log::Info("MyPayVerifyCallback || onValidateInAppFailure.error=" + error); }});
}

// The right half of a wide screen, or the upper half of a tall one. `baseWidth` and `baseHeight` are the width and
// height here, and the content's 1000 is `scrollHeight`; the panel keeps its `scrollPosition` itself.
engine::Panel::Layout LayoutForScreen() {
    // On 1920 x 1080 the width is 960, so the area starts at x = 960 and is 930 wide. A button is
    // trunc(920 / 3) - 20 = 286 wide, and three of them with two gaps of 20 take 898 of the
    // content's 914. A square screen counts as tall.
    const int screenWidth = engine::Screen::Width(), screenHeight = engine::Screen::Height();
    const bool isWide = screenWidth > screenHeight;
    const auto width = static_cast<float>(isWide ? screenWidth / 2 : screenWidth);
    const auto height = static_cast<float>(isWide ? screenHeight : screenHeight / 2);
    return {.area = {isWide ? width : 10, 10, width - 30, height},
            .contentSize = {width - 46, 1000},
            .buttonSize = {std::trunc((width - 40) / 3) - 20, 80},
            .fontSize = 17,
            .spacing = 20};
}

}  // namespace

void DemoGui::Log1(const std::string& msg) { Log::Info(msg); }

int64_t DemoGui::GetTimeStamp(bool bflag) {
    const int64_t milliseconds = DeviceClock::UnixMilliseconds();
    return bflag ? milliseconds / 1000 : milliseconds;
}

void DemoGui::Awake() {
    AddControls();
    // Online-time parameters may be set before `init`, unlike events.
    VekDSdk::setOnlineTimeParams(EventParams{{"test1", "aaa"}, {"test2", "33"}, {"test3", "ddd"}});
    // Debug is on here, whereas the panel's init button leaves it at its default, off.
    VekDSdk::init(m_appId, m_appKey, m_signWay, true);
    initSendEvent();
    ListenToSdk();
}

// Until this has run, the toggle shows false whatever the SDK has stored.
void DemoGui::Start() {
    m_isAgreed = VekDSdk::isUserAgreePrivatePolicy();
    Log::Info(" private policy is agreed ? " + ToText(m_isAgreed));
}

void DemoGui::OnEnable() { m_panel->SetShown(true); }

// The layout is worked out anew each frame, so a turned or resized screen needs no event of its
// own.
void DemoGui::Update() {
    actionlist.Drain(Log::Exception);
    m_panel->layout = LayoutForScreen();
}

void DemoGui::OnDisable() { m_panel->SetShown(false); }

void DemoGui::OnApplicationFocus(bool hasFocus) { Log::Info("focus = " + ToText(hasFocus)); }

// The flag is ignored, so the same two lines are logged whichever way it is set.
void DemoGui::OnApplicationPause(bool) {
    Log::Info("process name = {}", engine::Application::kIdentifier);
    Log::Info("process id = {}", getpid());
}

void DemoGui::AddControls() {
    const auto button = PanelControl::Button;
    const auto row = [&](auto... controls) { m_panel->AddRow({controls...}); };
    // The panel holds the handlers, these hold the component through `self`, and the component
    // holds the panel. `DropReferences` breaks that ring by letting go of the panel.
    const Ref<DemoGui> self = this;

    // The ids are read through `self` at the press, not copied when the button is made.
    row(button("初始化接口", [self] { VekDSdk::initAndroid(self->m_appId, self->m_appKey, self->m_signWay); }),
        button("正式支付上报", [] { SendPurchase(false); }),
        button("归因数据存储到BI", [] { VekDSdk::sendAttributeData("appsflyer", kSampleAttribution); }));
    row(button("登录事件", SendLogin),
        button("设置TAG",
               [] {
                   VekDSdk::setTags({"cc", "ace", "accd"});
               }),
        button("注册事件", SendRegistration));
    row(button("测试支付事件", [] { SendPurchase(true); }), button("完成新手引导", SendTutorial),
        button("自定义事件", SendFailure));
    row(button("添加in/out附加参数", SendOnlineTime),
        button("激励入口展示", [] { SendAd("type-0", One("adDisplayEvent", "s16888"), "", kNone); }));
    row(button("激励入口点击", [] { SendAd("type-1", One("adClickEvent", "rul5555")); }),
        button("激励广告展示", [] { SendAd("type-2", One("adDisplayEvent", "url16777")); }),
        button("激励领奖", SendAdReward));
    row(button("加载完成", SendLoaded),
        button("登录关卡", [] { SendLevel("levelIn", "", "trackLevelIn", "rul5555", "rul5dfd555"); }),
        button("完成关卡", [] { SendLevel("LevelDone", "activityid", "trackLevelDone", "999", "rul5dfd888555"); }));
    row(button("道具购买", [] { SendItem("Get", "", kNone, "a", "trackPropPurchase"); }),
        button("道具使用", [] { SendItem("consume", "propname", "scene", "b", "trackPropUse"); }),
        button("获取设备信息", [] { VekDSdk::getDeviceInfo(deviceInfoCallBack); }));
    row(button("新增用户", [] { VekDSdk::sendNewUserEvent(NewUser()); }),
        button("获取归因数据",
               [] { Log::Info(VekDSdk::getAttributeWithChannel(VekDSdk::AttributeChannel::AppsFlyer)); }),
        button("上报ccpa", SendCcpa));
    // The sample for a new user serves as this event's parameters too. The two buttons after it do
    // nothing.
    row(button("发送appsflyer event", [] { VekDSdk::logAppsFlyerCustomEvent("TEST_EVENT", NewUser()); }),
        button("暂无", [] {}), button("暂无", [] {}));
    // The field reads `m_isAgreed` through the first function and writes through `SetConsent`, so
    // the toggle cannot change without the SDK being told.
    row(PanelControl::Field<bool>("agree private policy", [self] { return self->m_isAgreed; },
                                  {this, &DemoGui::SetConsent}));
}

void DemoGui::SetConsent(bool isAgreed) {
    m_isAgreed = isAgreed;
    Log::Info("agree private policy is " + ToText(isAgreed));
    VekDSdk::setUserIsAgreePrivatePolicy(isAgreed);
}

void DescribeDemoGui(TypeRegistry& types) {
    // The registered names differ from the members: `android_appId` fills `m_appId`, which `Awake`
    // hands to `init`.
    types.NativeClass<DemoGui, engine::Behaviour>("DemoGui")
        .Field("android_appId", &DemoGui::m_appId)
        .Field("android_appKey", &DemoGui::m_appKey)
        .Field("android_signWay", &DemoGui::m_signWay)
        .Field("ios_appId", &DemoGui::m_iosAppId)
        .Field("ios_appKey", &DemoGui::m_iosAppKey)
        .Field("ios_signWay", &DemoGui::m_iosSignWay);
}

}  // namespace brannock::platform
