/*
 * Answers which download tags belong to a key, and registers the assignment record and its parts
 * so that stored settings can be read into them by field name. The lookup tries the special tags
 * first and falls back to the key itself, so the returned list holds at least one tag. It can
 * write to the record on the way, which is why it is not const.
 */
#include "core/bundles/asset_assign_config.h"

#include "base/reflection/type_registry.h"

namespace brannock::core {

// A linear search for an exact match, letter case included. When two items have the same key, the
// first one wins.
Ref<List<std::string>> AssetAssignConfig::GetTags(const std::string& downloadKey) {
    const auto special = std::ranges::find(SpecialTags, downloadKey, &DownloadTagItem::DownloadKey);
    // This list belongs to the caller alone: editing it changes nothing in the record, whereas an
    // edit to a special key's list does.
    if (special == SpecialTags.end()) return MakeRef<List<std::string>>(std::vector{downloadKey});
    // The key stays in the stored list. With a special key "Avatar" that has no tags, the first
    // call returns a list holding "Avatar"; the second finds the list filled and adds nothing.
    if (special->DownloadTags->empty()) special->DownloadTags->push_back(downloadKey);
    return special->DownloadTags;
}

void DescribeAssetAssignConfig(TypeRegistry& types) {
    types.NativeEnum<GroupType>("GroupType",
                                {{"Normal", GroupType::Normal}, {"Root", GroupType::Root}, {"Room", GroupType::Room}});
    types.NativeEnum<AssetType>("AssetType", {{"Role", AssetType::Role},
                                              {"Cutscene", AssetType::Cutscene},
                                              {"Skin", AssetType::Skin},
                                              {"Photo", AssetType::Photo},
                                              {"StoryPoster", AssetType::StoryPoster},
                                              {"StoryBG", AssetType::StoryBG},
                                              {"StoryNPC", AssetType::StoryNPC},
                                              {"AvatarPart", AssetType::AvatarPart}});
    types.NativeClass<AssetPath>("AssetPath")
        .Field("Path", &AssetPath::Path)
        .Field("IsMultiple", &AssetPath::IsMultiple);
    // `Asset`, under another name, which the engine's asset class has; the record is read by field names.
    types.NativeClass<AssetGroup::Asset>("AdditionAsset")
        .Field("MyType", &AssetGroup::Asset::MyType)
        .Field("SubAssetNames", &AssetGroup::Asset::SubAssetNames);
    types.NativeClass<AssetGroup>("AssetGroup")
        .Field("Available", &AssetGroup::Available)
        .Field("MyType", &AssetGroup::MyType)
        .Field("GroupName", &AssetGroup::GroupName)
        .Field("GroupTag", &AssetGroup::GroupTag)
        .Field("IsBase", &AssetGroup::IsBase)
        .Field("PreChapter", &AssetGroup::PreChapter)
        .Field("MustChapter", &AssetGroup::MustChapter)
        .Field("BasicPaths", &AssetGroup::BasicPaths)
        .Field("AdditionAssets", &AssetGroup::AdditionAssets);
    types.NativeClass<AssetPack>("AssetPack")
        .Field("PackName", &AssetPack::PackName)
        .Field("Groups", &AssetPack::Groups);
    types.NativeClass<DownloadTagItem>("DownloadTagItem")
        .Field("DownloadKey", &DownloadTagItem::DownloadKey)
        .Field("DownloadTags", &DownloadTagItem::DownloadTags);
    types.NativeClass<AssetAssignConfig>("AssetAssignConfig")
        .Field("Packs", &AssetAssignConfig::Packs)
        .Field("SpecialTags", &AssetAssignConfig::SpecialTags)
        .Field("AdapterDeleteFolders", &AssetAssignConfig::AdapterDeleteFolders)
        .Field("AdapterDeleteFiles", &AssetAssignConfig::AdapterDeleteFiles);
}

}  // namespace brannock::core
