// The ads SDK's settings. The client reads only the app id; the rest is for the SDK's build step.
#pragma once

#include <set>

#include "platform/pluginruntime/base_setting.h"

namespace brannock::platform {

// The ad networks of one platform.
struct QuaData {
    bool facebook_enable = false, admob_enable = false, engineAD_enable = false, applovin_enable = false,
         ironSrc_enable = false, arlington_enable = false, mopub_enable = false, tapjoy_enable = false,
         chartboost_enable = false, pangle_enable = false, vungle_enable = false, adcolony_enable = false,
         mintegral_enable = false, fyber_enable = false;
    std::string LastTime, admob_appId, engineAD_gameId, applovin_sdkKey, ironSrc_appKey, arlington_appId, mopub_appId,
        tapjoy_appId, chartboost_appId, chartboost_appSignature, pangle_appId, vungle_appId, adcolony_appId,
        adcolony_desNSPhotoLibrary, adcolony_desNSCamera, adcolony_desNSMotion, adcolony_desNSPhotoLibraryAdd,
        mintegral_appId, mintegral_apiKey, fyber_appId;

    bool IsValid() const { return !LastTime.empty(); }
};

struct VekQuorraSettings : BaseSetting {
    static constexpr const char* AssetName = "QUORRASettings";

    std::string appIdAndroid, appIdIos;
    QuaData ios, android;
};

// The ad networks' keys, as the Android build takes them.
struct AndroidConfigBean {
    std::string admob_applicationId, ironsource_appkey, applovin_key, engineads_gameid, arlington_appid,
        chartboost_appid, mopub_appid, pangle_appid, chartboost_appsignature, tapjoy_sdkkey, vungle_appid,
        adcolony_appid, quorra_facebook_enable, quorra_admob_enable, quorra_applovin_enable;
};

enum class SKAdNetWorkPlatform {
    Facebook,
    Admob,
    AppLovin,
    Ironsource,
    Engine,
    Chartboos,
    Tapjoy,
    Vungle,
    Adcolony,
    Mopub,
    Pangle,
    Mintegral,
    Arlington,
    Fyber
};

namespace QUADealSKAdNetworkUtils {

// Adds the network's SKAdNetwork identifiers, in lower case, for the iOS build.
void loadSKAdNetWorkFormXml(std::set<std::string>& identifiers, SKAdNetWorkPlatform platform);

}  // namespace QUADealSKAdNetworkUtils

void DescribeAdsSettings(TypeRegistry& types);

}  // namespace brannock::platform
