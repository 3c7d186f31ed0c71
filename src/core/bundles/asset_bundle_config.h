// How the exported assets are cut into bundles. For the asset build; paths are below the export root.
#pragma once

#include "core/config/config_base.h"

namespace brannock::core {

enum class ReleaseMode { None, Common, Immediate, Persistent };
enum class GetBundleMethod { All, OnlyBase };
// The file types that are not extensions, written by their names.
enum class BaseFileType { Unknown, Folder };

struct BundleInfo : Object {
    // The settings record reads into a default one.
    BundleInfo() = default;
    BundleInfo(std::string path, std::string fileType, bool baseBundle, ReleaseMode mode)
        : Path(std::move(path)), FileType(std::move(fileType)), BaseBundle(baseBundle), releaseMode(mode) {}

    // Without the extension.
    std::string Path;
    // An extension without its dot, "Folder" or "Unknown".
    std::string FileType;
    std::string GroupTag;
    bool BaseBundle = false;
    ReleaseMode releaseMode = ReleaseMode::Common;
};

// With `Multiple`, a folder whose sub-folders and files each become a bundle.
struct MultiBundleInfo : BundleInfo {
    void InitState();
    void SyncState() { multipleView = Multiple; }
    // Rebuilds the sub-entries after `Multiple` was edited.
    void UpdateIfChanged();
    // Appends the folder's contents. Entries that share `claimed` never take the same path.
    void ForceUpdate(std::vector<std::string>* claimed = nullptr);
    void RefreshFileType();

    bool Multiple = false;
    std::vector<Ref<BundleInfo>> subBundleInfos;
    bool mHasInited = false;
    // What `Multiple` was when the sub-entries were last built.
    bool multipleView = false;
};

struct BundleGroup : Object {
    // Ignores letter case and the extension. A folder entry is found only through its sub-entries.
    Ref<BundleInfo> GetBundleInfo(std::string_view filePath) const;
    bool IsBaseBundle(std::string_view filePath) const;
    ReleaseMode GetReleaseMode(std::string_view filePath) const;
    std::vector<std::string> GetBundlePaths(GetBundleMethod method) const;

    std::string GroupName;
    std::string GroupTag;
    bool BaseGroup = false;
    int preChapter = -1;
    int mustChapter = -1;
    std::vector<Ref<MultiBundleInfo>> bundleInfos;
};

struct PackInfo {
    std::string packName;
    std::vector<Ref<BundleGroup>> groups;
};

struct DownloadConditionItem {
    int chapterCondition = 0;
    std::vector<std::string> bundles;
};

struct AssetBundleConfig : ConfigBase<AssetBundleConfig> {
    void InitState() { ForEachEntry(&MultiBundleInfo::InitState); }
    void UpdateIfChanged() { ForEachEntry(&MultiBundleInfo::UpdateIfChanged); }
    void RefreshFileType() { ForEachEntry(&MultiBundleInfo::RefreshFileType); }
    static std::string AppChannel() { return ""; }

    std::string appVersion = "1.0.0";
    std::string AssetVersion = "1.0.0";
    bool UseAssetBundle = false;
    bool CompleteAsset = true;
    bool ReleaseImmediate = false;
    bool SetLabel = false;
    std::vector<PackInfo> Packs;
    std::vector<DownloadConditionItem> preloadBundleConditions;
    std::vector<DownloadConditionItem> mustloadBundleConditions;

private:
    void ForEachEntry(void (MultiBundleInfo::*operation)());
};

void DescribeAssetBundleConfig(TypeRegistry& types);

}  // namespace brannock::core
