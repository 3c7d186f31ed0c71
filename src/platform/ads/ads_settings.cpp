/*
 * Reads the SKAdNetwork identifiers of one ad network from its property list, and registers the
 * settings types field by field. The two parts are independent: the loader adds to a set owned by
 * its caller, while the registration gives the type registry the names of the members.
 * `VekQuorraSettings`, registered here, is what `QUORRA::init` loads when it is given no app id.
 */
#include "platform/ads/ads_settings.h"

#include <pugixml.hpp>

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/assets/assets.h"

namespace brannock::platform {

// The set is added to and never cleared, so calls for several networks can share one set and
// repeated identifiers collapse. Each failure is logged and leaves the set as it was.
void QUADealSKAdNetworkUtils::loadSKAdNetWorkFormXml(std::set<std::string>& identifiers, SKAdNetWorkPlatform platform) {
    // The order must follow `SKAdNetWorkPlatform`, whose value is the index. `Chartboos`, for
    // example, is 5 and selects "Chartboost", giving the file name
    // "Chartboostskadnetworks.plist.xml". A new enumerator needs its entry at the same place.
    static constexpr const char* kNetworks[] = {"Facebook",   "Admob",     "AppLovin",  "Ironsource", "Engine",
                                                "Chartboost", "Tapjoy",    "Vungle",    "Adcolony",   "Mopub",
                                                "Pangle",     "Mintegral", "Arlington", "Fyber"};
    // As an unsigned number a negative value becomes huge, so the one comparison below rejects
    // both ends of the range.
    const auto index = static_cast<size_t>(platform);
    if (index >= std::size(kNetworks)) return Log::Error("[QUA AD] 严重错误，检查SKAdNetwork相关文件是否存在");

    pugi::xml_document document;
    const auto file =
        engine::Assets::Locate(fmt::format("Assets/QUORRA/Configs/iOS/{}skadnetworks.plist.xml", kNetworks[index]));
    // The order matters: the path is dereferenced only once it is known to exist. The last test
    // also rejects a document that parses but has no `plist` root or an empty one.
    if (!file || !document.load_file(file->c_str()) || !document.child("plist").first_child()) {
        return Log::Error("[QUA AD] 严重错误：解析SKAdNetwork失败");
    }
    // Takes the strings of each dictionary directly under the top array, whatever key stands
    // before them. An empty array is no error and adds nothing.
    for (const pugi::xpath_node& found : document.select_nodes("/plist/array/dict/string")) {
        // The view points into `document`, so the set receives the lower-case copy; "Ab1.Example"
        // is stored as "ab1.example". Lower case also makes spellings that differ only in case
        // count as one.
        if (const std::string_view text = found.node().text().get(); !text.empty()) identifiers.insert(ToLower(text));
    }
}

void DescribeAdsSettings(TypeRegistry& types) {
    // A field added to `QuaData` needs its own line here before the registry knows it.
    // `VekQuorraSettings` below holds this type twice, once for each platform.
    types.NativeClass<QuaData>("QuaData")
        .Field("LastTime", &QuaData::LastTime)
        .Field("facebook_enable", &QuaData::facebook_enable)
        .Field("admob_enable", &QuaData::admob_enable)
        .Field("admob_appId", &QuaData::admob_appId)
        .Field("engineAD_enable", &QuaData::engineAD_enable)
        .Field("engineAD_gameId", &QuaData::engineAD_gameId)
        .Field("applovin_enable", &QuaData::applovin_enable)
        .Field("applovin_sdkKey", &QuaData::applovin_sdkKey)
        .Field("ironSrc_enable", &QuaData::ironSrc_enable)
        .Field("ironSrc_appKey", &QuaData::ironSrc_appKey)
        .Field("arlington_enable", &QuaData::arlington_enable)
        .Field("arlington_appId", &QuaData::arlington_appId)
        .Field("mopub_enable", &QuaData::mopub_enable)
        .Field("mopub_appId", &QuaData::mopub_appId)
        .Field("tapjoy_enable", &QuaData::tapjoy_enable)
        .Field("tapjoy_appId", &QuaData::tapjoy_appId)
        .Field("chartboost_enable", &QuaData::chartboost_enable)
        .Field("chartboost_appId", &QuaData::chartboost_appId)
        .Field("chartboost_appSignature", &QuaData::chartboost_appSignature)
        .Field("pangle_enable", &QuaData::pangle_enable)
        .Field("pangle_appId", &QuaData::pangle_appId)
        .Field("vungle_enable", &QuaData::vungle_enable)
        .Field("vungle_appId", &QuaData::vungle_appId)
        .Field("adcolony_enable", &QuaData::adcolony_enable)
        .Field("adcolony_appId", &QuaData::adcolony_appId)
        .Field("adcolony_desNSPhotoLibrary", &QuaData::adcolony_desNSPhotoLibrary)
        .Field("adcolony_desNSCamera", &QuaData::adcolony_desNSCamera)
        .Field("adcolony_desNSMotion", &QuaData::adcolony_desNSMotion)
        .Field("adcolony_desNSPhotoLibraryAdd", &QuaData::adcolony_desNSPhotoLibraryAdd)
        .Field("mintegral_enable", &QuaData::mintegral_enable)
        .Field("mintegral_appId", &QuaData::mintegral_appId)
        .Field("mintegral_apiKey", &QuaData::mintegral_apiKey)
        .Field("fyber_enable", &QuaData::fyber_enable)
        .Field("fyber_appId", &QuaData::fyber_appId);
    // Of these fields `QUORRA::init` uses only `appIdAndroid`.
    types.NativeClass<VekQuorraSettings>("VekQuorraSettings")
        .Field("appIdAndroid", &VekQuorraSettings::appIdAndroid)
        .Field("appIdIos", &VekQuorraSettings::appIdIos)
        .Field("ios", &VekQuorraSettings::ios)
        .Field("android", &VekQuorraSettings::android);
}

}  // namespace brannock::platform
