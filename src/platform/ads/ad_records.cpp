/*
 * Turns the SDK's JSON answers into records and back, and registers them for the scripts.
 * `QuaAd::Parse` picks the class by the ad type in the text, and the `ToString` overrides write
 * the fields of that class.
 */
#include "platform/ads/ad_records.h"

#include "base/reflection/type_registry.h"
#include "platform/ads/ads_sdk.h"

namespace brannock::platform {

// Names must match exactly: "REWARD_VIDEO" gives "4", while "reward_video" gives "-1". The map is
// built once, at the first call.
const char* QuaAdType::convertAdTypeIOS(const std::string& name) {
    static const OrderedMap<std::string, const char*> types{{"INTERSTITIAL", INTERSTITIALAD},
                                                            {"BANNER", BANNERAD},
                                                            {"BUTTON", BUTTONAD},
                                                            {"REWARD_VIDEO", REWARDEDAD},
                                                            {"NATIVE", NATIVEAD}};
    return types.ValueOr(name, UNKOWN);
}

Ref<QuaAd> QuaAd::Parse(std::string_view json) {
    // A first pass reads the common fields just to learn `adType`; "2" or "5" then has the same
    // text parsed again as the richer class, and "4" keeps this record. Empty text is read as
    // `{}`, which has no type, so the second pass is not reached with it.
    const auto ad = ParseRecord<QuaAd>(json.empty() ? "{}" : json);
    if (ad->adType == QuaAdType::BUTTONAD) return ParseRecord<QuaButtonAd>(json);
    if (ad->adType == QuaAdType::NATIVEAD) return ParseRecord<QuaNativeAd>(json);
    return ad;
}

// The overrides below repeat this body because `*this` has a different static type in each, and
// that type selects the members written.
std::string QuaAd::ToString() const { return ToJson(*this); }

std::string QuaButtonAd::ToString() const { return ToJson(*this); }

std::string QuaNativeAd::ToString() const { return ToJson(*this); }

Ref<QuaRewardItem> QuaRewardItem::Parse(std::string_view json) {
    return ParseRecord<QuaRewardItem>(json.empty() ? "{}" : json);
}

std::string QuaRewardItem::ToString() const { return ToJson(*this); }

void DescribeAdRecords(TypeRegistry& types) {
    DescribeMembers<QuaError>(types.Class<QuaError>("QuaError").Constructor<>());
    DescribeMembers<QuaRewardItem>(
        types.Class<QuaRewardItem>("QuaRewardItem").Constructor<>().Method("ToString", &QuaRewardItem::ToString));
    // The three event methods report to the SDK by `positionId`, so a record without one reports
    // an empty position.
    DescribeMembers<QuaAd>(types.Class<QuaAd>("QuaAd")
                               .Constructor<>()
                               .Method("ToString", &QuaAd::ToString)
                               .Method("OnClicked", [](QuaAd& ad) { QUORRAAndroid::OnClicked(ad.positionId); })
                               .Method("OnDisplayed", [](QuaAd& ad) { QUORRAAndroid::OnDisplayed(ad.positionId); })
                               .Method("OnClosed", [](QuaAd& ad) { QUORRAAndroid::OnClosed(ad.positionId); }));
    // Both spellings reach the same field; the common fields come from the `QuaAd` base.
    types.Class<QuaButtonAd, QuaAd>("QuaButtonAd")
        .Property("buttonImageUrl", &QuaButtonAd::buttonImageUrl)
        .Property("ButtonImageUrl", &QuaButtonAd::buttonImageUrl);
    types.Class<QuaNativeAd, QuaAd>("QuaNativeAd")
        .Property("nativeAd", &QuaNativeAd::nativeAd)
        .Property("NativeAd", &QuaNativeAd::nativeAd);
}

}  // namespace brannock::platform
