/*
 * Works out the client's folder and bundle paths and wraps file-system work in the program's own
 * errors. FilePathTools builds and converts path texts, and FileUtil lists, tests, writes and
 * copies files; each leans on the other, for instance when FileUtil makes parent folders through
 * CreateFolderByFilePath. Listings go through two helpers: Entries treats a missing folder as
 * empty, while ExistingEntries raises an error for it.
 */
#include "core/utils/file_tools.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "base/error.h"
#include "core/config/game_config.h"
#include "core/utils/string_utils.h"
#include "engine/application.h"
#include "engine/assets/assets.h"

namespace brannock::core {
namespace {

namespace fs = std::filesystem;

// Runs a file-system call, with its failure as an error of ours.
void Checked(auto&& call) {
    // Other exceptions pass through unchanged, so calls may be nested: an Error from an inner one
    // is not wrapped again.
    try {
        call();
    } catch (const fs::filesystem_error& error) {
        throw Error(ErrorKind::Io, error.what());
    }
}

bool IsFolder(const Path& path) {
    // With an error code, a path that cannot be read counts as no folder instead of throwing.
    std::error_code ignored;
    return is_directory(path, ignored);
}

bool IsMeta(const Path& file) { return file.native().ends_with(".meta"); }

bool IsFinderFile(const Path& file) { return file.filename() == ".DS_Store"; }

// A folder that does not exist is the file system's error.
std::vector<Path> ExistingEntries(const Path& folder, auto&& isWanted) {
    std::vector<Path> entries;
    // The empty braces are the end iterator. The listing covers one level, in whatever order the
    // file system gives.
    Checked([&] { entries.assign(fs::directory_iterator(folder), {}); });
    std::erase_if(entries, std::not_fn(isWanted));
    return entries;
}

std::vector<Path> Entries(const Path& folder, auto&& isWanted) {
    return IsFolder(folder) ? ExistingEntries(folder, isWanted) : std::vector<Path>();
}

// The built-in resources stand for both the shipped files and the project.
const Path& BuiltInFolder() { return At(engine::Assets::Folders(), 0); }

std::string ProjectFolder() { return (BuiltInFolder() / "Assets").string(); }

std::string ForPlatform(const Path& folder) { return (folder / GameConfig::TargetPlatformName).string(); }

}  // namespace

namespace FilePathTools {

// The path table, worked out when it is first used.
std::string persistentDataPath_Platform() {
    static const std::string path =
        engine::Application::DataFolder().string() + "/DownLoad/" + GameConfig::TargetPlatformName;
    return path;
}
std::string persistentDataPath_Platform_AsUrl() {
    static const std::string url = "file://" + persistentDataPath_Platform();
    return url;
}
std::string streamingAssetsPath_Platform() {
    static const std::string path = ForPlatform(BuiltInFolder());
    return path;
}
std::string streamingAssetsPath_Platform_AsUrl() { return streamingAssetsPath_Platform(); }
std::string assetBundleOutPath() {
    static const std::string path = ProjectFolder() + "/AssetBundleOut/" + GameConfig::TargetPlatformName;
    return path;
}
std::string assetBundleOutReleasePath() {
    static const std::string path = ProjectFolder() + "/AssetBundleOutRelease/" + GameConfig::TargetPlatformName;
    return path;
}
std::string assetBundleOutPath_AsUrl() {
    static const std::string url = "file:///" + assetBundleOutPath();
    return url;
}

std::string GetBundleLoadPath(std::string_view relativePath) {
    return fmt::format("{}/{}", persistentDataPath_Platform(), relativePath);
}

std::string GetAssetEditorPath(std::string_view path) { return fmt::format("Assets/Export/{}", path); }

std::string NormalizePath(std::string_view path) { return ReplaceAll(path, "\\", "/"); }

std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to) {
    if (const size_t at = text.find(from); at != text.npos) text.replace(at, from.size(), to);
    return text;
}

std::string GetRelativePath(std::string_view fullPath) {
    // With the project in "/game/Assets", "/game/Assets/Export/a.png" becomes
    // "Assets/Export/a.png"; GetAbsolutePath turns it back.
    return ReplaceFirst(NormalizePath(fullPath), ProjectFolder(), "Assets");
}

std::string GetAbsolutePath(std::string_view projectPath) {
    return ReplaceFirst(NormalizePath(projectPath), "Assets", ProjectFolder());
}

std::string GetFullpathRelativeExport(std::string_view path) {
    return fmt::format("{}/Export/{}", ProjectFolder(), path);
}

std::string GetShortPathRelativeExport(std::string_view fullPath) {
    const std::string path = NormalizePath(fullPath);
    return StringUtils::GetAfterFirst(path, "Export/").value_or(path);
}

void CreateFolder(const Path& folder) {
    Checked([&] { create_directories(folder); });
}

void CreateFolderByFilePath(const Path& file) {
    // A bare file name has no parent, and create_directories fails on an empty path.
    if (file.has_parent_path()) CreateFolder(file.parent_path());
}

std::vector<Path> GetSubFoldPaths(const Path& folder) {
    // GetFiles searches all depths and gives nothing for a plain file, so this keeps the direct
    // sub-folders that hold a file other than .meta somewhere below.
    return Entries(folder, [](const Path& entry) { return !FileUtil::GetFiles(entry).empty(); });
}

std::vector<Path> GetFilePaths(const Path& folder) {
    return Entries(folder, [](const Path& entry) { return IsFile(entry) && !IsMeta(entry) && !IsFinderFile(entry); });
}

}  // namespace FilePathTools

namespace FileUtil {

// Files of the sub-folders come before the folder's own, at any depth. The .meta files are left
// out, .DS_Store files are not.
std::vector<Path> GetFiles(const Path& folder) {
    std::vector<Path> files;
    for (const Path& subFolder : Entries(folder, IsFolder)) {
        std::ranges::move(GetFiles(subFolder), std::back_inserter(files));
    }
    std::ranges::remove_copy_if(Entries(folder, IsFile), std::back_inserter(files), IsMeta);
    return files;
}

Path GetNewestCreateDirectory(const Path& root) {
    const std::vector<Path> folders = Entries(root, IsFolder);
    if (folders.empty()) throw Error(ErrorKind::Io, fmt::format("'{}' has no sub-folder.", root.string()));
    // Judged by the last write, so a folder whose entries changed lately can beat one created
    // after it.
    return std::ranges::max(folders, {}, [](const Path& folder) { return last_write_time(folder); });
}

bool HasNoFile(const Path& folder) {
    // The file is a copy because replace_extension changes it. "art.meta" beside a folder "art" is
    // ignored, whereas "a.png.meta" names no folder and counts as a file.
    return std::ranges::all_of(ExistingEntries(folder, IsFile), [](Path file) {
        return IsFinderFile(file) || (file.extension() == ".meta" && IsFolder(file.replace_extension()));
    });
}

bool IsEmptyDirectory(const Path& folder) {
    return HasNoFile(folder) && std::ranges::all_of(ExistingEntries(folder, IsFolder), IsEmptyDirectory);
}

// The folder test comes first because IsEmptyDirectory throws for a missing folder.
bool IsEmptyOrNotExit(const Path& folder) { return !IsFolder(folder) || IsEmptyDirectory(folder); }

void CreateFile(const Path& folder, std::string_view name, std::string_view text) {
    WriteFile(folder / name, fmt::format("{}\n", text));
}

void AppendText(const Path& folder, std::string_view name, std::string_view text) {
    FilePathTools::CreateFolder(folder);
    std::ofstream file(folder / name, std::ios::app | std::ios::binary);
    // std::endl flushes, so a failed write shows in this test, as does a failed open. It also ends
    // each text with a newline.
    if (!(file << text << std::endl)) throw Error(ErrorKind::Io, "Cannot write '" + (folder / name).string() + "'");
}

// Takes the path of a file, not of a folder: "a/b/c.txt" makes "a/b".
void CreateDirectory(const Path& file) { FilePathTools::CreateFolderByFilePath(file); }

void Rename(const Path& from, const Path& to) {
    Checked([&] {
        std::error_code error;
        rename(from, to, error);
        if (!error) return;
        // A rename cannot cross file systems, so there the content is copied through memory. The
        // source is removed last, so a write that throws leaves it in place.
        if (error != std::errc::cross_device_link) throw fs::filesystem_error("cannot rename", from, to, error);
        WriteFile(to, ReadFile(from));
        remove(from);
    });
}

void CopyFile(const Path& from, const Path& to) {
    CreateDirectory(to);
    Checked([&] { copy_file(from, to, fs::copy_options::overwrite_existing); });
}

void CopyFilesRecursively(const Path& from, const Path& to) {
    Checked([&] {
        // Listed first, since the target may lie inside the source. Every folder is made before any file is copied.
        const std::vector<Path> entries(fs::recursive_directory_iterator(from), {});
        for (const Path& entry : entries) {
            // For `from` "a" and `to` "z", the entry "a/b/c.txt" lands at "z/b/c.txt". Folders
            // without files are made too.
            if (IsFolder(entry)) FilePathTools::CreateFolder(to / entry.lexically_relative(from));
        }
        for (const Path& entry : entries) {
            if (!IsFolder(entry)) CopyFile(entry, to / entry.lexically_relative(from));
        }
    });
}

bool IsFileExisted(std::string_view relativePath) { return IsFile(FilePathTools::GetBundleLoadPath(relativePath)); }

// A file absent from the download folder is not "changed". Both checksums come from the caller,
// and the file itself is not hashed. Only the new one is lowered, so the old one must already be
// in lower case: new "AB12" against old "ab12" is unchanged.
bool IsFileChanged(std::string_view relativePath, std::string_view newMd5, std::string_view oldMd5) {
    return IsFileExisted(relativePath) && ToLower(newMd5) != oldMd5;
}

}  // namespace FileUtil
}  // namespace brannock::core
