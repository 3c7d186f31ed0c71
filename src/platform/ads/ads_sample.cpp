/*
 * Exercises the ads SDK directly, without the game's own ads component. `Start` gives consent,
 * initialises the SDK and points its callback slots at the log; the button methods then load, show
 * or hide the ads whose ids are held in the three fields. Callback lines pass through the SDK's
 * action list, since some callbacks come from a Java thread.
 */
#include "platform/ads/ads_sample.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "platform/ads/ads_sdk.h"

namespace brannock::platform {
namespace {

// From any thread; the line is written on the main one.
void UiLog(const std::string& text) {
    // The text is captured by copy because the action runs later, when the list is drained.
    QUORRA::actionlist().Add([text] { Log::Info(text); });
}

// The inner lambda is generic, so it fits both the ad slots and the reward slot. It keeps the bare
// pointer, so `label` must outlive the slot, as a literal does.
auto LogAs(const char* label) {
    return [label](const auto& record) { UiLog(label + record->ToString()); };
}

void OnAdLoaded(const Ref<QuaAd>& ad) {
    // The cast gives null for an ad that is not native, and the line then falls back to
    // `ToString`.
    const Ref<QuaNativeAd> native = ad.As<QuaNativeAd>();
    UiLog("onAdLoaded>>>" + (native ? "forNativeAd.nativeAd=" + native->nativeAd : ad->ToString()));
}

// The first press loads and a press after loading has finished shows the ad. Before `init`,
// `isLoaded` is false and `loadAd` does nothing either.
void ShowOrLoad(const std::string& adSpaceId) {
    QUORRA::isLoaded(adSpaceId) ? QUORRA::displayAd(adSpaceId) : QUORRA::loadAd(adSpaceId);
}

// `otherwise` covers numbers outside the enum, which can occur because the state is cast from
// Java's integer unchecked.
const char* ConsentLine(ConsentState state, const char* otherwise) {
    switch (state) {
        case ConsentState::ConsentStateUnknow: return "用户不设置";
        case ConsentState::ConsentStateSharePrivacy: return "用户同意出售隐私";
        case ConsentState::ConsentStateNoSharePrivacy: return "用户不同意出售隐私";
    }
    return otherwise;
}

}  // namespace

void AdsSample::Start() {
    QUORRA::setUserConsentSharePrivacyAboutCCPA(true);
    QUORRA::setUserConsentSharePrivacyAboutGDPR(true);
    QUORRA::setLogPrintEnable(true);
    // With a lone bool the app id is read from the settings asset; true turns debug on.
    QUORRA::init(true);
    QUORRA::onAdLoadedAction = OnAdLoaded;
    QUORRA::onAdClickedAction = LogAs("onAdClicked>>>");
    QUORRA::onAdClosedAction = LogAs("onAdClosed>>>");
    QUORRA::onAdDisplayedAction = LogAs("onAdDisplayed>>>");
    QUORRA::onAdFailedToDisplayAction = LogAs("onAdFailedToDisplay>>>");
    QUORRA::onAdFailedToLoadAction = LogAs("onAdFailedToLoad>>>");
    QUORRA::onUserEarnedReward = LogAs("onUserEarnedReward>>>");
    // An empty list is logged by `setUserTags` and goes no further.
    QUORRA::setUserTags({});
}

void AdsSample::LoadAd() {
    QUORRA::loadAd(std::vector{interstitialAdSpaceId, videoAdSpaceId});
    QUORRA::loadBanner(bannerAdSpaceId, BannerPosition::BannerPositionBottom);
}

void AdsSample::ShowInterstitial() { ShowOrLoad(interstitialAdSpaceId); }

void AdsSample::ShowRewardVideo() { ShowOrLoad(videoAdSpaceId); }

void AdsSample::ShowBanner() {
    QUORRA::displayBanner(bannerAdSpaceId, BannerPosition::BannerPositionBottom);
    AdjustBanner();
}

// The height arrives later, in a callback on the main thread, and is only logged; nothing is
// moved.
void AdsSample::AdjustBanner() {
    QUORRA::getBannerHeight(bannerAdSpaceId, [](int height) { Log::Info("banner height {}", height); });
}

void AdsSample::HideBanner() { QUORRA::hideBanner(bannerAdSpaceId); }

void AdsSample::ShowTest() { QUORRA::showTestAdView(); }

void AdsSample::GetInfo() {
    Log::Info("ecpm = " + QUORRA::fetchAdEcpm(interstitialAdSpaceId));
    const char* ccpa = ConsentLine(QUORRA::getConsentStateAboutCCPA(), "");
    Log::Info(ccpa);
    // The CCPA line serves as the fallback here: with CCPA at 1 and GDPR at 5, the text for 1 is
    // logged twice.
    Log::Info(ConsentLine(QUORRA::getConsentStateAboutGDPR(), ccpa));
}

void DescribeAdsSample(TypeRegistry& types) {
    types.NativeClass<AdsSample, engine::Behaviour>("com.quorra.sdk.Sample")
        .Field("videoAdSpaceId", &AdsSample::videoAdSpaceId)
        .Field("interstitialAdSpaceId", &AdsSample::interstitialAdSpaceId)
        .Field("bannerAdSpaceId", &AdsSample::bannerAdSpaceId)
        .Method("LoadAd", &AdsSample::LoadAd)
        .Method("ShowInterstitial", &AdsSample::ShowInterstitial)
        .Method("ShowRewardVideo", &AdsSample::ShowRewardVideo)
        .Method("ShowBanner", &AdsSample::ShowBanner)
        .Method("AdjustBanner", &AdsSample::AdjustBanner)
        .Method("HideBanner", &AdsSample::HideBanner)
        .Method("ShowTest", &AdsSample::ShowTest)
        .Method("GetInfo", &AdsSample::GetInfo);
}

}  // namespace brannock::platform
