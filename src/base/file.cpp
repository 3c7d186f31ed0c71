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
#include "base/number.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

Error FileError(std::string_view verb, const Path& path, const std::string& reason) {
    return {ErrorKind::Io, fmt::format("Cannot {} '{}': {}", verb, path.string(), reason)};
}

constexpr std::string_view kDraftKinds[] = {"writing", "download"};
std::atomic<unsigned> g_drafts = 0;

// A name beside `path` that no other writer uses, this process's other threads included, made there empty.
std::pair<Path, int> OpenDraft(const Path& path, std::string_view kind) {
    for (;;) {
        Path draft = fmt::format("{}.{}-{}.{}", path.string(), getpid(), ++g_drafts, kind);
        const int file = open(draft.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
        if (file >= 0) return {std::move(draft), file};
        // A writer before us, under the same process id, left that one behind.
        if (errno != EEXIST) throw FileError("write", path, std::strerror(errno));
    }
}

// The process id in a draft's name, "….<pid>-<n>.<kind>".
std::optional<pid_t> WriterOfDraft(const std::string& name) {
    const size_t kindStart = name.rfind('.');
    if (kindStart == name.npos || !std::ranges::count(kDraftKinds, std::string_view(name).substr(kindStart + 1)))
        return std::nullopt;
    const size_t writerStart = name.rfind('.', kindStart - 1);
    if (writerStart == name.npos || writerStart == 0) return std::nullopt;
    const std::vector<std::string> writer =
        Split(std::string_view(name).substr(writerStart + 1, kindStart - writerStart - 1), '-');
    const auto isNumber = [](const std::string& text) {
        return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
    };
    if (writer.size() != 2 || !isNumber(writer[0]) || !isNumber(writer[1])) return std::nullopt;
    return TryParse<pid_t>(writer[0]);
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

    const auto [draft, file] = OpenDraft(path, "writing");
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

Path CreateDraft(const Path& file, std::string_view kind) {
    std::error_code ignored;
    create_directories(file.parent_path(), ignored);
    auto [draft, descriptor] = OpenDraft(file, kind);
    close(descriptor);
    return std::move(draft);
}

void RemoveDraftsOfEndedWriters(const Path& folder) {
    // Before this process has made a draft, one under its own id is a former process's that had the same id.
    const bool hasDrafts = g_drafts > 0;
    std::error_code error;
    std::vector<Path> ended;
    for (std::filesystem::recursive_directory_iterator entry(folder, error), end; !error && entry != end;
         entry.increment(error)) {
        const std::optional<pid_t> writer = WriterOfDraft(entry->path().filename());
        if (writer && (*writer != getpid() || !hasDrafts) && entry->is_regular_file(error)) ended.push_back(*entry);
    }
    for (const Path& draft : ended) remove(draft, error);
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
