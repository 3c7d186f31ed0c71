// How assets are grouped and tagged for download. For the asset build; paths are below the export root.
#pragma once

#include "base/collections.h"
#include "core/config/config_base.h"

namespace brannock::core {

enum class GroupType { Normal, Root, Room };
enum class AssetType { Role, Cutscene, Skin, Photo, StoryPoster, StoryBG, StoryNPC, AvatarPart };

namespace DownloadKey {

inline constexpr std::string_view EMERGENCY = "Emergency", ACTIVITY = "Activity", COLLECTION = "Collection",
                                  AVATAR = "Avatar";
// Prefixes.
inline constexpr std::string_view STORY_ROLE = "StoryRole_", CHAPTER = "Chapter_", LEVEL = "Level_";

}  // namespace DownloadKey

struct AssetPath {
    std::string Path;
    bool IsMultiple = false;
};

struct AssetGroup {
    struct Asset {
        AssetType MyType = AssetType::Role;
        std::vector<std::string> SubAssetNames;
    };

    bool Available = true;
    GroupType MyType = GroupType::Normal;
    std::string GroupName;
    std::string GroupTag;
    bool IsBase = false;
    int PreChapter = 0;
    int MustChapter = 0;
    std::vector<AssetPath> BasicPaths;
    std::vector<Asset> AdditionAssets;
};

struct AssetPack {
    std::string PackName;
    std::vector<AssetGroup> Groups;
};

struct DownloadTagItem {
    std::string DownloadKey;
    // Shared, so that a list handed out by `GetTags` lives as long as its holder keeps it.
    Ref<List<std::string>> DownloadTags = MakeRef<List<std::string>>();
};

struct AssetAssignConfig : ConfigBase<AssetAssignConfig> {
    // A special key's own stored list, which a key without tags gets added to; for any other key a new list that
    // holds the key.
    Ref<List<std::string>> GetTags(const std::string& downloadKey);

    std::vector<AssetPack> Packs;
    std::vector<DownloadTagItem> SpecialTags;
    std::vector<std::string> AdapterDeleteFolders;
    std::vector<std::string> AdapterDeleteFiles;
};

void DescribeAssetAssignConfig(TypeRegistry& types);

}  // namespace brannock::core
