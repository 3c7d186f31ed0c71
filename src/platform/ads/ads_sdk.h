// The client half of the ads SDK.
#pragma once

#include "platform/ads/ad_records.h"
#include "platform/sdkframe/sdk_frame.h"

namespace brannock::platform {

enum class ConsentState { ConsentStateUnknow, ConsentStateSharePrivacy, ConsentStateNoSharePrivacy };
enum class BannerPosition { BannerPositionBottom, BannerPositionTop };

namespace QUABanner {

inline constexpr const char *Position_TOP = "TOP", *Position_BOTTOM = "BOTTOM";
inline constexpr const char *Size_BANNER_50 = "BANNER_50", *Size_BANNER_90 = "BANNER_90",
                            *Size_RECTANGLE_HEIGHT_250 = "BANNER_250";

}  // namespace QUABanner

namespace QUORRA {

using AdSlot = CallbackSlot<const Ref<QuaAd>&>;

// Called on the main thread.
inline AdSlot onAdClosedAction, onAdFailedToDisplayAction;
inline CallbackSlot<const Ref<QuaRewardItem>&> onUserEarnedReward;
// Called on a Java thread.
inline AdSlot onAdFailedToLoadAction, onAdDisplayedAction, onAdLoadedAction, onAdClickedAction;

// Makes sure of the facade's scene object, which drains the answers each frame.
engine::Behaviour& getInstance();
ActionList& actionlist();
// With the app id of the settings.
void init(bool isDebug = false);
void init(const OptionalText& appId, bool isDebug);

// Before `init`, or with an empty id, these log that and do nothing.
void showTestAdView();
void loadAd(const std::string& adSpaceId);
void loadAd(const std::vector<std::string>& adSpaceIds);
void displayAd(const std::string& adSpaceId);
bool isLoaded(const std::string& adSpaceId);
std::string fetchAdEcpm(const std::string& adSpaceId);
void getBannerHeight(const std::string& adSpaceId, const Delegate<void(int)>& callBack);
void clickTrackEvent(const std::string& adId);
void displayTrackEvent(const std::string& adId);

// The rest reach the SDK whether or not it has been initialised.
void loadBanner(const std::string& adSpaceId, const std::string& position, const OptionalText& size = {});
void loadBanner(const std::string& adSpaceId, BannerPosition position);
void displayBanner(const std::string& adSpaceId, const std::string& position);
void displayBanner(const std::string& adSpaceId, BannerPosition position);
void hideBanner(const std::string& adSpaceId);

void setUserTags(const std::vector<std::string>& tags);
void setUsePrivacyPolicy(bool isAgree);
void setIABUSPrivacyString(const std::string& iab);
ConsentState getConsentStateAboutCCPA();
ConsentState getConsentStateAboutGDPR();
void setUserConsentSharePrivacyAboutCCPA(bool isShare);
void setUserConsentSharePrivacyAboutGDPR(bool isShare);
// The SDK's log switch, which has no effect on Android.
void setLogPrintEnable(bool isEnable);

void EnginePrint(const std::string& message);
bool IsEditor();

}  // namespace QUORRA

// For ads that the game draws itself, and must therefore report.
namespace QUORRAAndroid {

void OnClicked(const std::string& adSpaceId);
void OnDisplayed(const std::string& adSpaceId);
void OnClosed(const std::string& adSpaceId);
// Tells the SDK that the application ends.
void onDestroy();

}  // namespace QUORRAAndroid

// The ads SDK's helpers, which nothing in the client calls.
namespace QUAUtils {

inline bool isLog = true;
void Log(const std::string& msg);
// Each absent or empty entry becomes the empty text.
void null2Empty(std::vector<OptionalText>& texts);
void showToast(const std::string& msg);

}  // namespace QUAUtils

}  // namespace brannock::platform
