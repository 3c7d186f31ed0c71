/*
 * Fills a room's furniture slots with the skins that the save asks for, and passes later requests
 * on to single slots or to a chosen group. A reset gives each slot a skin or empties it, each
 * outcome is counted by `Load`, and the last one leads to `Finish`, which tells the stored
 * callback. `PreloadRoomSkin` borrows the same counter for its asset loads before it resets. The
 * selection calls share one list, filled by `ChooseGroup`, so a group has to be chosen before it
 * can blink or appear.
 */
#include "map/view/room.h"

#include <algorithm>

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "framework/resource_component.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/house/skin_state.h"

namespace brannock::map {
namespace {

// None for an object that has been replaced.
std::optional<int> SavedSkinIndex(const std::string& objId) {
    std::optional<int> index;
    // Callers take the empty result as a sign to empty the slot, or to fetch nothing for it.
    if (!MapManager::CheckPostObjUnlock(objId)) index = MapManager::GetSkinIndex(objId);
    return index;
}

}  // namespace

void MapViewRoom::DropReferences() {
    m_selectableMapViewObjectList.clear();
    _roomFinishLoad = nullptr;
}

// Works on a copy, so callers can loop over the result even if a call on a slot changes `objects`.
std::vector<Ref<MapViewObject>> MapViewRoom::Slots() const {
    std::vector<Ref<MapViewObject>> slots = objects;
    std::erase_if(slots, [](const Ref<MapViewObject>& slot) { return !slot; });
    return slots;
}

// Searches from the back, so of two slots with one id the later wins: with ids a, b, a the third
// is returned.
Ref<MapViewObject> MapViewRoom::GetObj(const std::string& objId) const {
    const auto found = std::find_if(objects.rbegin(), objects.rend(),
                                    [&](const Ref<MapViewObject>& slot) { return slot && slot->ObjId == objId; });
    return found == objects.rend() ? nullptr : *found;
}

void MapViewRoom::Init() {
    const std::vector<Ref<MapViewObject>> slots = Slots();
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) (*slot)->Init();
    m_IsRoomPreloaded = true;
    m_IsRoomAsynloaded = false;
}

void MapViewRoom::AsyncLoadRoomWidgets(const FinishCallback& finishCallback) {
    // Stored before the reset, because a room with no slots, or with replaced objects only,
    // finishes inside that call.
    _roomFinishLoad = finishCallback;
    ResetSkins();
}

// Empty entries of the template are left out of the count, so that they do not hold the room back.
void MapViewRoom::ResetSkins() {
    // Zeroed before the loop, since `Load` can run during it: a replaced object is counted at
    // once.
    preloadCount = 0;
    const std::vector<Ref<MapViewObject>> slots = Slots();
    if (slots.empty()) return Finish();
    const Action load(this, &MapViewRoom::Load);
    for (const Ref<MapViewObject>& slot : slots) {
        if (const std::optional<int> index = SavedSkinIndex(slot->ObjId)) {
            slot->SetSkin(*index, load);
        } else {
            slot->Destroy();
            Load();
        }
    }
}

// Runs once for every slot, so it counts the slots that are there without listing them.
void MapViewRoom::Load() {
    const auto present =
        std::ranges::count_if(objects, [](const Ref<MapViewObject>& slot) { return static_cast<bool>(slot); });
    // With three entries of which one is empty, `present` is 2 and the second report finishes the
    // room. The test is for equality, so a report beyond the total does not finish it again.
    if (++preloadCount == present) Finish();
}

// A room counts as loaded once all its slots have had their skins.
void MapViewRoom::Finish() {
    // Set before the callback, so that whoever is told already finds the room loaded.
    m_IsRoomAsynloaded = true;
    _roomFinishLoad.CallIfSet(RoomId);
}

void MapViewRoom::PreloadRoomSkin() {
    std::vector<std::string> paths;
    for (const Ref<MapViewObject>& slot : Slots()) {
        const std::optional<int> index = SavedSkinIndex(slot->ObjId);
        if (!index) continue;
        std::string path = fmt::format("{}Room1_static/{}_{}.prefab", MapConst::OrchelMapPath, slot->ObjId, *index);
        // Two slots may share an id and so a path; it is fetched once, and the count below is of
        // distinct paths.
        if (!Contains(paths, path)) paths.push_back(std::move(path));
    }
    preloadCount = 0;
    if (paths.empty()) return;
    // A room that is gone before its loads end hears nothing of them.
    PreloadAssetBelongAssetBundleGroupNew(paths, [self = Ref(this), count = static_cast<int>(paths.size())] {
        if (!self || ++self->preloadCount != count) return;
        // Cleared once the last asset load has ended, as the slots of the reset are counted with
        // it next.
        self->preloadCount = 0;
        self->Init();
        self->ResetSkins();
    });
}

void MapViewRoom::PreloadAssetBelongAssetBundleGroupNew(const std::vector<std::string>& paths,
                                                        const Action& onPreloadFinishCallback) {
    // A failure calls back as a success does, otherwise one missing asset would keep the caller's
    // count short for good.
    const auto fail = [onPreloadFinishCallback](const std::string& path, auto&&...) {
        Log::Info("==该资源加载失败:==" + path);
        onPreloadFinishCallback.CallIfSet();
    };
    for (const std::string& path : paths) {
        core::BrannockGameClient::Resource->LoadAsset(
            path, nullptr,
            {.onSuccess = [onPreloadFinishCallback](auto&&...) { onPreloadFinishCallback.CallIfSet(); },
             .onFailure = fail});
    }
}

void MapViewRoom::Destroy() {
    const std::vector<Ref<MapViewObject>> slots = Slots();
    for (auto slot = slots.rbegin(); slot != slots.rend(); ++slot) (*slot)->Destroy();
}

void MapViewRoom::SetObjSkin(const std::string& objId, int skinIdx, const Action& loadSuccess) {
    if (const auto slot = GetObj(objId)) slot->SetSkin(skinIdx, loadSuccess);
}

void MapViewRoom::TestSetObjSkin(const std::string& objId, int skinIdx, float fadeTime) {
    if (const auto slot = GetObj(objId)) slot->TestSetSkin(skinIdx, fadeTime);
}

float MapViewRoom::PlayAnim(const std::string& objId, const std::string& animName) {
    if (const auto slot = GetObj(objId)) slot->PlayAnim(animName, false);
    return 0;
}

void MapViewRoom::SetMapObjectActive(const std::vector<std::string>& objIds, bool isActive) {
    // Goes through all slots instead of using `GetObj`, so every slot with a listed id is
    // switched, duplicates too.
    for (const Ref<MapViewObject>& slot : Slots()) {
        if (Contains(objIds, slot->ObjId)) slot->GetSceneObject().SetActive(isActive);
    }
}

// Gives a copy, since a callback may choose again.
std::vector<Ref<MapViewObject>> MapViewRoom::ChooseGroup(int skinId) {
    CancelSkinSelected();
    const auto objIds = MapConfig::instance().GetObjsBySkinId(skinId);
    for (const std::string& objId : *objIds) {
        if (const auto slot = GetObj(objId)) m_selectableMapViewObjectList.push_back(slot);
    }
    return m_selectableMapViewObjectList;
}

void MapViewRoom::SetSkin(int skinId, int skinIdx, const Action& loadSuccess) {
    for (const Ref<MapViewObject>& slot : ChooseGroup(skinId)) slot->SetSkin(skinIdx, loadSuccess);
}

void MapViewRoom::SetSkin2Fade(int skinId, int skinIdx, float fadeTime) {
    for (const Ref<MapViewObject>& slot : ChooseGroup(skinId)) slot->TestSetSkin(skinIdx, fadeTime);
}

void MapViewRoom::BlinkSelectSkin(bool isBlink) {
    for (const Ref<MapViewObject>& slot : m_selectableMapViewObjectList) {
        if (slot) slot->BlinkMapViewObject(isBlink);
    }
}

void MapViewRoom::SetSelectableAppear(const Action& callBack) {
    BlinkSelectSkin(false);
    // Loops over a copy, as a callback that chooses a new group would change the list underneath.
    for (const Ref<MapViewObject>& slot : std::vector(m_selectableMapViewObjectList)) {
        if (slot) slot->SetSelectedSkinAppear(callBack);
    }
}

void MapViewRoom::SetSkinSelected() {
    for (const Ref<MapViewObject>& slot : m_selectableMapViewObjectList) {
        if (slot) slot->SelectSkin(false);
    }
    BlinkSelectSkin(true);
}

void MapViewRoom::CancelSkinSelected() {
    // Must come before the clearing, which forgets the slots that may still be blinking.
    BlinkSelectSkin(false);
    m_selectableMapViewObjectList.clear();
}

void DescribeRoom(TypeRegistry& types) {
    using Room = MapViewRoom;
    types.Class<Room, MapView>("MapViewRoom")
        .Property("RoomId", &Room::RoomId)
        .Stored()
        .Property("objects", &Room::objects)
        .Stored()
        .Method("ResetSkins", &Room::ResetSkins)
        .Method("PreloadRoomSkin", &Room::PreloadRoomSkin)
        .Method("GetObj", &Room::GetObj, {"objId"})
        .Method("CancelSkinSelected", &Room::CancelSkinSelected);
}

}  // namespace brannock::map
