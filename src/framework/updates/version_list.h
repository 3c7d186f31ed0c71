// What an update server publishes: a gzipped list of resources, and each resource gzipped under its digest.
#pragma once

#include <fmt/format.h>

#include "base/json_record.h"

namespace brannock::framework {

struct ListedResource {
    std::string RemoteName() const { return Sha256 + ".gz"; }

    std::string Name;
    int Length = 0, CompressedLength = 0;
    // Of the unpacked contents.
    std::string Sha256;

    static void Fields(auto& self, auto&& field) {
        field("Name", self.Name);
        field("Length", self.Length);
        field("CompressedLength", self.CompressedLength);
        field("Sha256", self.Sha256);
    }
};

struct VersionList {
    int InternalResourceVersion = 0;
    std::vector<ListedResource> Resources;

    static void Fields(auto& self, auto&& field) {
        field("InternalResourceVersion", self.InternalResourceVersion);
        field("Resources", self.Resources);
    }
};

// By which a downloaded list is known to be the announced one. The hash codes are CRC-32.
struct VersionListStamp {
    // Every file is named after its contents, so that no cache on the way can serve a stale one.
    std::string RemoteName() const { return fmt::format("VersionList.{:08x}.gz", static_cast<uint32_t>(hashCode)); }

    int length = 0, hashCode = 0, compressedLength = 0, compressedHashCode = 0;
};

}  // namespace brannock::framework
