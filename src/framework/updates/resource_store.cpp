/*
 * Checks resources against their listed length and digest, receives them through drafts, and keeps
 * a record of the installed update. A download goes through Add piece by piece and gets its final
 * name in Keep; once all files of a list are held, Install replaces the record and Mount points
 * the engine at them. Files are found by digest, so resources with the same contents share one.
 */
#include "framework/updates/resource_store.h"

#include <cstring>
#include <unordered_set>

#include "base/codec.h"
#include "base/log.h"
#include "engine/assets/assets.h"

namespace brannock::framework {
namespace {

// A SHA-256 digest is 32 bytes, written as two hexadecimal digits each.
constexpr size_t kDigestLength = 64;

// It names a file, here and on the server.
bool IsDigest(std::string_view text) {
    // Capital digits are refused too, and neither a separator nor a dot can get into the path that
    // FileOf builds.
    return text.size() == kDigestLength && text.find_first_not_of("0123456789abcdef") == text.npos;
}

}  // namespace

bool Matches(const ListedResource& resource, std::string_view contents) {
    // The length is compared first, so that a file of the wrong size costs no hashing.
    return std::ssize(contents) == resource.Length && Sha256(contents) == resource.Sha256;
}

void Validate(const VersionList& list) {
    for (const ListedResource& resource : list.Resources) {
        if (!StaysInsideFolder(resource.Name)) {
            throw Error(ErrorKind::Format, "The name '" + resource.Name + "' leaves the resource folder.");
        }
        // Contents may be empty, but their packed form may not: even then gzip has a header and a
        // trailer.
        if (resource.Length < 0 || resource.CompressedLength <= 0 || !IsDigest(resource.Sha256)) {
            throw Error(ErrorKind::Format, "The lengths or the digest of '" + resource.Name + "' are malformed.");
        }
    }
}

// Two resources of the same contents may arrive at once, so each draft has a name of its own. One that a killed client
// left behind goes when the next client takes the data folder, and a cut download starts again in a new draft.
ArrivingResource::ArrivingResource(ListedResource resource, Path file)
    : m_resource(std::move(resource)), m_file(std::move(file)), m_draft(CreateDraft(m_file, "download")) {
    m_output.open(m_draft, std::ios::binary | std::ios::trunc);
    if (!m_output) throw WriteError();
}

ArrivingResource::~ArrivingResource() {
    if (m_isKept) return;
    // Closed before the removal, since some platforms do not remove an open file.
    m_output.close();
    std::error_code ignored;
    remove(m_draft, ignored);
}

void ArrivingResource::Add(std::string_view packed) {
    m_packedLength += std::ssize(packed);
    m_unpacking.Add(packed, [this](std::string_view contents) { Write(contents); });
}

void ArrivingResource::Write(std::string_view contents) {
    m_length += std::ssize(contents);
    // Checked before the write, so the piece that goes too far never reaches the draft: with 1000
    // bytes listed and 900 written, a piece of 200 makes 1100 and throws.
    if (m_length > m_resource.Length) {
        throw Error(ErrorKind::Format,
                    fmt::format("The contents pass their listed length of {} bytes.", m_resource.Length));
    }
    m_digest.Add(contents);
    if (!m_output.write(contents.data(), std::ssize(contents))) throw WriteError();
}

void ArrivingResource::Keep() {
    const bool isIntact = m_unpacking.IsComplete() && m_packedLength == m_resource.CompressedLength &&
                          m_length == m_resource.Length && m_digest.Finish() == m_resource.Sha256;
    if (!isIntact) throw Error(ErrorKind::Format, "The download differs from what was announced.");
    // Closing flushes what is still buffered, so a full disk may show only here.
    m_output.close();
    if (!m_output) throw WriteError();
    std::error_code error;
    // Renamed only after all checks, so the final name never stands for half a download. If
    // anything above or here throws, m_isKept stays false and the destructor removes the draft.
    rename(m_draft, m_file, error);
    if (error) throw Error(ErrorKind::Io, fmt::format("Cannot write '{}': {}", m_file.string(), error.message()));
    m_isKept = true;
}

// Reads errno, so it has to be called right after the operation that failed.
Error ArrivingResource::WriteError() const {
    return {ErrorKind::Io, fmt::format("Cannot write '{}': {}", m_draft.string(), std::strerror(errno))};
}

// Starts as an empty list at the built-in version, which is what remains in use when the record is
// absent or refused.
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
    // The list names only what differs from the built-in files, so over other built-in files it
    // would be incomplete.
    if (installed.builtInVersion != m_installed.builtInVersion) throw Error("The built-in resources have changed.");
    Validate(installed.list);
    for (const ListedResource& resource : installed.list.Resources) {
        if (!Holds(resource)) throw Error("'" + resource.Name + "' is missing or damaged.");
    }
    // Assigned last, so that an error above leaves the built-in state untouched.
    m_installed = std::move(installed);
}

// Reads and hashes the whole file on each call, so its cost grows with the size of the resource.
bool ResourceStore::Holds(const ListedResource& resource) const {
    const Path file = FileOf(resource);
    return IsFile(file) && Matches(resource, ReadFile(file));
}

std::unique_ptr<ArrivingResource> ResourceStore::Receive(const ListedResource& resource) const {
    return std::make_unique<ArrivingResource>(resource, FileOf(resource));
}

void ResourceStore::Install(VersionList list) {
    Installed installed{m_installed.builtInVersion, std::move(list)};
    // The record is written before anything else changes. If that throws, the old list stays in
    // memory and none of its files has been removed.
    WriteFile(m_record, ToJson(installed));
    m_installed = std::move(installed);
    RemoveUnused();
}

// What cannot be removed now only takes room until the next update.
void ResourceStore::RemoveUnused() const {
    std::unordered_set<std::string> used;
    for (const ListedResource& resource : m_installed.list.Resources) used.insert(resource.Sha256);

    std::error_code ignored;
    // A folder that cannot be opened gives the end iterator, and the loop does not run.
    for (std::filesystem::directory_iterator file(m_files, ignored), end; file != end; file.increment(ignored)) {
        if (!used.contains(file->path().filename())) remove(file->path(), ignored);
    }
}

void ResourceStore::Mount() const {
    std::unordered_map<std::string, Path> files;
    // Maps the name that the game asks for to the file under its digest. Of two entries with the
    // same name, the later one counts.
    for (const ListedResource& resource : m_installed.list.Resources) files[resource.Name] = FileOf(resource);
    engine::Assets::SetOverrides(std::move(files));
}

}  // namespace brannock::framework
