// What the ads SDK answers with.
#pragma once

#include "platform/sdkframe/sdk_record.h"

namespace brannock::platform {

// The values of `QuaAd::adType`.
namespace QuaAdType {

// Texts, not numbers, because `adType` is a string in the JSON and is compared with them by
// content. The values skip "3".
inline constexpr const char *INTERSTITIALAD = "0", *BANNERAD = "1", *BUTTONAD = "2", *REWARDEDAD = "4", *NATIVEAD = "5",
                            *UNKOWN = "-1";

// Maps a type name to one of the constants above, or to `UNKOWN`. The pointer refers to a
// constant, so the caller must not free it.
const char* convertAdTypeIOS(const std::string& name);

}  // namespace QuaAdType

struct QuaError : SdkRecord {
    std::string code, message;

    // Pairs each JSON key with its field by calling `member` once for each. A field added to the
    // record must be listed here too, or reading and writing pass it by.
    static void Members(auto&& member) {
        member("code", &QuaError::code);
        member("message", &QuaError::message);
    }
};

struct QuaAd : SdkRecord {
    std::string positionId, adType, platformId, platformDesc, bid;
    // Starts as an empty record, so a new ad can be asked for its error without a null check.
    Ref<QuaError> error = MakeRef<QuaError>();

    // Of the class that its `adType` names. An empty text gives an empty record.
    static Ref<QuaAd> Parse(std::string_view json);
    // Virtual so that a button or native ad held as a `Ref<QuaAd>` still writes its extra field.
    virtual std::string ToString() const;

    static void Members(auto&& member) {
        member("positionId", &QuaAd::positionId);
        member("adType", &QuaAd::adType);
        member("platformId", &QuaAd::platformId);
        member("platformDesc", &QuaAd::platformDesc);
        member("bid", &QuaAd::bid);
        member("error", &QuaAd::error);
    }
};

struct QuaButtonAd : QuaAd {
    std::string buttonImageUrl;

    std::string ToString() const override;

    static void Members(auto&& member) {
        // The common keys are listed first. Without this call a button ad would lose its position,
        // type and error when parsed.
        QuaAd::Members(member);
        member("buttonImageUrl", &QuaButtonAd::buttonImageUrl);
    }
};

struct QuaNativeAd : QuaAd {
    // JSON text.
    std::string nativeAd;

    std::string ToString() const override;

    static void Members(auto&& member) {
        // As for the button ad, the base keys have to be passed on by hand, since this `Members`
        // hides the inherited one.
        QuaAd::Members(member);
        member("nativeAd", &QuaNativeAd::nativeAd);
    }
};

struct QuaRewardItem : SdkRecord {
    // `rewardAmount` is kept as text, so a caller that counts with it must convert it first.
    std::string platform, quaPosId, platformPosId, rewardType, rewardAmount, bid;

    // Empty text gives a record with empty fields, not null.
    static Ref<QuaRewardItem> Parse(std::string_view json);
    std::string ToString() const;

    static void Members(auto&& member) {
        member("platform", &QuaRewardItem::platform);
        member("quaPosId", &QuaRewardItem::quaPosId);
        member("platformPosId", &QuaRewardItem::platformPosId);
        member("rewardType", &QuaRewardItem::rewardType);
        member("rewardAmount", &QuaRewardItem::rewardAmount);
        member("bid", &QuaRewardItem::bid);
    }
};

// The answers of the SDK's iOS half.
struct QUAIosRewardItem {
    // Plain text fields without a `Members` list, unlike the records above, so `DescribeMembers`
    // cannot be used on this struct as it stands.
    std::string platform, adID, adPositionAd, rewardName, rewardType, rewardAmount;
};

struct QUAIosError {
    std::string errorDesc;
};

// The reward and the error are held by value: both exist in every answer, and an empty `errorDesc`
// is the state they start in, not a null.
struct QUAIosAdConvertBean {
    std::string platformName, adName, adDesc, placementId, adPositionAd, adId, adResulet, adType;
    QUAIosRewardItem rewardItem;
    QUAIosError error;
    std::string nativeAdJSON, bid;
};

void DescribeAdRecords(TypeRegistry& types);

}  // namespace brannock::platform
