// Whole files in and out. A failure is an I/O error that names the file.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

namespace brannock::inline base {

using Path = std::filesystem::path;

bool IsFile(const Path& path);
std::string ReadFile(const Path& path);
// Makes the folders it needs. A reader, or the next run after a crash, finds the old contents or the new.
void WriteFile(const Path& path, std::string_view contents);

// A free name beside `file` for a damaged copy of it, which a person can find: "prefs.db.damaged-20261229T101500",
// the time being the device's, in UTC.
Path DamagedName(const Path& file);

// Whether a name that comes from outside stays inside the folder it is joined to.
bool StaysInsideFolder(std::string_view name);

}  // namespace brannock::inline base
