// The asset server's version record, and where it and the updates are found.
#pragma once

#include "framework/updates/version_list.h"

namespace brannock::core {

inline constexpr const char* kPlatformPath = "Android";

// The servers publish "AndroidVersion.txt", with no separator.
inline std::string VersionRecordUrl(const std::string& assetUrl) { return assetUrl + kPlatformPath + "Version.txt"; }
inline std::string UpdatePrefix(const std::string& assetUrl) { return assetUrl + kPlatformPath + "/"; }

// The record's other members, such as "ForceUpdateGame" and "UpdatePrefixUri", are the game server's to say.
struct VersionInfo {
    int InternalResourceVersion = 0;
    framework::VersionListStamp list;

    static void Fields(auto& self, auto&& field) {
        field("InternalResourceVersion", self.InternalResourceVersion);
        field("VersionListLength", self.list.length);
        field("VersionListHashCode", self.list.hashCode);
        field("VersionListCompressedLength", self.list.compressedLength);
        field("VersionListCompressedHashCode", self.list.compressedHashCode);
    }
};

}  // namespace brannock::core
