/*
 * Keeps bundle entries in step with the folders on disk and answers questions about them by path.
 * An entry is either one bundle or, with `Multiple`, a folder whose contents are held as
 * sub-entries, and the config runs one operation at a time over the entries of its packs and
 * groups. Each entry remembers the flag it was last synced with, and a difference from that
 * triggers a rebuild. The group's queries look through a folder entry to its sub-entries and never
 * return the folder entry itself.
 */
#include "core/bundles/asset_bundle_config.h"

#include "base/reflection/type_registry.h"
#include "core/utils/file_tools.h"

namespace brannock::core {
namespace {

constexpr std::string_view NameOf(BaseFileType type) { return type == BaseFileType::Folder ? "Folder" : "Unknown"; }
constexpr std::string_view kFolder = NameOf(BaseFileType::Folder), kUnknown = NameOf(BaseFileType::Unknown);

// Everything from the last "." on is the extension, even when that dot is in a folder's name.
std::string WithoutExtension(std::string_view path) { return std::string(path.substr(0, path.rfind('.'))); }
// "UIs/Main.prefab" gives "prefab". A path without a dot gives "Unknown", and one that ends in a
// dot gives an empty text.
std::string ExtensionOf(std::string_view path) {
    const size_t dot = path.rfind('.');
    return dot == std::string_view::npos ? std::string(kUnknown) : std::string(path.substr(dot + 1));
}

// Flattens a group in its stored order: a folder entry with two sub-entries followed by a single
// entry gives three bundles. The results are the group's own objects, not copies, so a change made
// through one shows in the group.
std::vector<Ref<BundleInfo>> BundlesOf(const BundleGroup& group) {
    std::vector<Ref<BundleInfo>> bundles;
    for (const Ref<MultiBundleInfo>& entry : group.bundleInfos) {
        if (entry->Multiple) {
            bundles.insert(bundles.end(), entry->subBundleInfos.begin(), entry->subBundleInfos.end());
        } else {
            bundles.push_back(entry);
        }
    }
    return bundles;
}

}  // namespace

// `std::exchange` sets the flag and hands back its old value, so only the first call syncs. The
// flag is a registered field: an entry read with it set keeps its stored `multipleView`, and a
// difference from `Multiple` still counts as an edit.
void MultiBundleInfo::InitState() {
    if (!std::exchange(mHasInited, true)) SyncState();
}

void MultiBundleInfo::UpdateIfChanged() {
    // Only a change of the flag leads to a rebuild. Editing `Path` alone leaves the old
    // sub-entries in place.
    if (Multiple == multipleView) return;
    // An entry with a real extension is a file and cannot be expanded. If `Multiple` is switched
    // on for a "prefab" entry, it is switched off again here, the list is emptied and
    // `ForceUpdate` returns at once.
    const bool isSingleFile = !FileType.empty() && FileType != kFolder && FileType != kUnknown;
    if (isSingleFile) Multiple = false;
    // Has to follow the correction above. Synced earlier, `multipleView` would hold the rejected
    // value and the next call would see a change again.
    SyncState();
    // `ForceUpdate` appends, so the old list must go first or its entries would appear twice.
    // Settings made on individual sub-entries are lost with it.
    subBundleInfos.clear();
    ForceUpdate();
}

// Sub-folders come first, then files. Without `claimed` there is no check for duplicates, so a
// caller that wants a fresh list clears it beforehand.
void MultiBundleInfo::ForceUpdate(std::vector<std::string>* claimed) {
    if (!Multiple) return;
    const auto add = [&](const base::Path& found, bool isFolder) {
        const std::string path = FilePathTools::GetShortPathRelativeExport(found.string());
        // The test covers the whole found path and minds letter case, so "UnusedIcons" is left out
        // too. Such a path returns before it is claimed.
        if (Contains(found.native(), "Unused") || (claimed && Contains(*claimed, path))) return;
        if (claimed) claimed->push_back(path);

        // The new bundle copies the folder's `BaseBundle` and `releaseMode` as they are now; later
        // changes to the folder entry do not reach it.
        subBundleInfos.push_back(MakeRef<BundleInfo>(isFolder ? path : WithoutExtension(path),
                                                     isFolder ? std::string(kFolder) : ExtensionOf(path), BaseBundle,
                                                     releaseMode));
    };
    const std::string folder = FilePathTools::GetFullpathRelativeExport(Path);
    for (const auto& subFolder : FilePathTools::GetSubFoldPaths(folder)) add(subFolder, true);
    for (const auto& file : FilePathTools::GetFilePaths(folder)) add(file, false);
}

void MultiBundleInfo::RefreshFileType() {
    FileType = kFolder;
    if (!Multiple) return;
    for (const Ref<BundleInfo>& bundle : subBundleInfos) {
        // This can only turn a type into "Folder". A path that is no directory, or does not exist,
        // leaves the bundle's type as it was.
        if (std::filesystem::is_directory(FilePathTools::GetFullpathRelativeExport(bundle->Path)))
            bundle->FileType = kFolder;
    }
}

// The extension is cut from the wanted path because file entries are stored without one:
// "UIs/Main.prefab" finds an entry "uis/main". The first match in stored order is returned, and
// null when there is none.
Ref<BundleInfo> BundleGroup::GetBundleInfo(std::string_view filePath) const {
    const std::string wanted = WithoutExtension(filePath);
    for (const Ref<MultiBundleInfo>& entry : bundleInfos) {
        if (!entry->Multiple) {
            if (EqualsIgnoreCase(entry->Path, wanted)) return entry;
            continue;
        }
        for (const Ref<BundleInfo>& bundle : entry->subBundleInfos) {
            if (EqualsIgnoreCase(FilePathTools::NormalizePath(bundle->Path), wanted)) return bundle;
        }
    }
    return nullptr;
}

bool BundleGroup::IsBaseBundle(std::string_view filePath) const {
    const Ref<BundleInfo> bundle = GetBundleInfo(filePath);
    return bundle && bundle->BaseBundle;
}

ReleaseMode BundleGroup::GetReleaseMode(std::string_view filePath) const {
    const Ref<BundleInfo> bundle = GetBundleInfo(filePath);
    // A path without a bundle gives the same mode as a bundle with default settings, so the result
    // does not tell whether the path is known.
    return bundle ? bundle->releaseMode : ReleaseMode::Common;
}

std::vector<std::string> BundleGroup::GetBundlePaths(GetBundleMethod method) const {
    std::vector<std::string> paths;
    for (const Ref<BundleInfo>& bundle : BundlesOf(*this)) {
        // The choice rests on each bundle's own flag; the group's `BaseGroup` plays no part.
        if (method == GetBundleMethod::All || bundle->BaseBundle) paths.push_back(bundle->Path);
    }
    return paths;
}

// The operation may rebuild an entry's own sub-entries, but must not add or remove entries of the
// group, since these loops are running over that list.
void AssetBundleConfig::ForEachEntry(void (MultiBundleInfo::*operation)()) {
    for (const PackInfo& pack : Packs) {
        for (const Ref<BundleGroup>& group : pack.groups) {
            for (const Ref<MultiBundleInfo>& entry : group->bundleInfos) std::invoke(operation, *entry);
        }
    }
}

void DescribeAssetBundleConfig(TypeRegistry& types) {
    types.NativeEnum<ReleaseMode>("ReleaseMode", {{"None", ReleaseMode::None},
                                                  {"Common", ReleaseMode::Common},
                                                  {"Immediate", ReleaseMode::Immediate},
                                                  {"Persistent", ReleaseMode::Persistent}});
    types.NativeClass<BundleInfo>("BundleInfo")
        .Field("Path", &BundleInfo::Path)
        .Field("FileType", &BundleInfo::FileType)
        .Field("GroupTag", &BundleInfo::GroupTag)
        .Field("BaseBundle", &BundleInfo::BaseBundle)
        .Field("releaseMode", &BundleInfo::releaseMode);
    // The second template argument names the base class, whose fields are registered above and are
    // therefore not repeated.
    types.NativeClass<MultiBundleInfo, BundleInfo>("MultiBundleInfo")
        .Field("Multiple", &MultiBundleInfo::Multiple)
        .Field("subBundleInfos", &MultiBundleInfo::subBundleInfos)
        .Field("mHasInited", &MultiBundleInfo::mHasInited)
        .Field("multipleView", &MultiBundleInfo::multipleView);
    types.NativeClass<BundleGroup>("BundleGroup")
        .Field("GroupName", &BundleGroup::GroupName)
        .Field("GroupTag", &BundleGroup::GroupTag)
        .Field("BaseGroup", &BundleGroup::BaseGroup)
        .Field("preChapter", &BundleGroup::preChapter)
        .Field("mustChapter", &BundleGroup::mustChapter)
        .Field("bundleInfos", &BundleGroup::bundleInfos);
    types.NativeClass<PackInfo>("PackInfo").Field("packName", &PackInfo::packName).Field("groups", &PackInfo::groups);
    types.NativeClass<DownloadConditionItem>("DownloadConditionItem")
        .Field("chapterCondition", &DownloadConditionItem::chapterCondition)
        .Field("bundles", &DownloadConditionItem::bundles);
    types.NativeClass<AssetBundleConfig>("AssetBundleConfig")
        .Field("appVersion", &AssetBundleConfig::appVersion)
        .Field("AssetVersion", &AssetBundleConfig::AssetVersion)
        .Field("UseAssetBundle", &AssetBundleConfig::UseAssetBundle)
        .Field("CompleteAsset", &AssetBundleConfig::CompleteAsset)
        .Field("ReleaseImmediate", &AssetBundleConfig::ReleaseImmediate)
        .Field("SetLabel", &AssetBundleConfig::SetLabel)
        .Field("Packs", &AssetBundleConfig::Packs)
        .Field("preloadBundleConditions", &AssetBundleConfig::preloadBundleConditions)
        .Field("mustloadBundleConditions", &AssetBundleConfig::mustloadBundleConditions);
}

}  // namespace brannock::core
