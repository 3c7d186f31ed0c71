#include "base/file.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <fstream>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "base/date_time.h"
#include "base/error.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

Error FileError(std::string_view verb, const Path& path, const std::string& reason) {
    return {ErrorKind::Io, fmt::format("Cannot {} '{}': {}", verb, path.string(), reason)};
}

// A name beside `path` that no other writer uses, this process's other threads included, made there empty.
std::pair<Path, int> CreateDraft(const Path& path) {
    static std::atomic<unsigned> drafts = 0;
    for (;;) {
        Path draft = fmt::format("{}.{}-{}.writing", path.string(), getpid(), ++drafts);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0) return {std::move(draft), file};
        // A writer before us, under the same process id, left that one behind.
        if (errno != EEXIST) throw FileError("write", path, std::strerror(errno));
    }
}

bool WriteWhole(int file, std::string_view contents) {
    while (!contents.empty()) {
        const ssize_t written = write(file, contents.data(), contents.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) return false;
        contents.remove_prefix(static_cast<size_t>(written));
    }
    return true;
}

}  // namespace

bool IsFile(const Path& path) {
    std::error_code ignored;
    return is_regular_file(path, ignored);
}

// The size is taken from the file that was opened, so that a file renamed into place meanwhile is read whole or not at
// all, never the new one's start cut at the old one's length.
std::string ReadFile(const Path& path) {
    std::ifstream file(path, std::ios::binary | std::ios::ate);
    if (!file) throw FileError("read", path, std::strerror(errno));
    if (std::filesystem::is_directory(path)) throw FileError("read", path, std::strerror(EISDIR));
    const std::streamoff size = file.tellg();
    std::string contents(size > 0 ? static_cast<size_t>(size) : 0, '\0');
    if (!file.seekg(0) || !file.read(contents.data(), std::ssize(contents)))
        throw FileError("read", path, std::strerror(errno));
    return contents;
}

void WriteFile(const Path& path, std::string_view contents) {
    std::error_code error;
    create_directories(path.parent_path(), error);

    const auto [draft, file] = CreateDraft(path);
    bool isWritten = WriteWhole(file, contents);
    std::string reason = isWritten ? "" : std::strerror(errno);
    if (close(file) != 0 && isWritten) {
        isWritten = false;
        reason = std::strerror(errno);
    }
    if (isWritten) {
        rename(draft, path, error);
        if (!error) return;
        reason = error.message();
    }
    remove(draft, error);
    throw FileError("write", path, reason);
}

bool HoldsExactly(const Path& path, std::string_view contents) {
    std::error_code error;
    const auto size = file_size(path, error);
    if (error || size != contents.size()) return false;
    try {
        return ReadFile(path) == contents;
    } catch (const Error&) {
        return false;
    }
}

std::optional<FileLock> FileLock::TryLock(const Path& file) {
    // Read-only, so that a folder that can no longer be written to can still be locked, and say so later.
    const int descriptor = open(file.c_str(), O_RDONLY | O_CREAT | O_CLOEXEC, 0644);
    if (descriptor < 0) throw FileError("lock", file, std::strerror(errno));
    FileLock lock(descriptor);
    while (flock(descriptor, LOCK_EX | LOCK_NB) != 0) {
        if (errno == EWOULDBLOCK) return std::nullopt;
        if (errno != EINTR) throw FileError("lock", file, std::strerror(errno));
    }
    return lock;
}

FileLock::~FileLock() {
    if (m_descriptor >= 0) close(m_descriptor);
}

Path DamagedName(const Path& file) {
    const std::string stem = file.string() + ".damaged-" + DateTime::UtcNow().Format("yyyyMMddTHHmmss");
    Path name = stem;
    for (int copy = 2; std::filesystem::exists(name) || std::filesystem::exists(name.string() + "-wal"); ++copy)
        name = stem + "-" + std::to_string(copy);
    return name;
}

bool StaysInsideFolder(std::string_view name) {
    if (name.empty() || name.starts_with('/') || name.find_first_of({"\\\0", 2}) != name.npos) return false;
    return std::ranges::count(Split(name, '/'), "..") == 0;
}

}  // namespace brannock::inline base
