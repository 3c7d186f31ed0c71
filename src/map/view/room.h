// A room of a house: the root of its template, which holds the furniture slots.
#pragma once

#include "map/view/furniture.h"
#include "tables/house.h"

namespace brannock::map {

// Requests that name a slot which the room lacks do nothing.
class MapViewRoom : public MapView {
public:
    using FinishCallback = Delegate<void(const std::string&)>;

    // Before the room is registered.
    void Init();
    // `ResetSkins`; the callback hears of this and of every later reset, with the room's id.
    void AsyncLoadRoomWidgets(const FinishCallback& finishCallback);
    // For a room that another takes the place of: its slots' late loads are heard no more.
    void StopReporting() { _roomFinishLoad = nullptr; }
    // Gives every slot the skin that the save asks for. A reset that begins while an earlier one is loading counts
    // the earlier one's late slots too, so it may finish early, once.
    void ResetSkins();
    // One slot more has its skin.
    void Load();
    // Fetches the room's static skins, and then resets.
    void PreloadRoomSkin();
    // Calls back after each load, whatever came of it.
    void PreloadAssetBelongAssetBundleGroupNew(const std::vector<std::string>& paths,
                                               const Action& onPreloadFinishCallback);
    // Empties every slot.
    void Destroy();

    Ref<MapViewObject> GetObj(const std::string& objId) const;
    void SetObjSkin(const std::string& objId, int skinIdx, const Action& loadSuccess);
    void TestSetObjSkin(const std::string& objId, int skinIdx, float fadeTime);
    // Always 0.
    float PlayAnim(const std::string& objId, const std::string& animName);
    void SetMapObjectActive(const std::vector<std::string>& objIds, bool isActive);

    // These two choose the group's slots for the three after them. Callbacks come once for each slot.
    void SetSkin(int skinId, int skinIdx, const Action& loadSuccess);
    void SetSkin2Fade(int skinId, int skinIdx, float fadeTime);
    void BlinkSelectSkin(bool isBlink);
    void SetSelectableAppear(const Action& callBack);
    void SetSkinSelected();
    void CancelSkinSelected();

    // Those that are there.
    std::vector<Ref<MapViewObject>> Slots() const;
    tables::ConfMapRoom::Record MapRoomConfig() const { return tables::ConfMapRoom::Get(RoomId); }

    std::string RoomId;
    std::vector<Ref<MapViewObject>> objects;
    bool m_IsRoomPreloaded = false;
    // Set once all slots of the room have had their skins.
    bool m_IsRoomAsynloaded = false;

private:
    void DropReferences() override;
    std::vector<Ref<MapViewObject>> ChooseGroup(int skinId);
    void Finish();

    std::vector<Ref<MapViewObject>> m_selectableMapViewObjectList;
    FinishCallback _roomFinishLoad;
    int preloadCount = 0;
};

void DescribeRoom(TypeRegistry& types);

}  // namespace brannock::map
