// An ad network whose ads load at once and are watched to the end. A placement is rewarded unless the settings
// give it another type.
#include "app/sandbox/sandbox.h"
#include "app/sandbox/sandbox_file.h"
#include "engine/device/sandbox.h"
#include "platform/ads/ads_sdk.h"

namespace brannock::app {
namespace {

namespace Sandbox = engine::Sandbox;
namespace QuaAdType = platform::QuaAdType;
using engine::JavaArguments;
using engine::SandboxObject;
using platform::ConsentState;

constexpr int kBannerHeight = 50;
constexpr const char* kBid = "10";

// With `adTypes` naming a type for placement `a` only, `a` gets that type and `b` falls back to
// rewarded.
std::string TypeOfPlacement(const std::string& placement) {
    return FromJson<OptionalText>(Sandbox::Settings()["adTypes"][placement]).value_or(QuaAdType::REWARDEDAD);
}

// Keeps the listener and the set of loaded placements between calls. A placement goes in through
// `Fill` and comes out through `Display`, and both report to whichever listener was set last, so
// `SetListener` has to run before the first load for its answer to arrive there.
class TestAdNetwork : public Object {
public:
    void SetListener(const JavaArguments& arguments) { m_listener = At(arguments, 0); }

    void Load(const JavaArguments& placements) {
        // Every argument is a placement of its own, with its own answer; a call without arguments
        // loads nothing.
        for (const auto& placement : placements) Fill(placement.AsText(), TypeOfPlacement(placement.AsText()));
    }
    // The type is fixed by the call, so `adTypes` has no say over a banner.
    void LoadBanner(const JavaArguments& arguments) { Fill(At(arguments, 0).AsText(), QuaAdType::BANNERAD); }
    bool IsLoaded(const JavaArguments& arguments) { return m_loaded.contains(At(arguments, 0).AsText()); }

    void Display(const JavaArguments& arguments) {
        const std::string placement = At(arguments, 0).AsText();
        const std::string type = TypeOfPlacement(placement);
        // Erasing both tests and uses up the ad, so each display needs a load before it. That
        // holds for a display refused on the next line too, as the ad is gone by then.
        if (!m_loaded.erase(placement)) return Tell("onAdFailedToDisplay", placement, type, "not loaded");
        if (Sandbox::Refuses("ads.display")) return Tell("onAdFailedToDisplay", placement, type, "refused");
        Tell("onAdDisplayed", placement, type);
        if (FromJson<bool>(Sandbox::Settings()["clicksAds"])) Tell("onAdClicked", placement, type);
        // The reward comes after the display and before the close, so a listener that settles the
        // matter in `onAdClosed` already knows whether it was earned. Other ad types go straight
        // to the close.
        if (type == QuaAdType::REWARDEDAD && !Sandbox::Refuses("ads.reward")) Reward(placement);
        Tell("onAdClosed", placement, type);
    }
    void DisplayBanner(const JavaArguments& arguments) {
        // Does not look at the loaded set or change it, so a banner can be shown again without
        // another load.
        Tell("onAdDisplayed", At(arguments, 0).AsText(), QuaAdType::BANNERAD);
    }

private:
    void Fill(const std::string& placement, const std::string& type) {
        if (Sandbox::Refuses("ads.load")) return Tell("onAdFailedToLoad", placement, type, "no fill");
        // A set, so loading a placement twice still allows one display only, though each load is
        // answered.
        m_loaded.insert(placement);
        Tell("onAdLoaded", placement, type);
    }
    void Tell(const std::string& callback, const std::string& placement, const std::string& type,
              const char* error = nullptr) {
        platform::QuaAd ad;
        ad.positionId = placement;
        ad.adType = type;
        ad.platformId = ad.platformDesc = "sandbox";
        ad.bid = kBid;
        // Without an error text the error fields keep their defaults, which is how one function
        // serves successes and failures.
        if (error) {
            ad.error->code = "1";
            ad.error->message = error;
        }
        Sandbox::Answer(m_listener, callback, {ad.ToString()});
    }
    void Reward(const std::string& placement) {
        platform::QuaRewardItem reward;
        reward.platform = "sandbox";
        reward.quaPosId = reward.platformPosId = placement;
        reward.rewardType = "reward";
        reward.rewardAmount = "1";
        reward.bid = kBid;
        Sandbox::Answer(m_listener, "onUserEarnedReward", {reward.ToString()});
    }

    engine::JavaValue m_listener;
    std::set<std::string> m_loaded;
};

void AddConsent(SandboxObject& sdk, const std::string& law) {
    // Each law has its own file, `consentCcpa.json` or `consentGdpr.json`. The shared pointer
    // keeps the state alive in both handlers after this function returns.
    const auto state = std::make_shared<SandboxFile<ConsentState>>("consent" + law + ".json");
    sdk.On("getConsentStateAbout" + law, [state](const JavaArguments&) { return static_cast<int>(state->value); });
    sdk.On("setIsAgreePrivacyAbout" + law, [state](const JavaArguments& arguments) {
        using enum ConsentState;
        // The flag is the second argument. Only these two states are ever stored from here; before
        // the first call the getter returns the default or what an earlier run saved.
        state->value = At(arguments, 1).AsBool() ? ConsentStateSharePrivacy : ConsentStateNoSharePrivacy;
        state->Save();
    });
}

}  // namespace

void AddTestAdNetwork() {
    // One network serves two classes: the listener is set through `QUORRASDKLogical`, while loads
    // and displays come through `QUORRA`. Separate objects would leave the loads without that
    // listener.
    const auto network = MakeRef<TestAdNetwork>();
    SandboxObject& sdk = SandboxObject::Class("com.quorra.www.QUORRA");
    sdk.Accept({"init", "displayTestView", "hideBanner", "setUserTags", "setUsePrivacyPolicy", "setIABUSPrivacyString"})
        .On("destroy", [](const JavaArguments&) { Sandbox::Settle(); })
        .On("loadAd", network, &TestAdNetwork::Load)
        .On("loadBanner", network, &TestAdNetwork::LoadBanner)
        .On("isLoaded", network, &TestAdNetwork::IsLoaded)
        .On("displayAd", network, &TestAdNetwork::Display)
        .On("displayBanner", network, &TestAdNetwork::DisplayBanner)
        .On("fetchAdEcpm", [](const JavaArguments&) { return kBid; })
        .On("getBannerHeight", [](const JavaArguments& arguments) {
            // The height goes to the callback in the third argument, not back as a return value.
            Sandbox::Answer(At(arguments, 2), "onBannerHeightCallback", {kBannerHeight});
        });
    AddConsent(sdk, "Ccpa");
    AddConsent(sdk, "Gdpr");

    SandboxObject::Class("com.quorra.www.logical.QUORRASDKLogical")
        .Accept({"setEngineSDKVer", "setEngineVer", "onClicked", "onDisplayed", "onClosed"})
        .On("setEngineQuaListener", network, &TestAdNetwork::SetListener);
    SandboxObject::Class("com.quorra.www.utils.Engine2Android").Accept({"showToast"});
}

}  // namespace brannock::app
