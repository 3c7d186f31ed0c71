// The root of one house: loads the rooms of its area, and passes requests on to them and to the camera.
#pragma once

#include "base/ordered_map.h"
#include "map/view/map_stage.h"

namespace brannock::map {

class DynamicMapManager;
class LongPressProBar;
class MapCleaner;
class MapObjectSelector;
class MapViewRoom;

class MapViewRoot : public MapStage {
public:
    // While it is set, finished rooms advance the loading screen.
    static inline bool isShowLoading = false;
    // Raised when the house can be shown: once "Room1" is furnished, or else every room.
    static inline Event<void()> OnAllRoomLoadedCallback;

    // On the door plate, if there is one.
    static void SetNamePlayer(const std::string& name);

    // Before the first load.
    void Init();
    // The open rooms of the current area. One that cannot be loaded is logged, and counts as loaded.
    void LoadAllRoom();
    void LoadAllRoomSync();
    void LoadAllRoomCallBack();
    void SetSelectHandler();
    // On a later entry: only names the open rooms that are not loaded.
    void switchOldToNew();
    // Takes leave of the rest of the game. The objects go with their scene.
    void Destroy();

    // Null for a room that is not loaded.
    Ref<MapViewRoom> GetMapViewRoomByRoomID(const std::string& roomId) const { return m_rooms.ValueOr(roomId); }
    Ref<MapViewRoom> GetMapViewRoomByNum(int number) const;
    // The rooms, then the root's children "world_", "Active" and "TempRoom".
    std::vector<Ref<engine::SceneObject>> GetMapAllRoomObjects() const;

    // For a room that is not loaded, these log an error.
    void SetSkin(int skinId, int skinIdx, const Action& loadSuccess = {});
    void SetObjSkin(const std::string& objId, int skinIdx, const Action& loadSuccess = {});
    void TestSetObjSkin(const std::string& objId, int skinIdx, float fadeTime);
    float PlayObjAnim(const std::string& objId, const std::string& animName);
    void SetMapObjectActive(const std::string& roomId, const std::vector<std::string>& objIds, bool isActive);
    // And these are key-not-found errors.
    void SetSkin2Fade(int skinId, int skinIdx, float fadeTime);
    void SetSkinAppear(int skinId, const Action& callBack);
    void SetSkinSelected(int skinId);

    void ResetSkins();
    void CancelBlink();
    void DestroyObjByObjID(const std::string& objId) { DestroyObjByObjIDs({objId}); }
    void DestroyObjByObjIDs(const std::vector<std::string>& objIds);

    void RefreshAllData() { ResetCameraPos(); }
    void ResetCameraPos();
    // On the main house only: at the place of arrival during start-up, and later at that of the current chapter.
    void SetCameraLookAt();
    void LookAtPos(float x, float y, float z, float duration);
    void SetTargetLocal(float x, float y, float z, float duration);
    void SetCameraSize(float size, float duration);
    void EnableMapCamera(bool isEnable);

    // Names the folder of the room templates.
    std::string MapId;
    // Until the map is first entered.
    bool isFirst = true;
    Ref<engine::SceneObject> actorParticle;
    Ref<DynamicMapManager> dynamicMapManager;
    Ref<LongPressProBar> m_longPressProBar;

private:
    friend void DescribeMapViewRoot(TypeRegistry& types);

    void Awake() override;
    void OnEnable() override;
    void OnDestroy() override;
    void DropReferences() override;

    void BeginLoad();
    void LoadRoomAsyncNew(const std::string& asyncLoadRoomId, bool updateNavMesh, const Action& callBack);
    void LoadRoomSync(const std::string& loadRoomId, bool updateNavMesh);
    std::string RoomPath(const std::string& roomId) const;
    void AddRoom(const std::string& roomId, const Ref<engine::EngineObject>& asset);
    void RemoveRoom(const std::string& roomId);
    void IsLoadRoomDone(const std::string& roomId);
    void CountLoadedRoom(bool isFirstRoom);
    void Release();
    engine::Routine RoomAllFinish();
    void StartRelease();
    MapViewRoom& RoomOfSkin(int skinId) const;
    Ref<MapViewRoom> RoomOfObject(const std::string& objId) const;

    // `rooms`.
    OrderedMap<std::string, Ref<MapViewRoom>> m_rooms;
    Ref<MapObjectSelector> m_mapObjectSelectHandler;
    Ref<MapCleaner> m_cleaner;

    enum class Stage { Loading, Releasing, Released };
    // Whether the release routine is still due, so that it can start again when the root is enabled.
    Stage m_stage = Stage::Loading;
    Ref<engine::RunningRoutine> m_release;
    // The rooms asked for by the last load, and how many.
    std::vector<std::string> m_loadingRoomSet;
    int mNeedLoadCount = 0;
    // Completions and instantiated templates since the root was created: a later load counts on from them.
    int _loadedRoomCount = 0, _loadingRoomCount = 0;
    int loadedRoomCountUseForLoading = 0;
    bool ishasLoadDownFirstRoom = false;
    int loadingCameraLookAtCount = 0;
    // The chapter whose camera position was last found short, so that it is reported once.
    std::optional<int> m_shortLookAtChapter;

    // These only keep what the scene and the scripts put there.
    std::vector<int> m_indicatorPosId;
    std::vector<std::string> m_roomLockId;
    std::vector<Vector3> m_indicatorPos, m_roomLockPos;
    Delegate<void(const std::string&)> m_onRoomLoadFinishCallback;
};

void DescribeMapViewRoot(TypeRegistry& types);

}  // namespace brannock::map
