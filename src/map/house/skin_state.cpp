/*
 * Keeps the player's furniture in the save's map module: the built objects, the task progress of
 * unfinished ones, and a 64-bit word of skins for a group. A confirmed task either advances an
 * object or builds it through `UnlockMapObj`, which also seeds the group's word. `GetSkinIndex`
 * then turns tasks, progress and word into the index to show, negative while the object is
 * unfinished. The functions share two references, the save component and the module taken from it.
 * `InitData` has to run again after the component is replaced, or a module that is already bound
 * stays in use.
 */
#include "map/house/skin_state.h"

#include <ranges>

#include "core/utils/debug_util.h"
#include "data/player/data_transfer.h"
#include "data/storage/storage_component.h"
#include "map/house/map_config.h"
#include "map/house/map_manager.h"
#include "progress/tasks/task_manager.h"

namespace brannock::map {
namespace MapManager {
namespace {

using tables::ConfMapObj;
using tables::ConfMapSkin;

// An index within a group, not a skin id. Its unlock bit is bit 34 of the word.
constexpr int kAdvertisingSkin = 2;

// The save component is the client's until a script sets one. The module is bound by `InitData`, which runs again
// when the save is replaced, or by a script; before that each read asks the component.
Ref<data::StorageComponent> m_storageComponent;
Ref<data::StorageMapInfo> m_MapInfo;

Ref<data::StorageComponent> StorageComponent() {
    return m_storageComponent ? m_storageComponent : core::BrannockGameClient::LocalStorage;
}
Ref<data::StorageMapInfo> MapInfo() {
    return m_MapInfo ? m_MapInfo : StorageComponent()->GetStorage<data::StorageMapInfo>();
}
data::StorageMapInfo& SavedMapInfo() { return *MapInfo(); }
auto& BuiltObjects() { return SavedMapInfo().MapObjList(); }
// How many of its tasks an unfinished object has behind it.
auto& Progress() { return SavedMapInfo().MapObjTaskProc(); }
// A group's word has a bit for each unlocked index in its upper half, and the chosen index in its lower half.
// Choosing a negative index makes the word negative. Saves in the field hold such words, so keep the sign.
auto& Words() { return SavedMapInfo().RoomSkinData(); }

// The mask keeps the shift between 32 and 63, so index 32 falls on the bit of index 0. Indexes 0
// to 30 leave the word positive; 31 is the sign bit.
int64_t UnlockBit(int index) { return static_cast<int64_t>(uint64_t{1} << (32 + (index & 31))); }
// The cast keeps the lower 32 bits with their sign: 0x5'0000'0002 gives 2, and a word of -2 gives
// -2.
int ChosenIndex(int64_t word) { return static_cast<int>(word); }

ConfMapSkin::Record SkinRow(int skinId, int index) {
    return ConfMapSkin::Get(data::DataTransfer::SkinStyleId(skinId, index));
}

// The first skin and the free ones.
int64_t FirstWord(int skinId) {
    // With index 2 free besides the first skin, the result is 0x5'0000'0000: bits 32 and 34 set,
    // and index 0 chosen. The count is only an upper limit, since the loop ends at the first index
    // without a row.
    int64_t word = 0;
    for (int index = 0, count = MapConfig::instance().GetSkinTotalCount(skinId); index < count; ++index) {
        const ConfMapSkin::Record skin = SkinRow(skinId, index);
        if (!skin) break;
        if (index == 0 || skin->Channel == std::vector{0}) word |= UnlockBit(index);
    }
    return word;
}

// An object without tasks counts as complete, because `all_of` is true for an empty list.
bool CheckMapObjTaskComplete(const ConfMapObj& object) {
    return std::ranges::all_of(object.TaskIds, [](int taskId) {
        return progress::GameTaskManager::Instance().CheckTaskIsGetRewardDone(taskId);
    });
}

void Unbuild(const std::string& objId) {
    // An object that was not built keeps its word, which for one under way holds the stage to
    // show.
    if (!BuiltObjects().Remove(objId)) return;
    if (const int skinId = MapConfig::instance().GetSkinByObjectKey(objId); skinId > 0) Words().Remove(skinId);
}

}  // namespace

void InitData() {
    m_MapInfo = StorageComponent()->GetStorage<data::StorageMapInfo>();
    if (SavedMapInfo().IsMapObjSplitSync()) return;
    // The flag is set before the check, so a later `InitData` on the same save stops above,
    // however the check went.
    SavedMapInfo().IsMapObjSplitSync.Set(true);
    CheckIsUnlock();
}

void CheckIsUnlock() {
    std::string unlocked;
    // The check runs once for a save, so an object whose task row is missing must not keep the rest from it.
    for (const ConfMapObj::Record& object : ConfMapObj::GetAll()) {
        const bool isChecked = Guarded([&] {
            // This leaves only the lambda: a built or unfinished object is passed over and the
            // loop goes on.
            if (HaveMapObj(object->id) || !CheckMapObjTaskComplete(*object)) return;
            UnlockMapObj(object->id);
            unlocked += object->id + ",";
        });
        if (!isChecked) Log::Error("MapManager could not check the furniture '{}'.", object->id);
    }
    core::Qel_Test::Log("MapManager 检查一遍家具是否解锁, 新解锁家具id==" + unlocked);
}

void ResetFuShuMapSkin() {
    std::string repaired;
    // The ids are gathered first because the second loop removes and adds words, which must not
    // happen while the entries are being walked.
    std::vector<int> negative;
    for (const auto& [skinId, word] : Words().Entries()) {
        if (word < 0) negative.push_back(skinId);
    }
    for (const int skinId : negative) {
        const auto objects = MapConfig::instance().GetObjsBySkinId(skinId);
        for (const std::string& objId : *objects) {
            if (!HaveMapObj(objId)) continue;
            // The word has to go first, since `UnlockMapObj` leaves an existing one alone. When
            // two built objects share a group, the first seeds it and the second finds a word that
            // is no longer negative. A group with no built object keeps its negative word.
            if (Words().ValueOr(skinId) < 0) Words().Remove(skinId);
            UnlockMapObj(objId);
            repaired += objId + ",";
        }
    }
    core::Qel_Test::Log("MapManager 旧数据里家具皮肤 有负数的 干掉, 负数家具id==" + repaired);
}

void OnTaskConfirmOverCallBack(int taskId) {
    const auto objects = MapConfig::instance().GetTaskRelateMapObjIDs(taskId);
    for (const std::string& objId : std::views::reverse(*objects)) {
        // A built object gets no record here and is skipped, so confirming a task again does not
        // touch its word.
        const ConfMapObj::Record object = HaveMapObj(objId) ? nullptr : ConfMapObj::Get(objId);
        if (!object) continue;
        // Only the last task in the list builds the object; the earlier ones are not checked again
        // here.
        if (object->TaskIds.empty() || object->TaskIds.back() == taskId) {
            UnlockMapObj(objId);
        } else {
            // The place in the list is stored, not a running count: for tasks {11, 12, 13},
            // confirming 12 stores 2, even if 11 was never reported.
            Progress().Set(objId, IndexOf(object->TaskIds, taskId) + 1);
        }
    }
}

void OnTaskConfirmOverCallBack(const std::string& taskId) { OnTaskConfirmOverCallBack(Parse<int>(taskId)); }

bool HaveMapObj(const std::string& objId) { return BuiltObjects().ContainsKey(objId); }

void UnlockMapObj(const std::string& objId) {
    const bool wasUnderWay = Progress().Remove(objId);
    // Only the presence of the key matters to `HaveMapObj`. The test keeps an object from being
    // added twice.
    if (!HaveMapObj(objId)) BuiltObjects().Add(objId, 1);
    const int skinId = MapConfig::instance().GetSkinByObjectKey(objId);
    if (skinId < 1) return;
    // The word of an object under way holds the stage that it was shown at.
    if (wasUnderWay) Words().Remove(skinId);
    // A word that is still there belongs to a group that was seeded before, and its unlocked and
    // chosen skins are kept.
    if (Words().ContainsKey(skinId)) return;
    Words().Add(skinId, FirstWord(skinId));
    // This comes after the word is added, because it may set a further bit in it.
    SycnPreviousAdSkinState(objId);
}

void RemoveMapObj(const std::string& objId) {
    // Progress is dropped even when the object was never built, a case in which `Unbuild` does
    // nothing.
    Progress().Remove(objId);
    Unbuild(objId);
}

// Takes back the objects tied to these tasks, with their groups' words, and redraws once after all
// of them. Stored progress is left as it is.
void LockMapObjByTaskID(const std::vector<int>& taskIds) {
    for (const int taskId : taskIds) {
        const auto objects = MapConfig::instance().GetTaskRelateMapObjIDs(taskId);
        for (const std::string& objId : std::views::reverse(*objects)) Unbuild(objId);
    }
    RefreshAllMapObj();
}

bool CheckPostObjUnlock(const std::string& objId) {
    const ConfMapObj::Record object = ConfMapObj::Get(objId);
    if (!object || object->PostObjId.empty()) return false;
    const ConfMapObj::Record followUp = ConfMapObj::Get(object->PostObjId);
    // Only the tasks count, not whether the follow-up is built already. A follow-up without tasks
    // is due at once.
    return followUp && CheckMapObjTaskComplete(*followUp);
}

// For an object with three tasks: unfinished and without a word it gives -3; unfinished with stage
// -2 chosen it gives -2; finished but not yet built, with progress 2, it gives 2 - 3 = -1. Once
// built, it gives the chosen index.
int GetSkinIndex(const std::string& objId) {
    const ConfMapObj::Record object = ConfMapObj::Get(objId);
    if (!object) return -1;
    const int taskCount = static_cast<int>(object->TaskIds.size());
    const bool hasWord = Words().ContainsKey(object->SkinId);
    const int chosen = ChosenIndex(Words().ValueOr(object->SkinId));
    // A stage between is shown through the word, which a script or the task's cut-scene selects.
    if (!CheckMapObjTaskComplete(*object)) return hasWord ? std::min(chosen, -1) : -taskCount;
    if (!HaveMapObj(objId))
        return Progress().ContainsKey(objId) ? WrappingSubtract(Progress().Get(objId), taskCount) : -1;
    // A word of 0 means that index 0 is chosen and no bit is set.
    if (!hasWord) Words().Add(object->SkinId, 0);
    return chosen;
}

int GetSkinIndex(int skinId) {
    const auto objects = MapConfig::instance().GetObjsBySkinId(skinId);
    // The first object stands for the whole group.
    return objects->empty() ? -1 : GetSkinIndex(objects->front());
}

int GetPreviousObjSelectingSkinIndex(int skinId) {
    const auto objects = MapConfig::instance().GetObjsBySkinId(skinId);
    if (objects->empty()) return 0;
    const OptionalText previous = MapConfig::instance().GetPreviousMapObjKey(objects->front());
    // Without a previous object the answer is 0, the first skin. The previous object's index can
    // be negative if that one is unfinished.
    return previous ? GetSkinIndex(*previous) : 0;
}

// One unbuilt, unfinished or fixed object bars the whole group.
bool CanSelectSkin(int skinId) {
    if (skinId <= 0) return false;
    const auto objects = MapConfig::instance().GetObjsBySkinId(skinId);
    for (const std::string& objId : *objects) {
        const ConfMapObj& object = *ConfMapObj::Get(objId);
        if (!HaveMapObj(objId) || !CheckMapObjTaskComplete(object)) return false;
        if (object.SkinType == "Collection" || object.SkinType == "Don'tSetSkin") return false;
    }
    // The default of -1 refuses a group that has no word yet. A chosen index must also have a row.
    const int chosen = ChosenIndex(Words().ValueOr(skinId, -1));
    return chosen >= 0 && SkinRow(skinId, chosen);
}

void ChangeSkinIndex(const std::string& objId, int index) {
    ChangeSkinIndex(MapConfig::instance().GetSkinByObjectKey(objId), index);
}

void ChangeSkinIndex(int skinId, int index) {
    constexpr int64_t kLowerHalf = 0xFFFF'FFFF;
    // Choosing 2 in 0x5'0000'0000 gives 0x5'0000'0002. A negative index is widened with its sign
    // and fills the upper half too, so choosing -2 makes any word exactly -2.
    if (skinId > 0) Words().Set(skinId, (Words().ValueOr(skinId) & ~kLowerHalf) | index);
}

int GetSkinUnlockData(const std::string& objId) {
    // The shift leaves the unlock bits alone: 0x5'0000'0002 gives 5, which is indexes 0 and 2.
    return static_cast<int>(Words().ValueOr(MapConfig::instance().GetSkinByObjectKey(objId)) >> 32);
}

bool CheckSkinUnlock(int skinId, int index) {
    const int64_t word = Words().ValueOr(skinId);
    // The sign is tested first because a word such as -2 has its whole upper half set, and any
    // index would look unlocked.
    return word >= 0 && (word & UnlockBit(index)) != 0;
}

void UnlockSkin(const std::string& objId, int index) {
    if (index < 0) return;
    if (const ConfMapObj::Record object = ConfMapObj::Get(objId)) UnlockSkin(object->SkinId, index);
}

void UnlockSkin(int skinId, int index) {
    // A negative word is taken as 0, so its filled upper half does not count as unlocked skins.
    // Unlocking index 1 over -2 leaves only bit 33, with index 0 chosen.
    Words().Set(skinId, std::max<int64_t>(Words().ValueOr(skinId), 0) | UnlockBit(index));
}

void SycnPreviousAdSkinState(const std::string& objId) {
    const MapConfig& config = MapConfig::instance();
    const int skinId = config.GetSkinByObjectKey(objId);
    const OptionalText previous = config.GetPreviousMapObjKey(objId);
    if (skinId == 0 || !previous || CheckSkinUnlock(skinId, kAdvertisingSkin)) return;
    const int previousSkinId = config.GetSkinByObjectKey(*previous);
    // Only the unlock bit is passed on; the chosen index of the new group stays as it was.
    if (previousSkinId > 0 && CheckSkinUnlock(previousSkinId, kAdvertisingSkin)) UnlockSkin(skinId, kAdvertisingSkin);
}

}  // namespace MapManager

void DescribeSkinState(TypeRegistry& types) {
    using Text = const std::string&;
    // Reading either property goes through the fallback, while writing sets the bare reference.
    // Setting `MapInfo` to null therefore makes reads ask the component again.
    types.Facade("MapManager")
        .StaticProperty("MapInfo", &MapManager::MapInfo,
                        [](const Ref<data::StorageMapInfo>& module) { MapManager::m_MapInfo = module; })
        .StaticProperty(
            "StorageComponent", &MapManager::StorageComponent,
            [](const Ref<data::StorageComponent>& component) { MapManager::m_storageComponent = component; })
        .Static("InitData", &MapManager::InitData)
        .Static("CheckIsUnlock", &MapManager::CheckIsUnlock)
        .Static("ResetFuShuMapSkin", &MapManager::ResetFuShuMapSkin)
        .Static("OnTaskConfirmOverCallBack", Overload<int>(&MapManager::OnTaskConfirmOverCallBack), {"taskId"})
        .Static("OnTaskConfirmOverCallBack", Overload<Text>(&MapManager::OnTaskConfirmOverCallBack), {"taskId"})
        .Static("HaveMapObj", &MapManager::HaveMapObj, {"objId"})
        .Static("UnlockMapObj", &MapManager::UnlockMapObj, {"objId"})
        .Static("RemoveMapObj", &MapManager::RemoveMapObj, {"objId"})
        .Static("LockMapObjByTaskID", &MapManager::LockMapObjByTaskID, {"taskIds"})
        .Static("CheckPostObjUnlock", &MapManager::CheckPostObjUnlock, {"objId"})
        .Static("GetSkinIndex", Overload<int>(&MapManager::GetSkinIndex), {"skinId"})
        .Static("GetSkinIndex", Overload<Text>(&MapManager::GetSkinIndex), {"objId"})
        .Static("GetPreviousObjSelectingSkinIndex", &MapManager::GetPreviousObjSelectingSkinIndex, {"skinId"})
        .Static("CanSelectSkin", &MapManager::CanSelectSkin, {"skinId"})
        .Static("ChangeSkinIndex", Overload<int, int>(&MapManager::ChangeSkinIndex), {"skinId", "index"})
        .Static("ChangeSkinIndex", Overload<Text, int>(&MapManager::ChangeSkinIndex), {"objId", "index"})
        .Static("GetSkinUnlockData", &MapManager::GetSkinUnlockData, {"objId"})
        .Static("CheckSkinUnlock", &MapManager::CheckSkinUnlock, {"skinId", "index"})
        .Static("UnlockSkin", Overload<int, int>(&MapManager::UnlockSkin), {"skinId", "index"})
        .Static("UnlockSkin", Overload<Text, int>(&MapManager::UnlockSkin), {"objId", "index"})
        .Static("SycnPreviousAdSkinState", &MapManager::SycnPreviousAdSkinState, {"objId"});
}

}  // namespace brannock::map
