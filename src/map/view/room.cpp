#include "map/view/room.h"

#include <set>

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "framework/resource_component.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/house/skin_state.h"

namespace brannock::map {
namespace {

// None for an object that has been replaced, and, so that the house still loads, when the save cannot be read.
std::optional<int> SavedSkinIndex(const std::string& objId) {
    std::optional<int> index;
    Guarded([&] {
        if (!MapManager::CheckPostObjUnlock(objId)) index = MapManager::GetSkinIndex(objId);
    });
    return index;
}

// Calls back after each load, whatever came of it.
void PreloadAssets(const std::set<std::string>& paths, const Action& onEach) {
    const auto fail = [onEach](const std::string& path, auto&&...) {
        Log::Info("==该资源加载失败:==" + path);
        onEach();
    };
    for (const std::string& path : paths) {
        core::BrannockGameClient::Resource->LoadAsset(
            path, nullptr, {.onSuccess = [onEach](auto&&...) { onEach(); }, .onFailure = fail});
    }
}

}  // namespace

void MapViewRoom::DropReferences() {
    m_selectable.clear();
    m_onFinished = nullptr;
}

std::vector<Ref<MapViewObject>> MapViewRoom::Slots() const {
    std::vector<Ref<MapViewObject>> slots = objects;
    std::erase_if(slots, [](const Ref<MapViewObject>& slot) { return !slot; });
    return slots;
}

Ref<MapViewObject> MapViewRoom::GetObj(const std::string& objId) const {
    const auto found = std::find_if(objects.rbegin(), objects.rend(),
                                    [&](const Ref<MapViewObject>& slot) { return slot && slot->ObjId == objId; });
    return found == objects.rend() ? nullptr : *found;
}

void MapViewRoom::AsyncLoadRoomWidgets(const FinishCallback& finishCallback) {
    m_onFinished = finishCallback;
    ResetSkins();
}

void MapViewRoom::ResetSkins() {
    const std::vector<Ref<MapViewObject>> slots = Slots();
    // The reset counts as one more, so that a room without slots finishes too.
    const Action countDown = [left = slots.size() + 1, onFinished = m_onFinished, roomId = RoomId]() mutable {
        if (--left == 0) onFinished.CallIfSet(roomId);
    };
    for (const Ref<MapViewObject>& slot : slots) {
        if (const std::optional<int> index = SavedSkinIndex(slot->ObjId)) {
            slot->SetSkin(*index, countDown);
        } else {
            slot->Destroy();
            countDown();
        }
    }
    countDown();
}

void MapViewRoom::PreloadRoomSkin() {
    std::set<std::string> paths;
    for (const Ref<MapViewObject>& slot : Slots()) {
        if (const std::optional<int> index = SavedSkinIndex(slot->ObjId))
            paths.insert(fmt::format("{}Room1_static/{}_{}.prefab", MapConst::OrchelMapPath, slot->ObjId, *index));
    }
    PreloadAssets(paths, [left = paths.size(), self = Ref(this)]() mutable {
        if (--left == 0 && self) self->ResetSkins();
    });
}

void MapViewRoom::Destroy() {
    for (const Ref<MapViewObject>& slot : Slots()) slot->Destroy();
}

void MapViewRoom::SetObjSkin(const std::string& objId, int skinIdx, const Action& loadSuccess) {
    if (const auto slot = GetObj(objId)) slot->SetSkin(skinIdx, loadSuccess);
}

void MapViewRoom::TestSetObjSkin(const std::string& objId, int skinIdx, float fadeTime) {
    if (const auto slot = GetObj(objId)) slot->TestSetSkin(skinIdx, fadeTime);
}

void MapViewRoom::PlayAnim(const std::string& objId, const std::string& animName) {
    if (const auto slot = GetObj(objId)) slot->PlayAnim(animName);
}

void MapViewRoom::SetMapObjectActive(const std::vector<std::string>& objIds, bool isActive) {
    for (const Ref<MapViewObject>& slot : Slots()) {
        if (Contains(objIds, slot->ObjId)) slot->GetSceneObject().SetActive(isActive);
    }
}

// Gives a copy, since a callback may choose again.
std::vector<Ref<MapViewObject>> MapViewRoom::ChooseGroup(int skinId) {
    CancelSkinSelected();
    const auto objIds = MapConfig::instance().GetObjsBySkinId(skinId);
    for (const std::string& objId : *objIds) {
        if (const auto slot = GetObj(objId)) m_selectable.push_back(slot);
    }
    return m_selectable;
}

void MapViewRoom::SetSkin(int skinId, int skinIdx, const Action& loadSuccess) {
    for (const Ref<MapViewObject>& slot : ChooseGroup(skinId)) slot->SetSkin(skinIdx, loadSuccess);
}

void MapViewRoom::SetSkin2Fade(int skinId, int skinIdx, float fadeTime) {
    for (const Ref<MapViewObject>& slot : ChooseGroup(skinId)) slot->TestSetSkin(skinIdx, fadeTime);
}

void MapViewRoom::BlinkSelectSkin(bool isBlink) {
    for (const Ref<MapViewObject>& slot : m_selectable) {
        if (slot) slot->BlinkMapViewObject(isBlink);
    }
}

void MapViewRoom::SetSelectableAppear(const Action& callBack) {
    BlinkSelectSkin(false);
    for (const Ref<MapViewObject>& slot : std::vector(m_selectable)) {
        if (slot) slot->PlayAnim("appear", callBack);
    }
}

void MapViewRoom::CancelSkinSelected() {
    BlinkSelectSkin(false);
    m_selectable.clear();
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
        .Method("GetObj", &Room::GetObj)
        .Method("CancelSkinSelected", &Room::CancelSkinSelected);
}

}  // namespace brannock::map
