// The asset server's version record, and where it and the updates are found.
#pragma once

#include "framework/updates/version_list.h"

namespace brannock::core {

inline constexpr const char* kPlatformPath = "Android";

// The servers publish "AndroidVersion.txt", with no separator.
inline std::string VersionRecordUrl(const std::string& assetUrl) { return assetUrl + kPlatformPath + "Version.txt"; }
inline std::string UpdatePrefix(const std::string& assetUrl) { return assetUrl + kPlatformPath + "/"; }

// The client reads the resource version and the version list's stamp; the download prefix comes from the game
// server's asset address instead of "UpdatePrefixUri".
struct VersionInfo {
    bool ForceUpdateGame = false;
    std::string LatestGameVersion;
    int InternalGameVersion = 0;
    int InternalResourceVersion = 0;
    std::string UpdatePrefixUri;
    framework::VersionListStamp list;

    static void Fields(auto& self, auto&& field) {
        field("ForceUpdateGame", self.ForceUpdateGame);
        field("LatestGameVersion", self.LatestGameVersion);
        field("InternalGameVersion", self.InternalGameVersion);
        field("InternalResourceVersion", self.InternalResourceVersion);
        field("UpdatePrefixUri", self.UpdatePrefixUri);
        field("VersionListLength", self.list.length);
        field("VersionListHashCode", self.list.hashCode);
        field("VersionListCompressedLength", self.list.compressedLength);
        field("VersionListCompressedHashCode", self.list.compressedHashCode);
    }
};

}  // namespace brannock::core
