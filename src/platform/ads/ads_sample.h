// The behaviour of the ads SDK's demo scene: one method a button, and every callback in the log.
#pragma once

#include "engine/scene/component.h"

namespace brannock::platform {

class AdsSample final : public engine::Behaviour {
public:
    void LoadAd();
    void ShowInterstitial();
    void ShowRewardVideo();
    void ShowBanner();
    void AdjustBanner();
    void HideBanner();
    void ShowTest();
    void GetInfo();

    std::string videoAdSpaceId, interstitialAdSpaceId, bannerAdSpaceId;

private:
    void Start() override;
};

void DescribeAdsSample(TypeRegistry& types);

}  // namespace brannock::platform
