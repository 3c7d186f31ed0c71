/*
 * Carries ad requests to the SDK's Java classes and brings the answers back to the client.
 * Requests go by method name through `CallSdk` and `CallLogical`; `g_frame` holds the initialised
 * flag and the queue of work for the main thread. Answers reach one listener proxy, which parses
 * their text into records and either queues the callback slot or calls it at once on the Java
 * thread. `init` has to succeed before the functions guarded by `checkAvailable` or `CanUse` do
 * anything, while consent and banner display calls go through without it.
 */
#include "platform/ads/ads_sdk.h"

#include "base/log.h"
#include "engine/application.h"
#include "engine/device/java.h"
#include "platform/ads/ads_settings.h"

namespace brannock::platform {
namespace {

namespace Java = engine::Java;
using engine::JavaArguments;
using engine::JavaObject;
using engine::JavaProxy;

constexpr const char* sdkVer = "4.6.0";

// A function and not a global, so Java is not asked for the class during static initialisation.
Ref<JavaObject> quorraApi() { return Java::Class("com.quorra.www.QUORRA"); }
Ref<JavaObject> QUORRASDKLogicalApi() { return Java::Class("com.quorra.www.logical.QUORRASDKLogical"); }
Ref<JavaObject> Engine2AndroidApi() { return Java::Class("com.quorra.www.utils.Engine2Android"); }

// Fetched when first needed, and again by every init.
Ref<JavaObject> _currentActivity;

// Fetching on demand matters because consent is read and set before `init` has stored an activity.
// If the fetch gives null, the next call tries again.
const Ref<JavaObject>& CurrentActivity() {
    if (!_currentActivity) _currentActivity = Java::CurrentActivity();
    return _currentActivity;
}

// Names and arguments are matched with the Java method only at run time, so a misspelt name still
// compiles. The caller converts the result to the type it expects.
engine::JavaValue CallSdk(const std::string& method, const JavaArguments& arguments = {}) {
    return quorraApi()->Call(method, arguments);
}

void CallLogical(const std::string& method, const JavaArguments& arguments) {
    QUORRASDKLogicalApi()->Call(method, arguments);
}

void DestroySdk() {
    Log::Info("QUORRA: OnApplicationQuit");
    QUORRAAndroid::onDestroy();
}

SdkFrame g_frame({"QUORRA", Log::Info, Log::Exception, DestroySdk});

// Takes one id or a list of ids, as both have `empty`. Availability is tested first, so before
// `init` an empty id is not reported as well.
bool CanUse(const auto& placement) {
    if (!g_frame.checkAvailable()) return false;
    if (placement.empty()) Log::Info("严重错误： 传入的广告位不合法");
    return !placement.empty();
}

// Any other value, such as a number cast to the enum, throws here, before the banner call is made.
const char* NameOf(BannerPosition position) {
    if (position == BannerPosition::BannerPositionTop) return QUABanner::Position_TOP;
    if (position == BannerPosition::BannerPositionBottom) return QUABanner::Position_BOTTOM;
    throw Error(ErrorKind::Argument, "banner position is invalid");
}

template <class Record>
auto Queued(const CallbackSlot<const Ref<Record>&>& slot) {
    // The slot is held by reference, which works because the slots are globals, and lets handlers
    // be assigned after the listener is set. The inner lambda refers to `arguments`, so it has to
    // run before this handler returns and not with the queued work.
    return [&slot](const JavaArguments& arguments) {
        g_frame.Queue(slot, [&] { return Record::Parse(At(arguments, 0).AsText()); });
    };
}

// Runs the slot on the calling Java thread, so its handler must not assume the main one. An empty
// slot skips the parsing too.
auto Direct(const QUORRA::AdSlot& slot) {
    return [&slot](const JavaArguments& arguments) {
        if (slot) slot(QuaAd::Parse(At(arguments, 0).AsText()));
    };
}

// The proxy of `IGetBannerHeightListener`, which keeps its request's callback.
Ref<JavaObject> GetBannerHeightCallback(const Delegate<void(int)>& callBack) {
    // The callback is copied into the proxy and again into the queued action, since both outlive
    // the request. The height is read before queueing, while the Java arguments are still at hand.
    const auto onBannerHeightCallback = [callBack](const JavaArguments& arguments) {
        if (callBack)
            g_frame.actionlist.Add([callBack, bannerHeight = At(arguments, 0).AsInt()] { callBack(bannerHeight); });
    };
    return JavaProxy::Create("com.quorra.www.listeners.IGetBannerHeightListener",
                             {{"onBannerHeightCallback", onBannerHeightCallback}});
}

// The keys are the method names of the Java listener. Choosing `Queued` or `Direct` decides the
// thread on which a slot's handlers run, so changing one affects all code that assigns that slot.
Ref<JavaObject> QuorraListener() {
    return JavaProxy::Create("com.quorra.www.engine.EngineQuaListener",
                             {{"onAdClosed", Queued(QUORRA::onAdClosedAction)},
                              {"onAdFailedToLoad", Direct(QUORRA::onAdFailedToLoadAction)},
                              {"onAdFailedToDisplay", Queued(QUORRA::onAdFailedToDisplayAction)},
                              {"onAdDisplayed", Direct(QUORRA::onAdDisplayedAction)},
                              {"onAdLoaded", Direct(QUORRA::onAdLoadedAction)},
                              {"onAdClicked", Direct(QUORRA::onAdClickedAction)},
                              {"onUserEarnedReward", Queued(QUORRA::onUserEarnedReward)}});
}

}  // namespace

ActionList& QUORRA::actionlist() { return g_frame.actionlist; }

// If the settings cannot be loaded, an absent id is passed on, and the other form's parameter
// check deals with it.
void QUORRA::init(bool isDebug) {
    VekQuorraSettings settings;
    init(settings.Load(VekQuorraSettings::AssetName) ? settings.appIdAndroid : OptionalText(), isDebug);
}

engine::Behaviour& QUORRA::getInstance() { return g_frame.getInstance(); }

void QUORRA::init(const OptionalText& appId, bool isDebug) {
    // The scene object must exist first: it drains the queue, and without it queued answers would
    // wait forever.
    getInstance();
    if (!g_frame.checkInitParams({appId})) return;
    _currentActivity = Java::CurrentActivity();
    // The two version calls precede the SDK's own `init`, and the listener follows it.
    CallLogical("setEngineSDKVer", {sdkVer});
    CallLogical("setEngineVer", {engine::Application::Version()});
    CallSdk("init", {CurrentActivity(), appId, isDebug});
    CallLogical("setEngineQuaListener", {QuorraListener()});
    // Set last, so if a Java call above throws, the SDK is not marked as initialised.
    g_frame.isInit = true;
}

void QUORRA::showTestAdView() {
    if (g_frame.checkAvailable()) CallSdk("displayTestView", {CurrentActivity()});
}

// The id is tested before wrapping, because a list holding one empty id is not itself empty and
// would pass the check in the list form.
void QUORRA::loadAd(const std::string& adSpaceId) {
    if (CanUse(adSpaceId)) loadAd(std::vector{adSpaceId});
}

void QUORRA::loadAd(const std::vector<std::string>& adSpaceIds) {
    if (!CanUse(adSpaceIds)) return;
    Log::Info("loadAd . >>>>>adSpaceId=" + Join(adSpaceIds, ","));
    // Each id becomes an argument of its own: two ids make a call with two arguments, not one with
    // a list.
    CallSdk("loadAd", JavaArguments(adSpaceIds.begin(), adSpaceIds.end()));
}

void QUORRA::displayAd(const std::string& adSpaceId) {
    if (!CanUse(adSpaceId)) return;
    Log::Info("showAds . >>>>>adSpaceId=" + adSpaceId);
    CallSdk("displayAd", {adSpaceId, CurrentActivity()});
}

// `&&` keeps Java from being asked when the id cannot be used, so false means either not loaded or
// not usable.
bool QUORRA::isLoaded(const std::string& adSpaceId) {
    return CanUse(adSpaceId) && CallSdk("isLoaded", {adSpaceId}).AsBool();
}

// The fallback is the text "0" and not an empty one, so a caller can still read it as a number.
std::string QUORRA::fetchAdEcpm(const std::string& adSpaceId) {
    return CanUse(adSpaceId) ? CallSdk("fetchAdEcpm", {adSpaceId}).AsText() : "0";
}

// When the check fails the callback is never called, so a caller must not wait for it.
void QUORRA::getBannerHeight(const std::string& adSpaceId, const Delegate<void(int)>& callBack) {
    if (CanUse(adSpaceId))
        CallSdk("getBannerHeight", {CurrentActivity(), adSpaceId, GetBannerHeightCallback(callBack)});
}

// Only writes to the log; nothing is sent to the SDK.
void QUORRA::clickTrackEvent(const std::string& adId) {
    if (CanUse(adId)) Log::Info("clickTrackEvent . >>>>>adId=" + adId);
}

void QUORRA::displayTrackEvent(const std::string& adId) { clickTrackEvent(adId); }

void QUORRA::loadBanner(const std::string& adSpaceId, const std::string& position, const OptionalText& size) {
    CallSdk("loadBanner", {adSpaceId, position, size});
}

void QUORRA::loadBanner(const std::string& adSpaceId, BannerPosition position) {
    loadBanner(adSpaceId, NameOf(position), "");
}

void QUORRA::displayBanner(const std::string& adSpaceId, const std::string& position) {
    CallSdk("displayBanner", {adSpaceId, position, CurrentActivity()});
}

void QUORRA::displayBanner(const std::string& adSpaceId, BannerPosition position) {
    displayBanner(adSpaceId, NameOf(position));
}

void QUORRA::hideBanner(const std::string& adSpaceId) { CallSdk("hideBanner", {adSpaceId}); }

// Tags are spread into separate arguments like the ids of `loadAd`. There is no test for `init`,
// only for an empty list.
void QUORRA::setUserTags(const std::vector<std::string>& tags) {
    if (tags.empty()) return Log::Info("严重错误： 传入的分层不合法");
    CallSdk("setUserTags", JavaArguments(tags.begin(), tags.end()));
}

void QUORRA::setUsePrivacyPolicy(bool isAgree) { CallSdk("setUsePrivacyPolicy", {CurrentActivity(), isAgree}); }

// An empty string is dropped without a log line.
void QUORRA::setIABUSPrivacyString(const std::string& iab) {
    if (!iab.empty()) CallSdk("setIABUSPrivacyString", {CurrentActivity(), iab});
}

ConsentState QUORRA::getConsentStateAboutCCPA() {
    // Java's number is cast directly, so the enum's order is part of the contract: 0 is unknown, 1
    // shares, 2 does not. Reordering the enumerators would change the meaning of the answers.
    return ConsentState{CallSdk("getConsentStateAboutCcpa", {CurrentActivity()}).AsInt()};
}

ConsentState QUORRA::getConsentStateAboutGDPR() {
    return ConsentState{CallSdk("getConsentStateAboutGdpr", {CurrentActivity()}).AsInt()};
}

void QUORRA::setUserConsentSharePrivacyAboutCCPA(bool isShare) {
    CallSdk("setIsAgreePrivacyAboutCcpa", {CurrentActivity(), isShare});
}

void QUORRA::setUserConsentSharePrivacyAboutGDPR(bool isShare) {
    CallSdk("setIsAgreePrivacyAboutGdpr", {CurrentActivity(), isShare});
}

void QUORRA::setLogPrintEnable(bool) {}

void QUORRA::EnginePrint(const std::string& message) { SdkFrame::EnginePrint(message); }

bool QUORRA::IsEditor() { return SdkFrame::IsEditor(); }

void QUORRAAndroid::OnClicked(const std::string& adSpaceId) { CallLogical("onClicked", {adSpaceId}); }

void QUORRAAndroid::OnDisplayed(const std::string& adSpaceId) { CallLogical("onDisplayed", {adSpaceId}); }

void QUORRAAndroid::OnClosed(const std::string& adSpaceId) { CallLogical("onClosed", {adSpaceId}); }

void QUORRAAndroid::onDestroy() { CallSdk("destroy"); }

// Before `::` only namespaces and types are looked up, so `Log::Info` finds the logger even though
// this function is called `Log` too.
void QUAUtils::Log(const std::string& msg) {
    if (isLog) Log::Info(msg);
}

void QUAUtils::null2Empty(std::vector<OptionalText>& texts) {
    for (OptionalText& text : texts) text = text.value_or("");
}

// `isLog` silences the log line but not the toast.
void QUAUtils::showToast(const std::string& msg) {
    Log(msg);
    Engine2AndroidApi()->Call("showToast", {msg});
}

}  // namespace brannock::platform
