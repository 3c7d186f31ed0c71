/*
 * Turns names and ids into resource paths and offers them through two facades: `PathMapper` with
 * functions, and `UIModuleEnum` with the names of forms. A path request either gets a fixed prefix
 * or passes an emptiness check and goes to a helper that picks the folder from a number inside the
 * name. The form constants are built from a table once, when the types are described. Paths are
 * only composed as text; whether anything lies there is not looked up. The one value that can
 * change later is `AnimTip`.
 */
#include "ui/widgets/asset_paths.h"

#include <fmt/format.h>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "base/text.h"

namespace brannock::ui {
namespace {

// Each name is a constant whose value is the folder followed by that name.
struct FormFolder {
    // Ends with its own slash, or is empty for a form at the top level, because the two parts are
    // joined with nothing between them.
    std::string_view folder;
    std::vector<std::string_view> names;
};

// `UITaskTip` under `UITask/` becomes the constant `UITaskTip` with the value `UITask/UITaskTip`.
// The folder is not part of the constant's name, so a name may appear only once in the whole
// table. Renaming an entry changes the constant and the path together; a form whose constant
// differs from its file name belongs in `DescribeFormNames`.
const FormFolder kForms[] = {
    {"UITask/", {"UITask", "UITaskTip", "UITaskLeftTimeBubble"}},
    {"UITask/Handbook/", {"UISubFurnitureMapShow", "UISubSuitsPackage"}},
    {"UIStory/",
     {"UIStoryPrelusion", "UIStoryDetail", "UIStoryActivityDetail", "UIStoryChapterPanel", "UIStoryChapterPanel_New"}},
    {"UICheckIn/", {"UICheckInTurntable"}},
    {"Shop/", {"UIShop", "UIExchangeVioletStar", "UISaveMoneyCard", "UITipActivity_SaveCard"}},
    {"SkinShop/", {"UISkinShop"}},
    {"SkinShop/New/", {"UISkinShop_New", "UISkinShopSuit", "UISkinShopSuitDetail"}},
    {"DailySign/", {"UIDailySign"}},
    {"ABDownload/", {"UIABDownload"}},
    {"PiggyBank/", {"UIPiggyBank", "UIGetPiggyBankCoin"}},
    {"TopBar/", {"UITopBar"}},
    {"Dress/", {"UIDress", "UIDressConfirmBuy", "UIStoryDress"}},
    {"SlotMachine/", {"UISlotMachines"}},
    {"MysteriousPackage/", {"UIMysteriousPackage"}},
    {"Tournament/",
     {"UITournamentRewardShow", "UITournamentHonorPoint", "UITournamentRank", "UITournamentRankShow",
      "UITournamentRecord", "UITournamentGetReward", "UITournamentExchange"}},
    {"Activity/Trade/", {"UIFoodDetail"}},
    {"Activity/FestivalLimitGift/", {"UILimitGiftList"}},
    {"Activity/Monopoly/",
     {"UIMonopolyShop", "UIExchangeDices", "UIMonopolyProp", "UIMonopolyWatchAds", "UIMonopolyLuckyWheel",
      "UIMonopolyBigWin", "UIMonopolyDiscountGift", "UIMonopolyChallenge", "UIMonopolyDoubleReward",
      "UIMonopolyGetReward"}},
    {"Activity/Renovation/", {"UIExchangeRenovation", "UIRenovationMasterSetSkin"}},
    {"Activity/WishingTree/Common/", {"UIExchangeWishingCOINS", "UIWishingTreeMission"}},
    {"Tips/",
     {"UITip",
      "UIConfirmTips",
      "UISelectGameData",
      "UIEmptyCurrencyTips",
      "UICurrencyTips",
      "UINotEnoughCurrencyTips",
      "UIGetReward",
      "UIGetRewardWithBox",
      "UIFacebookTips",
      "UIAppleTips",
      "UIRateTips",
      "UIRateBackTips",
      "UIGainNewFurniture",
      "UIConfirmBuy",
      "UIConfirmExitLevelTip",
      "UIGameFailed",
      "UILimitTip",
      "UIConfirmUpStepFailedTips",
      "UIFuncUnlockTip",
      "UIBuyAdTip",
      "UIConfirmTourTicketBuy",
      "UIConfirmRemoveOutfit"}},
    {"",
     {"UIGameLoading",
      "UIGameLogin",
      "UIMainGameView",
      "UITown",
      "UIDialog",
      "UIVideoChat",
      "UIBlackBar",
      "UISetSkin",
      "UISetName",
      "UIActivityEntry",
      "UILockRoom",
      "UILockRoomPackage",
      "UIChoice",
      "UIActivityPlay",
      "UILimitGiftHalloween",
      "UIPaidCutScene",
      "UIGameWin",
      "UIGameWinNew",
      "UIPlayGameSetting",
      "UIDailyPuzzleWin",
      "UIDictionarys",
      "UIExtraWord",
      "UIGamePlayHelp",
      "UIDailyPuzzleCalendar",
      "UIDailyChallengePanel",
      "UIUnlockLevelAdSkill",
      "UIShowExtraWordAward",
      "UILevelHardTip",
      "UIEnterLevelTip",
      "UILevelBuff",
      "RoleSetting",
      "UIUpStepPlay",
      "UITipActivity",
      "UIFreeze",
      "UIExchangeOrnament",
      "UINpcInfoShow",
      "UIReceiveNewMail",
      "UIMailDetail",
      "UIMainGameSetting",
      "UIPopPhoto",
      "UIFinishRoom",
      "UIReward",
      "UIInterlude",
      "UIConfirmPurchaseSkin",
      "UICommonTipWithTitle",
      "UIAssetUpdate",
      "UIHelpTip",
      "UILimitGift",
      "UIFinishTask",
      "UINewDay",
      "UIBubble",
      "UISetSkinBubble",
      "UIMapSetSkin",
      "UIUnlockTip",
      "UIUnlockEffect",
      "UIDailyNews",
      "UITurntable",
      "UIWatchAds",
      "UIAnnouncement",
      "UICollectionDisplay",
      "UIFurnitureSuits",
      "UIFbFans",
      "UIPreciousAds",
      "UIBindFaceBook",
      "UILocalNotification",
      "UIAvatar",
      "UISetAvatar",
      "UIHalloweenMapImage",
      "UIPaidCutsceneMapImage",
      "UITheme",
      "UIBuyBattlePass",
      "UIShowSuitPanel",
      "UIPreviewFurniture",
      "UIMailList",
      "UIMailListNew",
      "UIAvatarPreview",
      "UIAllActivities",
      "UISkinShopItemLockTip",
      "UIMagicActivity",
      "UIPrivacyTip",
      "UIConfirmExchangeTip",
      "UISpaciousMainCollectPlay",
      "UIAdsLovePackage"}},
};

// Photos are numbered from the first of these, and the second is how many share a folder.
constexpr int kFirstPhoto = 10001, kPhotosInFolder = 5;

// The number at that place among the name's parts, if it has at least `leastParts` of them.
std::optional<int> NumberIn(const std::string& name, size_t place, size_t leastParts) {
    // `place` has to be below `leastParts`, since the count is the only guard before the indexing.
    // The result is also empty when the part does not parse as a number.
    const std::vector<std::string> parts = Split(name, '_');
    return parts.size() >= leastParts ? TryParse<int>(parts[place]) : std::nullopt;
}

// Zeros go in front of the digits, after a minus sign.
std::string WithDigits(int64_t number, int digits) {
    // The sign is written apart because the format would count it as part of the width, giving -07
    // for -7 in three digits instead of -007. Subtracting in unsigned arithmetic yields the right
    // magnitude even for the smallest value, whose negation does not fit the signed type. The
    // width is a minimum, so 12345 in three digits stays whole.
    return fmt::format("{}{:0{}}", number < 0 ? "-" : "", number < 0 ? 0 - static_cast<uint64_t>(number) : number,
                       digits);
}

// 10001 to 10005 give `Photo001/`, and 10006 begins `Photo002/`. Division rounds toward zero, so
// 9997 to 10000 also land in `Photo001/`, while 9996 gives `Photo000/`. The wide parameter keeps
// the subtraction from overflowing for very small numbers.
std::string PhotoFolder(int64_t photo) {
    return "Photo" + WithDigits((photo - kFirstPhoto) / kPhotosInFolder + 1, 3) + "/";
}

std::string TaskIcon(const std::string& name) {
    // An empty optional compares as less than any number, so a name without a third part, or
    // without a number there, goes to `Base`. `a_b_10` goes there too, and `a_b_11` is the first
    // to go to `Addition`.
    return (NumberIn(name, 2, 3) > 10 ? "Texture/TaskIcons/Addition/" : "Texture/TaskIcons/Base/") + name;
}

// The number is the second part: `x_10007` lies in `Photo002/`. A name without one falls back to
// the first folder.
std::string PhotoIcon(const std::string& name) {
    const std::optional<int> photo = NumberIn(name, 1, 2);
    return photo ? "Texture/TaskPhotoIcons/" + PhotoFolder(*photo) + name : "Texture/TaskPhotoIcons/Photo001/" + name;
}

// The number is the third part, but a fourth has to follow it: `a_b_10012_c` lies in `Photo003/`,
// while `a_b_10012` gives an empty path. There is no fallback folder here, unlike for the icons.
std::string PhotoSpine(const std::string& name) {
    const std::optional<int> photo = NumberIn(name, 2, 4);
    return photo ? "Spine/PhotoSpines/" + PhotoFolder(*photo) + name : "";
}

std::string StoryBackground(const std::string& name) {
    // What is left once each `BG` is removed has to be a number. It is rounded down to tens for
    // the folder, so `BG123` gives `Spine/StorySpines/Story0120/BG123_SkeletonData`.
    const int number = Parse<int>(ReplaceAll(name, "BG", ""));
    return fmt::format("Spine/StorySpines/Story{}/{}_SkeletonData", WithDigits(number / 10 * 10, 4), name);
}

std::string NpcIcon(const std::string& id) { return "Texture/Base/NpcIcon/ui_head_" + id; }

// Puts the check for a null or empty name in front of a helper, which can then take a plain
// string. Such a name yields an empty path, not a bare folder. With the helper as a template
// argument, each use is an ordinary function whose address can be registered.
template <std::string (*path)(const std::string&)>
std::string UnlessEmpty(const OptionalText& name) {
    return IsNullOrEmpty(name) ? "" : path(*name);
}

// Here a null name counts as empty and the prefix alone comes back, unlike with `UnlessEmpty`. The
// prefix brings its own slash or underscore.
std::string Below(const char* prefix, const OptionalText& name) { return prefix + name.value_or(""); }

void DescribePathMapper(TypeRegistry& types) {
    using Name = const OptionalText&;
    // These entries stay callable but answer with an empty path whatever they are given.
    const auto noPath = [](Name) { return std::string(); };
    const auto noPoster = [](Name, int) { return std::string(); };
    // The names in braces follow the order of each function's parameters. For `getSuitRoomIcon`
    // that is not the order in the path: `a` and `red` give `Texture/Base/RoomIcon_red/a`.
    types.Facade("PathMapper")
        .Static("getRoomPhotoByName", [](Name name) { return Below("Texture/RoomPhotos/", name); }, {"pRoomName"})
        .Static("getTaskIconByName", &UnlessEmpty<TaskIcon>, {"pTaskIconName"})
        .Static("getPhotoIconByName", &UnlessEmpty<PhotoIcon>, {"pPhotoIconName"})
        .Static("getPhotoSpineByName", &UnlessEmpty<PhotoSpine>, {"pPhotoName"})
        .Static("getStoryBackgroundByName", &UnlessEmpty<StoryBackground>, {"pBGName"})
        .Static("getNPCIconByID", &UnlessEmpty<NpcIcon>, {"_roleID"})
        .Static("getSkinIconByName", noPath, {"pSkinIconName"})
        .Static("getHeroineHeadSpinePath", noPath, {"pSkinName"})
        .Static("getRolePosterSpineByID", noPoster, {"pRoleID", "pIndex"})
        .Static("getRolePosterPicByID", noPoster, {"pRoleID", "pIndex"})
        .Static("getActivityPosterSpineByName",
                [](Name name) {
                    // The name is used twice, as the folder and as the start of the file name.
                    return fmt::format("Spine/PosterSpines/StoryActivities/{0}/{0}_SkeletonData", name.value_or(""));
                },
                {"pPosterName"})
        .Static("getActivityPosterPicByName",
                [](Name name) { return Below("Texture/StoryChapter/StoryActivities/", name); }, {"pPosterName"})
        .Static("getCharacterRolePicByID",
                [](Name id) { return Below("Texture/Base/StoryCharacters/Story_Character_", id); }, {"_roleID"})
        .Static("getSuitRoomIcon",
                [](Name path, Name color) { return Below("Texture/Base/RoomIcon_", color) + Below("/", path); },
                {"_path", "_color"})
        .Static("getSuitIcon", [](Name path) { return Below("Texture/Base/SkinShopSuit/", path); }, {"_path"})
        .Static("getMonopolyIcon",
                [](Name name) {
                    // A missing name is replaced before the prefix is added, so the result is a
                    // default icon and not the bare folder.
                    return Below("UIs/ActivityUIs/Monopoly/Atlas/", IsNullOrEmpty(name) ? "ui_monopoly_002" : name);
                },
                {"_iconName"})
        .Static("getDailySignIcon", [](Name name) { return Below("Atlas/Base/DailySign/New/", name); }, {"_iconName"})
        .Static("getGiftBoxIcon", [](Name name) { return Below("UIs/CommonItem/GiftAnim/boxAltas/", name); },
                {"_iconName"});
}

// The one form name that the scripts may change.
std::string AnimTip = "AnimTip";

void DescribeFormNames(TypeRegistry& types) {
    // The facade is held in a variable so that the table's constants join the same one as those
    // written out here. `AnimTip` is registered by address, which makes a change by the scripts
    // visible in the variable itself. The constants written out are those whose value is not
    // simply a folder plus their own name.
    auto forms = types.Facade("UIModuleEnum");
    forms.StaticProperty("AnimTip", &AnimTip)
        .Constant("UILOADING", "UILoading")
        .Constant("CommonPlay", "UICommonPlay")
        .Constant("DailyPuzzlePlay", "UIDailyPuzzlePlay")
        .Constant("UIGuide", "GuideUI")
        .Constant("UINotEnoughVotingTimesTips", "Tips/UIAvatarleaderboardEnterlevel");
    for (const auto& [folder, names] : kForms) {
        // Both views are copied into strings because the sum needs string operands, and the
        // constant receives a string of its own.
        for (const std::string_view name : names) forms.Constant(name, std::string(folder) + std::string(name));
    }
}

}  // namespace

void DescribeAssetPaths(TypeRegistry& types) {
    DescribePathMapper(types);
    DescribeFormNames(types);
}

}  // namespace brannock::ui
