/*
 * Starts the ads SDK for the game and turns its callbacks into events that scripts can listen to.
 * `Init` confirms stored consent, initialises the SDK, then fills its callback slots with lambdas
 * that wrap each answer in event args and fire it with the component as sender. `DescribeAds`
 * registers the scripts' side, where most entries point straight at the `QUORRA` functions and do
 * not pass through the component. `Init` has to come first, since `LoadAd` and `DisplayAd` do
 * nothing before it.
 */
#include "platform/ads/ads_component.h"

#include "base/log.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scripting/script_event_ids.h"
#include "platform/ads/ads_sdk.h"
#include "platform/sdkframe/data_event_args.h"
#include "platform/sdkframe/describe_service.h"

namespace brannock::platform {
namespace {

namespace Events = core::HotFixBridgeEvents;

using QuorraEventArgs = DataEventArgs<Ref<QuaAd>>;

// The event id belongs to the type here, whereas `QuorraEventArgs` is given its id on each
// `Create` and so can carry several events.
struct QuorraRewardEventArgs : framework::TypedEventArgs<QuorraRewardEventArgs> {
    static Ref<QuorraRewardEventArgs> Create(const Ref<QuaRewardItem>& reward) {
        // The record comes from a pool and not from a constructor call, so `Data` has to be
        // assigned each time.
        const auto record = framework::ReferencePool::Acquire<QuorraRewardEventArgs>();
        record->Data = reward;
        return record;
    }

    Ref<QuaRewardItem> Data;
};

// The scripts' way to iOS's tracking prompt, which Android does not have.
class AdsComponent final : public core::GlobalService<AdsComponent> {};

// Hands a known answer back to the SDK. An unknown state matches neither test, so no choice is
// made for a player who has not answered; `ConsentStateNoSharePrivacy`, for example, calls
// `setSharing(false)`.
void ConfirmConsent(ConsentState state, void (*setSharing)(bool)) {
    if (state == ConsentState::ConsentStateSharePrivacy) setSharing(true);
    if (state == ConsentState::ConsentStateNoSharePrivacy) setSharing(false);
}

void DescribeAdEvents(TypeRegistry& types) {
    types.Class<QuorraEventArgs, framework::GameEventArgs>("QuorraEventArgs")
        .Constructor<>()
        .Static("Create", &QuorraEventArgs::Create, {"data", "eventId"})
        .Property("Data", &QuorraEventArgs::Data);
    // Only this type exposes an `EventId`; listeners of the other one subscribe by the ids that
    // `Init` passes to `fire`.
    types.Class<QuorraRewardEventArgs, framework::GameEventArgs>("QuorraRewardEventArgs")
        .Constructor<>()
        .StaticProperty("EventId", &QuorraRewardEventArgs::EventId)
        .Static("Create", &QuorraRewardEventArgs::Create, {"reward"})
        .Property("Data", &QuorraRewardEventArgs::Data);
}

}  // namespace

void QuorraComponent::Init() {
    // Both answers are confirmed before `init`, so the SDK starts with them. The consent calls do
    // not need an initialised SDK.
    ConfirmConsent(QUORRA::getConsentStateAboutCCPA(), QUORRA::setUserConsentSharePrivacyAboutCCPA);
    ConfirmConsent(QUORRA::getConsentStateAboutGDPR(), QUORRA::setUserConsentSharePrivacyAboutGDPR);
    QUORRA::setLogPrintEnable(core::GameConfig::Instance().isOpenAdsLog);
    // The form with an app id takes it from the game config, so the settings asset is not read.
    // `IsDebugMode` must be set before this point to count.
    QUORRA::init(core::GameConfig::Instance().android_appId, IsDebugMode);

    // Some of these run on a Java thread, so they may do no more than log and fire.
    const Ref<Object> sender = this;
    // Builds one handler per event id. Id and sender are copied into it, because the slots go on
    // calling it long after `Init` has returned.
    const auto fire = [sender](int eventId) {
        return [=](const Ref<QuaAd>& ad) {
            if (eventId == Events::AD_CLICKED) Log::Info("广告被点击   QuaAd =" + ad->ToString());
            core::BrannockGameClient::Event->Fire(sender, QuorraEventArgs::Create(ad, eventId));
        };
    };
    // The SDK's listener refers to the slots and does not copy them, so handlers assigned after
    // `init` still take effect.
    QUORRA::onAdLoadedAction = fire(Events::AD_LOADED);
    QUORRA::onAdClickedAction = fire(Events::AD_CLICKED);
    QUORRA::onAdClosedAction = fire(Events::AD_CLOSE);
    QUORRA::onAdDisplayedAction = fire(Events::AD_DISPLAYED);
    QUORRA::onAdFailedToDisplayAction = fire(Events::AD_FAILED_DISPLAY);
    QUORRA::onAdFailedToLoadAction = fire(Events::AD_FAILED_LOAD);
    // The reward slot passes a `QuaRewardItem` instead of a `QuaAd`, so `fire` cannot serve it.
    QUORRA::onUserEarnedReward = [sender](const Ref<QuaRewardItem>& reward) {
        Log::Info("激励视频获得奖励  QuaRewardItem =" + reward->ToString());
        core::BrannockGameClient::Event->Fire(sender, QuorraRewardEventArgs::Create(reward));
    };
    Log::Info("Quorra初始化完成");
}

// The checks for initialisation and an empty id are in `QUORRA::displayAd`, so this log line
// appears even when no ad is shown.
void QuorraComponent::DisplayAd(const std::string& adSpaceId) {
    Log::Info("展示广告  " + adSpaceId);
    QUORRA::displayAd(adSpaceId);
}

void QuorraComponent::ShowTestAdView() { QUORRA::showTestAdView(); }

void DescribeAds(TypeRegistry& types) {
    using enum BannerPosition;
    types.Enum<BannerPosition>(
        "BannerPosition", {{"BannerPositionBottom", BannerPositionBottom}, {"BannerPositionTop", BannerPositionTop}});
    DescribeAdEvents(types);
    // `LoadAd` is registered twice, for one id and for a list. `DisplayBanner` without a position
    // uses the bottom.
    DescribeService<QuorraComponent>(types, "QuorraComponent")
        .Static("GetInstance", &QuorraComponent::Instance)
        .StaticProperty("IsDebugMode", &QuorraComponent::IsDebugMode)
        .Method("Init", &QuorraComponent::Init)
        .Static("LoadAd", Overload<const std::string&>(&QUORRA::loadAd), {"adSpaceId"})
        .Static("LoadAd", Overload<const std::vector<std::string>&>(&QUORRA::loadAd), {"adSpaceIds"})
        .Static("DisplayBanner", Overload<const std::string&, BannerPosition>(&QUORRA::displayBanner),
                {"adSpaceId", "position"}, {BannerPositionBottom})
        .Static("GetBannerHeight", &QUORRA::getBannerHeight, {"adSpaceId", "callBack"})
        .Static("HideBanner", &QUORRA::hideBanner, {"adSpaceId"})
        .Static("IsLoaded", &QUORRA::isLoaded, {"adSpaceId"})
        .Static("DisplayAd", &QuorraComponent::DisplayAd, {"adSpaceId"})
        .Static("SetUserTags", &QUORRA::setUserTags, {"tags"});
    // Fixed answers let shared scripts call both names without testing the platform first.
    DescribeService<AdsComponent>(types, "AdsComponent").Static("ShowATT", [] {}).Static("CanShowATT", [] {
        return false;
    });
}

}  // namespace brannock::platform
