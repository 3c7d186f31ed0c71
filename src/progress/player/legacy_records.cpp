/*
 * Registers three script-visible types whose methods are mostly stubs that ignore their arguments
 * and return an empty value. `DescribeLegacyRecords` is the way in: it opens a builder for each
 * type, and the helpers attach names to it in batches. The live part of `UserInfo` draws on two
 * places. `NickName` and `Level` go straight to the saved player data, while the star, coin,
 * flower and dice counters are fields of the record in memory. The skin methods consult the skin
 * table, and none of them grants a skin.
 */
#include "progress/player/legacy_records.h"

#include "base/log.h"
#include "data/player/data_manager.h"
#include "data/player/data_transfer.h"
#include "data/storage/storage_component.h"
#include "progress/player/user_info.h"
#include "tables/house.h"

namespace brannock::progress {
namespace {

using Any = const Value&;

// Looked up at each use and not kept, so the accessors below hold no reference from one call to
// the next.
data::StorageUserInfo& User() { return data::Saved<data::StorageUserInfo>(); }

// Reading can write: a stored level below 1 is replaced by 1 in the save before it is returned.
// The property's setter stores what it is given, so a level set to 0 stays 0 only until the next
// read through here.
int Level(UserInfo&) {
    if (User().Level() < 1) User().Level.Set(1);
    return User().Level();
}

// The receiver is ignored; the counters cleared are those of the data manager's record. Afterwards
// that record's `ShowStar` equals `Stars` and its `ShowCoin` is 0. `UnIncludeDices` keeps its
// value.
void ClearUncludeCurrency(UserInfo&) {
    UserInfo& record = data::DataManager::Instance().userInfo();
    record.UnIncludeCoin = record.UnIncludeStar = record.UnIncludeFlower = 0;
}

// An unknown style leaves a log entry and nothing else, so the calling script carries on.
void CheckSkin(int skinStyleId) {
    if (!tables::ConfMapSkin::Get(skinStyleId)) Log::Error("can not find skin [ SkinStyleId:{0} ]", skinStyleId);
}

// Makes a new list for each call, so what one script adds to its result never shows up in
// another's. Taking `Object&` lets the same function serve both player and chapter records.
Ref<List<int>> EmptyList(Object&) { return MakeRef<List<int>>(); }

// Methods that take whatever they are given, and answer nothing, false or 0.
template <class Result, class T>
void DescribeIdle(TypeBuilder<T>& type, std::initializer_list<const char*> names) {
    for (const char* name : names) {
        // All six arguments default to null, so a script may pass none or up to six. `Result()` is
        // the value-initialised answer: false for bool, 0 for int, an empty text for std::string.
        type.Method(name, [](Object&, Any, Any, Any, Any, Any, Any) { return Result(); },
                    {"ignored1", "ignored2", "ignored3", "ignored4", "ignored5", "ignored6"},
                    {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr});
    }
}

// The forms of the player's own `ChangeGoodsCount`, which change nothing here.
void DescribeIdleGoodsChanges(TypeBuilder<UserInfo>& user) {
    using Params = const C_UserInfo::BIParams&;
    using Callback = const C_UserInfo::SuccessCallback&;
    // The defaults belong to the last parameters, so goods id, count and change type must still be
    // given. The callback is never invoked: a script that waits for it hears nothing.
    user.Method("ChangeGoodsCount",
                [](UserInfo&, int /*goodsId*/, int /*count*/, int /*nChangeType*/, Params, Callback,
                   bool /*isSendToSev*/) {},
                {"goodsId", "count", "nChangeType", "params", "callback", "isSendToSev"}, {nullptr, nullptr, true})
        .Method("ChangeGoodsCount", [](UserInfo&, const std::string& /*goodsData*/, int, Params, Callback) {},
                {"goodsData", "nChangeType", "params", "callback"}, {nullptr, nullptr})
        .Method("ChangeGoodsCount",
                [](UserInfo&, const std::vector<std::string>& /*goodsDataList*/, int, Params, Callback) {},
                {"goodsDataList", "nChangeType", "params", "callback"}, {nullptr, nullptr});
}

void DescribeUserInfo(TypeRegistry& types) {
    using Self = UserInfo;
    auto user = types.Class<Self>("UserInfo");
    // `Coins` is fixed at 0, which makes `ShowCoin` the negated counter: 30 in `UnIncludeCoin`
    // shows as -30. With 12 in `Stars` and 5 in `UnIncludeStar`, `ShowStar` is 7.
    user.Property(
            "NickName", [](Self&) { return User().NickName(); },
            [](Self&, const OptionalText& name) { User().NickName.Set(name); })
        .Property("Level", &Level, [](Self&, int level) { User().Level.Set(level); })
        .Property("Stars", &Self::Stars)
        .Property("UnIncludeStar", &Self::UnIncludeStar)
        .Property("UnIncludeCoin", &Self::UnIncludeCoin)
        .Property("UnIncludeFlower", &Self::UnIncludeFlower)
        .Property("UnIncludeDices", &Self::UnIncludeDices)
        .Property("ShowStar", [](Self& self) { return WrappingSubtract(self.Stars, self.UnIncludeStar); })
        .Property("Coins", [](Self&) { return 0; })
        .Property("ShowCoin", [](Self& self) { return WrappingSubtract(0, self.UnIncludeCoin); })
        .Property("Skins", &EmptyList)
        .Method("GetAllPaidCutscene", &EmptyList)
        .Method("ClearUncludeCurrency", &ClearUncludeCurrency)
        .Method("GetMoneyByTaskCurrencyType",
                [](Self& self, int currencyType) { return currencyType == 0 ? self.Stars : 0; }, {"currencyType"})
        .Method("getRoomNameOfSkinIcon", &Self::getRoomNameOfSkinIcon, {"pIconName"})
        .Method("AddSkin",
                [](Self&, int skinId, int index, Any) { CheckSkin(data::DataTransfer::SkinStyleId(skinId, index)); },
                {"skinId", "skinIndex", "source"})
        .Method("AddSkin", [](Self&, int skinStyleId, Any, Any) { CheckSkin(skinStyleId); },
                {"SkinStyleId", "action", "source"});
    DescribeIdleGoodsChanges(user);
    DescribeIdle<void>(user, {"Initilize", "SetGoodsCount", "ChangeGoodsCountWithFly", "AddProfile", "changeFortune",
                              "AddPaidCutScene", "AddDress", "AddBattlePass", "AddChapter", "SetSkin", "TipAdRecord"});
    DescribeIdle<bool>(user,
                       {"IsExistProfile", "ExistPaidCutScene", "IsExistPaidCutScene", "IsExistPaidCutSceneByTaskType",
                        "HasBuyBattlePass", "HasBuyChapter", "HasSkin", "HasAvatar", "IsSetSkin"});
    DescribeIdle<int>(
        user, {"GetGoodsCount", "GetPayCutSceneMaxLevels", "GetGoodsIDByTaskCurrencyType", "getPayCountInSevenDays"});
}

}  // namespace

// The first call builds an index from icon to room type, which the record then keeps; later
// changes to the table are not picked up. When several skins share an icon, the last one in table
// order wins.
std::string UserInfo::getRoomNameOfSkinIcon(const std::string& iconName) {
    if (m_roomsByIcon.empty()) {
        for (const auto& skin : tables::ConfMapSkin::GetAll()) m_roomsByIcon[skin->Icon] = skin->RoomType;
    }
    // A lookup with `[]` would add an empty entry for each unknown icon.
    const auto found = m_roomsByIcon.find(iconName);
    if (found == m_roomsByIcon.end()) return "";
    // Room types containing "Decorate" all answer as one room; other types are returned as they
    // stand.
    return Contains(found->second, "Decorate") ? "GardenLeft" : found->second;
}

void DescribeLegacyRecords(TypeRegistry& types) {
    DescribeUserInfo(types);
    auto room = types.Class<RoomAwardInfo>("RoomAwardInfo");
    DescribeIdle<void>(room, {"Initilize", "ReceiveGift"});
    DescribeIdle<std::string>(room, {"getFinishedRoomId"});
    auto chapter = types.Class<ChapterAwardInfo>("ChapterAwardInfo");
    // `Method` hands the builder back, so the idle names land on the same type. `GetActiveAwards`
    // gives scripts a list they can walk, not a null.
    DescribeIdle<void>(chapter.Method("GetActiveAwards", &EmptyList), {"Initilize", "ReceiveGift"});
}

}  // namespace brannock::progress
