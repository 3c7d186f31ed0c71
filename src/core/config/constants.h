// Game-wide constants.
#pragma once

#include <span>
#include <string>

#include "base/object.h"
#include "base/ordered_map.h"

namespace brannock::core {

// The server knows these numbers.
enum class DataAction {
    // Numbers are written out and have gaps (4, 6 to 8, 11, 14 and 15), so an entry can be added
    // or moved without shifting the others. `FormatAction` writes the number as text, not the
    // name: `Level` is sent as "9". Changing a number changes what the server is told.
    Null = 0,
    Init = 1,
    Chapter = 2,
    SignIn = 3,
    Recharge = 5,
    Level = 9,
    LevelInnerCoinQuill = 10,
    ShopCollection = 12,
    Bouns = 13,
    LevelInnerItem = 16,
    BuySkin = 17,
    TaskSpeed = 18,
    Mail = 19,
    Task = 20,
    Ad = 21,
    PiggyBank = 22,
    UnlockFurniture = 23,
    ShopByCoin = 24,
    ActCoinForLevel = 25,
    ShopSuit = 26,
    LevelExtra = 27,
    ActDailyChallenge = 28,
    ActHallowmas = 29,
    Push = 30,
    FbBind = 31,
    FbConcern = 32,
    ActThanksGivingDay = 33,
    Accumulation = 34,
    Rank = 35,
    Dinner = 36,
    Avatar = 37,
    PayTask = 38,
    ActTouchdown = 39,
    ActTraffickingSell = 40,
    GM = 41,
    Choice = 42,
    SlotMachine = 43,
    SlotMachineShop = 44,
    Tournament = 45,
    BattlePass = 46,
    SlotMachineCoin = 47,
    ExchangeOrnament = 48,
    BeachCutScene = 49,
    BuyChapter = 50,
    KeyChallenge = 51,
    HandbookSuit = 52,
    Monopoly = 53,
    AdsLovePackage = 54,
    Banquet = 55,
    HardLevelCollect = 56,
    AvatarLeaderBoard = 57,
    Renovation = 58,
    DatingBySea = 59,
    SaveMoneyCard = 60,
    DailySign = 61,
    MainLevelTalent = 62,
    MysteriousPackage = 63,
    WishingTree = 64,
    MainLevelTalentTurntable = 65,
};

namespace Const {

// The paths from here to `ItemIconPath` end in "/", so a name can follow directly.
inline constexpr std::string_view AtlasPath = "Atlas/";
inline constexpr std::string_view TableJsonPath = "Assets/Brannock/Res/TableDatas/";
inline constexpr std::string_view ActivityUIPath = "UIs/ActivityUIs/";
inline constexpr std::string_view BasicUIPath = "UIs/BasicUIs/";
inline constexpr std::string_view FunctionUIPath = "UIs/FunctionUIs/";
inline constexpr std::string_view LevelUIPath = "UIs/GameQuill/UILevel/";
inline constexpr std::string_view GameQuillPath = "UIs/GameQuill/";
// The parent of the other "UIs/" paths. Each of those spells out its full text, so renaming this
// folder means changing them as well.
inline constexpr std::string_view UIs = "UIs/";
inline constexpr std::string_view CommonItemPath = "UIs/CommonItem/";
inline constexpr std::string_view GiftPath = "Texture/Base/GiftIcon/";
inline constexpr std::string_view ItemIconPath = "Texture/Base/ItemIcon/";
inline constexpr std::string_view TimePoint = "tPoint";
inline constexpr float ChinHeight = 80;
// An array of exactly one character with no terminating zero: pass it with its size, not as a C
// string.
inline constexpr char CommaSplit[] = {','};
inline constexpr int DefaultSource = 0, LocalSource = 1, GMSource = 2;
inline constexpr int TournamentDelaySeasonTimeSlot = 365;

// "Action", then the values as "V1", "V2" and so on.
OrderedMap<std::string, std::string> FormatAction(DataAction action, std::span<const std::string> values);

}  // namespace Const

void DescribeConstants(TypeRegistry& types);

}  // namespace brannock::core
