#include "base/file.h"

#include <algorithm>
#include <cstring>
#include <fstream>

#include <fmt/format.h>

#include "base/date_time.h"
#include "base/error.h"
#include "base/text.h"

namespace brannock::inline base {
namespace {

Error FileError(std::string_view verb, const Path& path, const std::string& reason) {
    return {ErrorKind::Io, fmt::format("Cannot {} '{}': {}", verb, path.string(), reason)};
}

}  // namespace

bool IsFile(const Path& path) {
    std::error_code ignored;
    return is_regular_file(path, ignored);
}

std::string ReadFile(const Path& path) {
    std::error_code error;
    const auto size = file_size(path, error);
    if (error) throw FileError("read", path, error.message());

    std::string contents(size, '\0');
    std::ifstream file(path, std::ios::binary);
    if (!file.read(contents.data(), std::ssize(contents))) throw FileError("read", path, std::strerror(errno));
    return contents;
}

void WriteFile(const Path& path, std::string_view contents) {
    std::error_code error;
    create_directories(path.parent_path(), error);

    const Path draft = path.string() + ".writing";
    std::ofstream file(draft, std::ios::binary);
    file.write(contents.data(), std::ssize(contents));
    file.close();
    if (file) {
        rename(draft, path, error);
        if (!error) return;
    }
    const std::string reason = file ? error.message() : std::strerror(errno);
    remove(draft, error);
    throw FileError("write", path, reason);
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
