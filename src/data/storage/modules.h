// The modules of the save. Their keys, misspellings included, and their order are shared with the server and with the
// saves in the field.
#pragma once

#include "base/delegate.h"
#include "data/storage/storage_base.h"

namespace brannock::data {

// Counts changes, local saves and confirmed uploads. The login compares these with a cloud save's.
struct StorageVersionData final : StorageModule<StorageVersionData> {
    static constexpr auto StorageModukeKey = "StorageVersion";

    Field<uint64_t> LocalStorageVersion{this, {"LocalStorageVersion", "m_localStorageVersion"}};
    Field<uint64_t> LocalLastSavedVersion{
        this, {"LocalLastSavedVersion", "m_localLastSavedVersion"}, Field<uint64_t>::Marking::OnEveryWrite};
    Field<uint64_t> RemoteStorageVersion{this, {"RemoteStorageVersion", "m_remoteStorageVersion"}};
    Field<uint64_t> LocalLastSaveTicks{this, {"LocalLastSaveTicks", "m_localLastSavedTicks"}};
    Field<uint64_t> RemoteLastSyncTicks{this, {"RemoteLastSyncTicks", "m_remoteLastSyncTicks"}};

private:
    // Counting a change is not itself a change: the counters' setters only mark the record.
    void OnFieldChanged() override { MarkDirty(); }
};

struct StorageUserInfo final : StorageModule<StorageUserInfo> {
    static constexpr auto StorageModukeKey = "StorageUserInfo";

    Field<bool> HasSetDefault{this, "HasSetDefault"};
    TextField NickName{this, "NickName"};
    Field<int> Level{this, "Level"};
    ListField<int> EquipedGoodsIdList{this, "EquipedGoodsIdList"};
    ListField<int> BrannockAlreadyGuideList{this, "BrannockAlreadyGuideList"};
    Field<int64_t> LifeRecoverTime{this, "LifeRecoverTime"};
    Field<bool> SoundBG{this, "SoundBG"};          // True mutes.
    Field<bool> SoundEffect{this, "SoundEffect"};  // True mutes.
    Field<int> ContinueFailedNum{this, "ContinueFailedNum"};
    ListField<int> GotLevelFreePropAwardList{this, "GotLevelFreePropAwardList"};
    Field<int> ReNameChanceLeft{this, "ReNameChanceLeft"};
    Field<bool> IsDebug{this, "IsDebug"};
    Field<int> SelectingHeroId{this, "SelectingHeroId"};
    MapField<int, int> GlobalCounter{this, "GlobalCounter"};
    Field<int> GetMailCount{this, "GetMailCount"};
    TextField GetHeadID{this, "GetHeadID"};
    Field<int64_t> goodsVersion{this, "goodsVersion"};
    MapField<std::string, int> actorBubbleAppearCount{this, "actorBubbleAppearCount"};
    MapField<std::string, int> actorBubbleAppearLastTime{this, "actorBubbleAppearLastTime"};
    Field<bool> Notice{this, "Notice"};
    Field<float> levelPlayTimeScale{this, "levelPlayTimeScale"};
    MapField<std::string, OptionalText> ActivityTypeAndData{this, "ActivityTypeAndData"};
    MapField<int, int> goodsCount{this, "goodsCount"};
    TextField NpcData{this, "NpcData"};
    TextField taskData{this, "taskData"};  // The live task progress, as JSON.
    TextField LoopActivityData{this, "LoopActivityData"};
    Field<int> LevelIsDone{this, "LevelIsDone"};
    ListField<int> BattlepassBoughtIds{this, "BattlepassBoughtIds"};
    ListField<OptionalText> HelpLifeList{this, "HelpLifeList"};
    TextField UnionId{this, "UnionId"};
    Field<int> NewTicketResetTicks{this, "NewTicketResetTicks"};
    Field<int> PayStage{this, "PayStage"};
    Field<int> NewUserLayer{this, "NewUserLayer"};
    Field<int> MaxNewUserLayer{this, "MaxNewUserLayer"};
    MapField<std::string, OptionalText> ActivityTypeAndPayStage{this, "ActivityTypeAndPayStage"};
    TextField TownInfo{this, "TownInfo"};
    Field<int> QuitAreaId{this, "QuitAreaId"};
    Field<int> FullLifeTicks{this, "FullLifeTicks"};  // When all lives are back.
    TextField PropTimeSpanInfo{this, "PropTimeSpanInfo"};
    MapField<int, Ref<StorageList<int>>> LimitOnceGoods{this, "LimitOnceGoods"};  // The expiry time of each unit.
    Field<int> BankcuptcySubsidyResetTick{this, "BankcuptcySubsidyResetTick"};
    Field<int> BankruptcySubsidyReceivedNum{this, "BankruptcySubsidyReceivedNum"};
    TextField HandBookInfo{this, "HandBookInfo"};
    ListField<int> HasPopBuildingDoneHouseId{this, "HasPopBuildingDoneHouseId"};
    TextField TimeSignInfo{this, "TimeSignInfo"};
    TextField FiveMovesBannerInfo{this, "FiveMovesBannerInfo"};
    TextField TimeBonusInfo{this, "TimeBonusInfo"};
    TextField ProductPushInfo{this, "ProductPushInfo"};
    Field<int> AdvancedCurrentLevel{this, "AdvancedCurrentLevel"};
    Field<int> AdvancedLevel{this, "AdvancedLevel"};
    MapField<int, int> AdvancedUseLevelList{this, "AdvancedUseLevelList"};
    Field<bool> AdvancedLevelOpenShow{this, "AdvancedLevelOpenShow"};
    MapField<int, int> LimitBuyTimes{this, "LimitBuyTimes"};
    Field<int> UserCampaign{this, "UserCampaign", 4};
    Field<int> LastPurcaseTimeStamp{this, "LastPurcaseTimeStamp"};
    Field<bool> Vibrations{this, "Vibrations", true};
    MapField<int, int> ActivityStartTime{this, "ActivityStartTime"};
    Field<bool> HasConvertActTime{this, "HasConvertActTime"};
    Field<int> HasPopTaskUi{this, "HasPopTaskUi"};
    Field<int> FirstPlayWindSurfActID{this, "FirstPlayWindSurfActID"};
};

struct StorageMapInfo final : StorageModule<StorageMapInfo> {
    static constexpr auto StorageModukeKey = "StorageMapInfo";

    MapField<int, int64_t> RoomSkinData{this,
                                        "RoomSkinData"};  // Unlocked indexes as the high 32 bits, the chosen one below.
    MapField<std::string, int> MapObjList{this, "MapObjList"};
    MapField<std::string, int> MapObjTaskProc{this, "MapObjTaskProc"};
    Field<bool> IsMapObjSplitSync{this, "IsMapObjSplitSync"};
};

// Older saves hold the task progress here.
struct StorageTaskInfo final : StorageModule<StorageTaskInfo> {
    static constexpr auto StorageModukeKey = "StorageTaskInfo";

    MapField<int, int> data_TaskState{this, "data_TaskState"};
    MapField<int, int> data_TaskProgress{this, "data_TaskProgress"};
    Field<int> ChapterID{this, "ChapterID"};
    Field<bool> isAllDone{this, "isAllDone"};
    ListField<int> curChapterDoneTaskIDs{this, "curChapterDoneTaskIDs"};
    MapField<int, int64_t> data_TaskLeftTime{this, "data_TaskLeftTime"};
};

struct StorageActivityInfo final : StorageModule<StorageActivityInfo> {
    static constexpr auto StorageModukeKey = "StorageActivityInfo";

    MapField<int, int> ActivityData{this, "ActivityData"};
    Field<int> JigsawIndex{this, "JigsawIndex"};
    Field<int> JisawDailyTimes{this, "JisawDailyTimes"};
    ListField<int> LimitGiftBuyList{this, "LimitGiftBuyList"};
};

struct StorageVisitInfo final : StorageModule<StorageVisitInfo> {
    static constexpr auto StorageModukeKey = "StorageVisitInfo";

    TextField NpcEduInfo{this, "NpcEduInfo"};
    TextField VisitTaskInfo{this, "VisitTaskInfo"};
    TextField TodayVisitFinishedNpcIds{this, "TodayVisitFinishedNpcIds"};
    TextField CalendarDateShowInfo{this, "CalendarDateShowInfo"};
};

// Read before there is a user, since its id selects the player's save.
struct StorageAccountInfo final : StorageModule<StorageAccountInfo, StorageScope::Global> {
    static constexpr auto StorageModukeKey = "StorageAccountInfo";

    Field<int> Uid{this, "Uid"};  // 0 before the first login.
    TextField DevId{this, "DevId"};
    TextField FbId{this, "FbId"};
    TextField AppleID{this, "AppleID"};
    TextField DevModel{this, "DevModel"};
    TextField AppVersion{this, "AppVersion"};
    Field<int> StorageVersion{this, "StorageVersion"};  // The format that the migrations have reached.
    Field<int> StorageId{this, "StorageId"};
    TextField OtherData{this, "OtherData"};
    Field<int> InstallTime{this, "InstallTime"};
    Field<int> OnlineDay{this, "OnlineDay"};
    TextField adChannel{this, "adChannel"};
    TextField adChannelID{this, "adChannelID"};
    TextField adPlatform{this, "adPlatform"};
    TextField fcmToken{this, "fcmToken"};
    TextField appID{this, "appID"};
    MapField<int, OptionalText> UserServerIdentifilerDict{this, "UserServerIdentifilerDict"};  // By server type.
    TextField userLoginChannel{this, "userLoginChannel"};
    Field<int> lastOnLineTimetemp{this, "lastOnLineTimetemp"};
};

struct StorageChatInfo final : StorageModule<StorageChatInfo, StorageScope::Global> {
    static constexpr auto StorageModukeKey = "StorageChatInfo";

    MapField<std::string, OptionalText> ChatData{this, "ChatData"};
    ListField<OptionalText> ContactList{this, "ContactList"};
};

// One text under a name of the caller's. The save component does not host these.
template <StorageScope kScope>
struct TextStorageModule final : StorageBase {
    explicit TextStorageModule(std::string storageKey)
        : StorageBase(std::move(storageKey), kScope == StorageScope::User) {}

    TextField StorageContent{this, {"StorageContent", "m_storageContent"}, ""};
};
using UniversalUserStorageModule = TextStorageModule<StorageScope::User>;
using UniversalStorageModule = TextStorageModule<StorageScope::Global>;

// The stored names of four modules, as the older player records ask for them.
struct StorageKey {
    static constexpr auto StorageAccountInfo = "StorageAccountInfo";
    static constexpr auto StorageUserInfo = "StorageUserInfo";
    static constexpr auto StorageMapInfo = "StorageMapInfo";
    static constexpr auto StorageChatInfo = "StorageChatInfo";
};

// A kind of module: how to make one with its defaults, and what its class declares.
struct StorageModuleKind {
    Delegate<Ref<StorageBase>()> create;
    StorageModuleAttribute attribute;
};
// Every kind that the save-module library declares, in its order: the described classes that carry the mark.
std::vector<StorageModuleKind> StorageModuleKinds();

void DescribeStorageModules(TypeRegistry& types);

}  // namespace brannock::data
