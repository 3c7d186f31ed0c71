#include "framework/updates/resource_store.h"

#include <unordered_set>

#include "base/codec.h"
#include "base/log.h"
#include "engine/assets/assets.h"

namespace brannock::framework {
namespace {

constexpr size_t kDigestLength = 64;

// It names a file, here and on the server.
bool IsDigest(std::string_view text) {
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

bool Matches(const ListedResource& resource, std::string_view contents) {
    return std::ssize(contents) == resource.Length && Sha256(contents) == resource.Sha256;
}

void Validate(const VersionList& list) {
    for (const ListedResource& resource : list.Resources) {
        if (!StaysInsideFolder(resource.Name)) {
            throw Error(ErrorKind::Format, "The name '" + resource.Name + "' leaves the resource folder.");
        }
        if (resource.Length < 0 || resource.CompressedLength <= 0 || !IsDigest(resource.Sha256)) {
            throw Error(ErrorKind::Format, "The lengths or the digest of '" + resource.Name + "' are malformed.");
        }
    }
}

ResourceStore::ResourceStore(Path folder, int builtInVersion)
    : m_record(folder / "installed.json"), m_files(folder / "files"), m_installed{builtInVersion, {builtInVersion}} {
    try {
        if (IsFile(m_record)) ReadInstalled();
    } catch (const Error& error) {
        Log::Warning("The installed update is not used. {}", error.what());
    }
}

void ResourceStore::ReadInstalled() {
    auto installed = FromJson<Installed>(Json::Parse(ReadFile(m_record)));
    if (installed.builtInVersion != m_installed.builtInVersion) throw Error("The built-in resources have changed.");
    Validate(installed.list);
    for (const ListedResource& resource : installed.list.Resources) {
        if (!Holds(resource)) throw Error("'" + resource.Name + "' is missing or damaged.");
    }
    m_installed = std::move(installed);
}

bool ResourceStore::Holds(const ListedResource& resource) const {
    const Path file = FileOf(resource);
    return IsFile(file) && Matches(resource, ReadFile(file));
}

void ResourceStore::Keep(const ListedResource& resource, std::string_view contents) const {
    WriteFile(FileOf(resource), contents);
}

void ResourceStore::Install(VersionList list) {
    Installed installed{m_installed.builtInVersion, std::move(list)};
    WriteFile(m_record, ToJson(installed));
    m_installed = std::move(installed);
    RemoveUnused();
}

// What cannot be removed now only takes room until the next update.
void ResourceStore::RemoveUnused() const {
    std::unordered_set<std::string> used;
    for (const ListedResource& resource : m_installed.list.Resources) used.insert(resource.Sha256);

    std::error_code ignored;
    for (std::filesystem::directory_iterator file(m_files, ignored), end; file != end; file.increment(ignored)) {
        if (!used.contains(file->path().filename())) remove(file->path(), ignored);
    }
}

void ResourceStore::Mount() const {
    std::unordered_map<std::string, Path> files;
    for (const ListedResource& resource : m_installed.list.Resources) files[resource.Name] = FileOf(resource);
    engine::Assets::SetOverrides(std::move(files));
}

}  // namespace brannock::framework
