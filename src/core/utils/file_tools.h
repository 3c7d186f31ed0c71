// Folders and files as the asset build and the bundle download see them. ".meta" files belong to the editor.
#pragma once

#include <vector>

#include "base/file.h"

namespace brannock::core {

namespace FilePathTools {

std::string persistentDataPath_Platform();
std::string persistentDataPath_Platform_AsUrl();
std::string streamingAssetsPath_Platform();
std::string streamingAssetsPath_Platform_AsUrl();
std::string assetBundleOutPath();
std::string assetBundleOutReleasePath();
std::string assetBundleOutPath_AsUrl();

std::string GetBundleLoadPath(std::string_view relativePath);
std::string GetAssetEditorPath(std::string_view path);
std::string NormalizePath(std::string_view path);
// The text is left as it is when it does not hold `from`.
std::string ReplaceFirst(std::string text, std::string_view from, std::string_view to);

// Between a full path and one that begins with "Assets".
std::string GetRelativePath(std::string_view fullPath);
std::string GetAbsolutePath(std::string_view projectPath);
// Between a full path and one below the export root.
std::string GetFullpathRelativeExport(std::string_view path);
std::string GetShortPathRelativeExport(std::string_view fullPath);

void CreateFolder(const Path& folder);
void CreateFolderByFilePath(const Path& file);

// Listings are in the file system's order, and empty for a folder that does not exist. Sub-folders without any file are
// left out.
std::vector<Path> GetSubFoldPaths(const Path& folder);
std::vector<Path> GetFilePaths(const Path& folder);

}  // namespace FilePathTools

// A failure is an I/O error.
namespace FileUtil {

// At any depth, the sub-folders' files before the folder's own.
std::vector<Path> GetFiles(const Path& folder);
Path GetNewestCreateDirectory(const Path& root);
// These two raise the file system's error for a folder that does not exist.
bool HasNoFile(const Path& folder);
bool IsEmptyDirectory(const Path& folder);
bool IsEmptyOrNotExit(const Path& folder);

// These write the text and a line break.
void CreateFile(const Path& folder, std::string_view name, std::string_view text);
void AppendText(const Path& folder, std::string_view name, std::string_view text);
void CreateDirectory(const Path& file);

// These overwrite. A failed rename leaves the target as it was.
void Rename(const Path& from, const Path& to);
void CopyFile(const Path& from, const Path& to);
void CopyFilesRecursively(const Path& from, const Path& to);

// Of a downloaded file.
bool IsFileExisted(std::string_view relativePath);
bool IsFileChanged(std::string_view relativePath, std::string_view newMd5, std::string_view oldMd5);

}  // namespace FileUtil
}  // namespace brannock::core
