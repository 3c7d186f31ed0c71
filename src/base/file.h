// Whole files in and out. A failure is an I/O error that names the file.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace brannock::inline base {

using Path = std::filesystem::path;

bool IsFile(const Path& path);
std::string ReadFile(const Path& path);
// Makes the folders it needs. A reader, or the next run after a crash, finds the old contents or the new: the file is
// written under a name of this writer's own and renamed into place, so that two writers never share a half-written
// file.
void WriteFile(const Path& path, std::string_view contents);
// An empty draft of the file, under a name of this writer's own: "….<pid>-<n>.<kind>". Nothing removes it but its
// writer, or the next client on the folder once the writer has ended.
Path CreateDraft(const Path& file, std::string_view kind);
// Removes the drafts that writers which have ended left under the folder. Only its one client writes in a data
// folder, so that client calls this once it holds the folder, before it writes there.
void RemoveDraftsOfEndedWriters(const Path& folder);
// Whether the file is there and holds exactly `contents`.
bool HoldsExactly(const Path& path, std::string_view contents);

// An exclusive lock on a file, which is made if need be, held until the lock is destroyed or the process ends.
class FileLock {
public:
    // None while another holder has it; an I/O error when the file can be neither made nor opened.
    static std::optional<FileLock> TryLock(const Path& file);

    FileLock(FileLock&& other) noexcept : m_descriptor(std::exchange(other.m_descriptor, -1)) {}
    FileLock& operator=(FileLock other) noexcept {
        std::swap(m_descriptor, other.m_descriptor);
        return *this;
    }
    ~FileLock();

private:
    explicit FileLock(int descriptor) : m_descriptor(descriptor) {}

    int m_descriptor;
};

// A free name beside `file` for a damaged copy of it, which a person can find: "prefs.db.damaged-20261229T101500",
// the time being the device's, in UTC.
Path DamagedName(const Path& file);

// Whether a name that comes from outside stays inside the folder it is joined to.
bool StaysInsideFolder(std::string_view name);

}  // namespace brannock::inline base
