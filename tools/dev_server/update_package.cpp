/*
 * Turns a set of files into a download package in three layers: gzipped resources, a gzipped list
 * of them, and a plain JSON record of the list. Each layer holds lengths and hashes of the one
 * below, so they have to be built in this order.
 */
#include "dev_server/update_package.h"

#include "base/codec.h"
#include "core/startup/version_info.h"

namespace brannock::dev_server {
namespace {

int LengthOf(std::string_view data) { return static_cast<int>(data.size()); }

// Checksums from 0x80000000 up come out negative: 0xFFFFFFFF becomes -1.
int HashCodeOf(std::string_view data) { return static_cast<int>(Crc32(data)); }

}  // namespace

UpdatePackage PackUpdate(const Files& resources, int version) {
    const std::string prefix = core::UpdatePrefix("");
    UpdatePackage package;
    framework::VersionList list{version};
    for (const auto& [name, contents] : resources) {
        std::string packed = Gzip(contents);
        // The hash covers the unpacked contents. The packed length must be read before `packed` is
        // moved away below.
        list.Resources.push_back({name, LengthOf(contents), LengthOf(packed), Sha256(contents)});
        package[prefix + list.Resources.back().RemoteName()] = std::move(packed);
    }

    const std::string text = ToJson(list), packed = Gzip(text);
    const core::VersionInfo record{.InternalResourceVersion = version,
                                   .list = {LengthOf(text), HashCodeOf(text), LengthOf(packed), HashCodeOf(packed)}};
    package[prefix + record.list.RemoteName()] = packed;
    package[core::VersionRecordUrl("")] = ToJson(record);
    return package;
}

UpdatePackage PackUpdate(const Path& folder, int version) {
    Files resources;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        // Names are relative to the folder: "ui/a.png" for a file one level down.
        if (entry.is_regular_file()) resources[entry.path().lexically_relative(folder)] = ReadFile(entry);
    }
    return PackUpdate(resources, version);
}

}  // namespace brannock::dev_server
