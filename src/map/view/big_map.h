// The big map, on which every area is a house that the player can enter.
#pragma once

#include "base/collections.h"
#include "core/utils/singleton.h"
#include "engine/input/gestures.h"
#include "map/camera/map_camera.h"
#include "map/view/map_view.h"

namespace brannock::map {

enum class MapHouseStateType { None, old_house, new_house };

// It takes its configuration when it starts, not when it is made.
class TestBigMapRoot : public AreaRoot {
    void Awake() override {}
    void Start() override { config = GetComponent<MapViewConfig>(); }
};

// A house on the big map. The registry and the scripts hold houses by this kind.
class IMapHouse : public engine::Behaviour {
public:
    virtual int GetHouseId() = 0;
    virtual void RegisterToManager() = 0;
    virtual Vector3 GetTransformPos() const = 0;
    virtual void ChangeHouseState(MapHouseStateType state) = 0;
};

// Registers itself when it starts.
class MapHouse : public IMapHouse {
public:
    // Its area: as the scene gives it, or else that of the bubble beside it.
    int GetHouseId() override;
    void RegisterToManager() override;
    Vector3 GetTransformPos() const override { return GetTransform().Position(); }
    void ChangeHouseState(MapHouseStateType state) override;

    int areaID = -1;
    // Its first two children are the versions of the house, `newHouse` first, unless the first has "_Con" in its name:
    // then that is `oldHouse`.
    Ref<engine::Transform> trs_houses;
    Ref<engine::Transform> newHouse, oldHouse;
    // `_mapHouseStateType`.
    MapHouseStateType mapHouseStateType = MapHouseStateType::None;

private:
    void Start() override;
};

class MapHouseManager : public core::LazySingleton<MapHouseManager> {
public:
    // Takes the place of a house with the same id.
    void RegisterHouesData(IMapHouse& house);
    // `houses`, without those whose scene is gone.
    const Ref<List<Ref<IMapHouse>>>& HouseData() const;
    // Null for an id without a house.
    Ref<IMapHouse> GetHouseDataBaseConfId(int id) const;
    void ChangeHouseState(int houseID, MapHouseStateType state);

    // In the order of registration, and by id. A big map that is loaded again brings new houses for the same ids: the
    // old ones, gone with their scene, are let go as it registers them, or both would stay listed for ever.
    static inline const Ref<List<Ref<IMapHouse>>> houses = MakeRef<List<Ref<IMapHouse>>>();
    static inline const Ref<Dictionary<int, Ref<IMapHouse>>> confid_houseData =
        MakeRef<Dictionary<int, Ref<IMapHouse>>>();
};

// An area's marker, which reports taps on its buttons.
class AreaBlock : public engine::Behaviour {
public:
    // Whether the area can be reached.
    void setActive(bool isActive);
    // The sign of the current area bounces.
    void setCurrent(bool isCurrent);
    void onClick() { clickEvent(areaID); }

    Event<void(int)> clickEvent;
    int areaID = 0;
    Ref<engine::SceneObject> signCon, signLock, currentSign, areaSign;

private:
    void Awake() override;
    void OnDisable() override { RestSign(); }
    void DropReferences() override { clickEvent.Clear(); }
    void RestSign();
};

class AutoAdjustSceneScale : public engine::Behaviour {
public:
    // Enlarges the sprites below it, except the tiled ones.
    void SetSpriteRendererScale();
};

// Chooses and enters houses for the scripts.
class CameraSceneMapManager : public core::LazySingleton<CameraSceneMapManager> {
public:
    // Observing, it hears the end of every pinch.
    void SetObserveState(bool isObserving);
    void OnPointUp(const engine::Gesture& gesture);
    void EnterHouse(int houseId);
    // The house nearest to the middle of the screen, or -1.
    int CalculateEnterRoomId() const;

    bool isInObserveState = true;
};

void DescribeBigMap(TypeRegistry& types);

}  // namespace brannock::map
