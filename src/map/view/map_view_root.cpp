/*
 * Loads the rooms of a house, counts them as they finish, and passes skin, object and camera
 * requests on. Init comes before a load, since it empties the rooms and the characters. Both ways
 * of loading start in BeginLoad and bring each room through AddRoom into m_rooms; the room then
 * reports through IsLoadRoomDone to CountLoadedRoom. "Room1", or the room that completes the
 * count, calls Release, whose routine updates the navigation mesh and then tells the listeners.
 * Two counts run side by side: _loadingRoomCount for templates that have arrived, _loadedRoomCount
 * for rooms that are done.
 */
#include "map/view/map_view_root.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/startup/screens/loading_screen.h"
#include "core/utils/debug_util.h"
#include "engine/scene/instantiate.h"
#include "framework/resource_component.h"
#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/characters/avatar.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/selection/selector.h"
#include "map/view/activity_entries.h"
#include "map/view/fittings.h"
#include "map/view/room.h"
#include "progress/tasks/task_manager.h"
#include "ui/bubbles/speech_bubbles.h"

namespace brannock::map {
namespace {

using core::DebugUtil::LogError;
using engine::SceneObject;

constexpr std::string_view kFirstRoom = "Room1";
constexpr float kReleaseDelay = 0.1f;
constexpr int kLoadingSteps = 8;
// Start-up points the camera this often.
constexpr int kArrivalLooks = 3;
constexpr Vector3 kArrivalPosition{-21, 0, -6};

// Shared by all roots, because SetNamePlayer is static and has no root at hand. The last Init that
// found a plate decides which one it is.
Ref<DoorPlateCtrl> DoorPlateName;
// Only the scripts use it.
Delegate<void(float, int, int)> g_onRoomProgress;

std::vector<std::string> OpenRoomsOfCurrentArea() {
    const std::vector<int> numbers = AreaManager::Instance().currentArea();
    std::vector<std::string> ids;
    for (const auto& room : tables::ConfMapRoom::GetAll()) {
        // A row without an id is passed over, since RoomPath could not name a template for it. The
        // result may be empty, which BeginLoad treats as a house that is ready.
        if (room->IsOpen && !room->id.empty() && Contains(numbers, room->num)) ids.push_back(room->id);
    }
    return ids;
}

// The scripts see the event as one callback.
Action AllRoomsCallback() {
    // An event that tests false is handed over as null, so a script can check whether a callback
    // is set.
    return MapViewRoot::OnAllRoomLoadedCallback ? Action(MapViewRoot::OnAllRoomLoadedCallback) : nullptr;
}

void SetAllRoomsCallback(const Action& callback) {
    // Setting the callback replaces every listener, including those added from native code.
    MapViewRoot::OnAllRoomLoadedCallback.Clear();
    MapViewRoot::OnAllRoomLoadedCallback.Add(callback);
}

}  // namespace

void MapViewRoot::SetNamePlayer(const std::string& name) {
    // Does nothing until a root with a door plate has run Init.
    if (DoorPlateName) DoorPlateName->SetDoorPlateName(name);
}

void MapViewRoot::Awake() {
    AreaRoot::Awake();
    // Created here but not yet switched on: SetSelectHandler does that once the rooms have been
    // brought in.
    m_mapObjectSelectHandler = MakeRef<MapObjectSelector>(GetTransform());
    m_cleaner = MakeRef<MapCleaner>(*this);
}

// Leaving the area has ended the routine, or kept it from starting.
void MapViewRoot::OnEnable() {
    // The stage stays at Releasing until the routine is nearly through, so a release that was cut
    // short starts again from its first wait.
    if (m_stage == Stage::Releasing) StartRelease();
}

// The selector goes with its root. Left listening, it would keep the root in memory and fail on every touch start
// once the root is gone, which ends that touch's round before the selectors of the houses still there hear it.
void MapViewRoot::OnDestroy() {
    m_cleaner->DestroyMapCleaner();
    m_mapObjectSelectHandler->Release();
}

void MapViewRoot::DropReferences() {
    // The base lets go of the characters and the last cut-scene; this override adds the rooms and
    // the script callback.
    MapStage::DropReferences();
    m_rooms.Clear();
    m_onRoomLoadFinishCallback = nullptr;
}

void MapViewRoot::Init() {
    // Clear only forgets the rooms. RemoveRoom is what also takes a room out of the scene.
    m_rooms.Clear();
    ForgetActors();
    // The scene must have LongPress/LongPressPro under the root, while a Doorplate is optional.
    m_longPressProBar = GetTransform().Find("LongPress/LongPressPro")->GetComponent<LongPressProBar>();
    if (const Ref<engine::Transform> plate = GetTransform().Find("Doorplate")) {
        DoorPlateName = plate->GetComponent<DoorPlateCtrl>();
        DoorPlateName->Init();
    }
}

void MapViewRoot::Destroy() {
    ui::BubbleItemCtrl::DestoryAllItem();
    // The event outlives the root, so the handler has to come off it, or a later event would call
    // EnableMapCamera on a root that is done with.
    core::GameEvents::CameraEvents::EnableMainCamera -= {this, &MapViewRoot::EnableMapCamera};
}

void MapViewRoot::BeginLoad() {
    // One query now, in place of one for each piece of furniture.
    tables::ConfTask::GetAll();
    m_loadingRoomSet = OpenRoomsOfCurrentArea();
    // Fixed before the first room is requested. CountLoadedRoom compares with it, and in
    // LoadAllRoomSync a room that fails reports while the loop is still running.
    mNeedLoadCount = static_cast<int>(m_loadingRoomSet.size());
    m_stage = Stage::Loading;
    // With no room to wait for, the house is usable at once.
    ishasLoadDownFirstRoom = m_loadingRoomSet.empty();
    if (m_loadingRoomSet.empty()) Release();
}

std::string MapViewRoot::RoomPath(const std::string& roomId) const {
    // The id is used twice, as folder and as file name: "Room1" gives the map path followed by
    // Room1/Room1.prefab. Nothing is put between the map path and the id.
    return fmt::format("{0}{1}/{1}.prefab", MapConst::getMapPath(MapId), roomId);
}

void MapViewRoot::LoadAllRoom() {
    BeginLoad();
    // Runs once for each room, failed ones included. Touch selection thus begins with the last
    // template to arrive, though furniture may still be loading.
    const Action callBack{this, &MapViewRoot::LoadAllRoomCallBack};
    for (const std::string& roomId : m_loadingRoomSet) LoadRoomAsyncNew(roomId, false, callBack);
}

void MapViewRoot::LoadAllRoomSync() {
    BeginLoad();
    for (const std::string& roomId : m_loadingRoomSet) LoadRoomSync(roomId, false);
    // No count is needed here, because every room has been handled when the loop ends. Their
    // furniture is requested separately and may still be on its way.
    SetSelectHandler();
}

// The navigation mesh is rebuilt once for the whole house, so updateNavMesh is not used.
void MapViewRoot::LoadRoomAsyncNew(const std::string& asyncLoadRoomId, bool /*updateNavMesh*/, const Action& callBack) {
    // Lets CountLoadedRoom release the house once more, if this room is "Room1" or brings the
    // count to mNeedLoadCount.
    ishasLoadDownFirstRoom = false;
    // The old room goes before the request is made, so until the new template arrives there is no
    // room with this id.
    RemoveRoom(asyncLoadRoomId);
    // A template that cannot be loaded is logged and counted as a room without furniture, so the house is not held up.
    const auto arrive = [self = Ref(this), asyncLoadRoomId, callBack](const Ref<engine::EngineObject>& asset) {
        // The room is added before the callback counts it, so at the last callback every room has
        // been handled.
        self->AddRoom(asyncLoadRoomId, asset);
        callBack.CallIfSet();
    };
    core::BrannockGameClient::Resource->LoadAsset(
        RoomPath(asyncLoadRoomId), -1, &TypeOf<MapViewRoom>(),
        {.onSuccess = [arrive](auto&, const auto& asset, float, auto&) { arrive(asset); },
         .onFailure = [arrive](auto&&...) { arrive(nullptr); }});
}

void MapViewRoot::LoadRoomSync(const std::string& loadRoomId, bool /*updateNavMesh*/) {
    ishasLoadDownFirstRoom = false;
    RemoveRoom(loadRoomId);
    Ref<engine::EngineObject> asset;
    // A room that cannot be loaded counts as one without furniture, as it does when loaded asynchronously, and the
    // rooms after it still load; it is reported once, as there.
    try {
        asset = core::BrannockGameClient::Resource->LoadAssetSync(RoomPath(loadRoomId), &TypeOf<MapViewRoom>());
    } catch (const Error&) {
    }
    AddRoom(loadRoomId, asset);
}

void MapViewRoot::AddRoom(const std::string& roomId, const Ref<engine::EngineObject>& asset) {
    if (!asset) {
        Log::Error("The room '{}' could not be loaded.", RoomPath(roomId));
        // Goes by the id that was asked for, as there is no room to ask. A missing "Room1"
        // therefore releases the house as a loaded one would.
        return IsLoadRoomDone(roomId);
    }
    // `InstantiateSceneObject`: a copy without "(Clone)" in its name.
    const auto room =
        engine::InstantiateUnmarked(asset.As<MapViewRoom>()->GetSceneObject())->GetComponent<MapViewRoom>();
    room->GetTransform().SetParent(GetTransform());
    room->Init();
    // RoomId belongs to the template and need not equal the id that was requested. That is how a
    // room can still be in the way here, although the requested id was cleared before the load.
    if (m_rooms.Contains(room->RoomId)) {
        LogError("Room :[{}] already exist!!!", room->RoomId);
        // The room it replaces goes with its slots, which will not report, destroyed already or not: one that had not
        // had all its skins counts as done now, once, or the count would stop one short and a house without "Room1"
        // would wait for ever. Only the room that takes its place can be the first room done.
        MapViewRoom& former = *m_rooms.At(room->RoomId).Get();
        former.StopReporting();
        if (!former.m_IsRoomAsynloaded) CountLoadedRoom(false);
    }
    // Destroys the former room, if there is one, so it has to come after the lines above that
    // still use it. Without a former room it does nothing.
    RemoveRoom(room->RoomId);
    m_rooms.Add(room->RoomId, room);
    // Comes after the room is in m_rooms, so a report made during this very call already finds it
    // there.
    room->AsyncLoadRoomWidgets({this, &MapViewRoot::IsLoadRoomDone});
}

void MapViewRoot::RemoveRoom(const std::string& roomId) {
    // The local reference keeps hold of the room while its key goes, so that lookups made during
    // Destroy no longer find it.
    const Ref<MapViewRoom> room = m_rooms.ValueOr(roomId);
    m_rooms.Remove(roomId);
    if (!room) return;
    room->Destroy();
    engine::Destroy(room->GetSceneObject());
}

void MapViewRoot::LoadAllRoomCallBack() {
    // Tests for equality, so selection is switched on by the arrival that completes the count and
    // not by a room loaded again afterwards.
    if (++_loadingRoomCount == mNeedLoadCount) SetSelectHandler();
}

void MapViewRoot::SetSelectHandler() { m_mapObjectSelectHandler->Enable(true); }

void MapViewRoot::IsLoadRoomDone(const std::string& roomId) { CountLoadedRoom(roomId == kFirstRoom); }

void MapViewRoot::CountLoadedRoom(bool isFirstRoom) {
    ++_loadedRoomCount;
    // With five rooms the house opens as soon as "Room1" is done, or with the fifth if "Room1" is
    // not among them. The flag keeps the fifth from releasing it a second time. The room that
    // releases the house returns early and is not counted for the loading screen.
    if ((isFirstRoom || _loadedRoomCount == mNeedLoadCount) && !ishasLoadDownFirstRoom) {
        ishasLoadDownFirstRoom = true;
        return Release();
    }
    // The division is whole: 20 rooms give 20 / 8 = 2, so every second room moves the loading
    // screen on. With fewer than 8 rooms it gives 0, and each room is a step. While the screen is
    // not shown the count keeps growing, so the first room counted once it is shown moves it on at
    // once.
    const bool isStepDue = ++loadedRoomCountUseForLoading >= mNeedLoadCount / kLoadingSteps;
    if (!isStepDue || !isShowLoading || !core::UILoadingLogic::Instance()) return;
    loadedRoomCountUseForLoading = 0;
    core::UILoadingLogic::Instance()->NextStep();
}

void MapViewRoot::Release() {
    // Set before the test, so a root that is inactive now keeps the request, and OnEnable starts
    // the routine later.
    m_stage = Stage::Releasing;
    if (IsActiveAndEnabled()) StartRelease();
}

// Switching the component off and on keeps the routine running: a second one would report the rooms twice.
void MapViewRoot::StartRelease() {
    if (!m_release || !m_release->IsRunning()) m_release = StartRoutine(RoomAllFinish());
}

engine::Routine MapViewRoot::RoomAllFinish() {
    co_await engine::WaitForSeconds(kReleaseDelay);
    UpdateNavMesh(true);
    co_await engine::WaitForEndOfFrame();
    // Set before the listeners are told, so one that switches the root off and on again does not
    // make OnEnable start another release.
    m_stage = Stage::Released;
    OnAllRoomLoadedCallback();
}

void MapViewRoot::switchOldToNew() {
    const std::vector<int> numbers = AreaManager::Instance().currentArea();
    for (const auto& room : tables::ConfMapRoom::GetAll()) {
        if (Contains(numbers, room->num) && !m_rooms.Contains(room->id) && room->IsOpen)
            core::DebugUtil::Log("Switch old to new :" + room->id);
    }
}

Ref<MapViewRoom> MapViewRoot::GetMapViewRoomByNum(int number) const {
    for (const auto& room : tables::ConfMapRoom::GetAll()) {
        // The first row with the number decides. If its room is not in m_rooms, no later row is
        // tried.
        if (room->num == number) return GetMapViewRoomByRoomID(room->id);
    }
    return nullptr;
}

std::vector<Ref<SceneObject>> MapViewRoot::GetMapAllRoomObjects() const {
    std::vector<Ref<SceneObject>> objects;
    for (const auto& [id, room] : m_rooms) objects.emplace_back(room->GetSceneObject());
    // These three children follow the rooms in the list, and the root must have all of them.
    for (const char* name : {"world_", "Active", "TempRoom"})
        objects.emplace_back(GetTransform().Find(name)->GetSceneObject());
    return objects;
}

// For callers that need the room to be there: it uses At, so the room of the skin has to be loaded
// already. SetSkin tests for the room itself and logs instead.
MapViewRoom& MapViewRoot::RoomOfSkin(int skinId) const {
    return *m_rooms.At(MapConfig::instance().GetRoomBySkinId(skinId));
}

Ref<MapViewRoom> MapViewRoot::RoomOfObject(const std::string& objId) const {
    const std::string roomId = MapConfig::instance().GetRoomByObjId(objId);
    const Ref<MapViewRoom> room = GetMapViewRoomByRoomID(roomId);
    // Logs the object together with the room it was looked up in, so callers just skip their work
    // on null.
    if (!room) LogError("找不到 room : {}    objId={}", roomId, objId);
    return room;
}

void MapViewRoot::SetSkin(int skinId, int skinIdx, const Action& loadSuccess) {
    const std::string roomId = MapConfig::instance().GetRoomBySkinId(skinId);
    // loadSuccess is passed on to the room. With no such room it is not called, and the error
    // below is the only answer.
    if (const auto room = GetMapViewRoomByRoomID(roomId)) return room->SetSkin(skinId, skinIdx, loadSuccess);
    Log::Error(
        " MapViewRoot.SetSkin, The given room key=={0} was not present in the dictionary!!!, skinid=={1}, skinIdx=={2}",
        roomId, skinId, skinIdx);
}

void MapViewRoot::SetObjSkin(const std::string& objId, int skinIdx, const Action& loadSuccess) {
    if (const auto room = RoomOfObject(objId)) room->SetObjSkin(objId, skinIdx, loadSuccess);
}

void MapViewRoot::TestSetObjSkin(const std::string& objId, int skinIdx, float fadeTime) {
    if (const auto room = RoomOfObject(objId)) room->TestSetObjSkin(objId, skinIdx, fadeTime);
}

float MapViewRoot::PlayObjAnim(const std::string& objId, const std::string& animName) {
    if (const auto room = RoomOfObject(objId)) room->PlayAnim(objId, animName);
    // Not the animation's length: cut-scenes are timed on this 0.
    return 0;
}

void MapViewRoot::SetMapObjectActive(const std::string& roomId, const std::vector<std::string>& objIds, bool isActive) {
    if (const auto room = GetMapViewRoomByRoomID(roomId)) return room->SetMapObjectActive(objIds, isActive);
    Log::Error(roomId + " don't Exist");
}

void MapViewRoot::SetSkin2Fade(int skinId, int skinIdx, float fadeTime) {
    RoomOfSkin(skinId).SetSkin2Fade(skinId, skinIdx, fadeTime);
}

void MapViewRoot::SetSkinAppear(int skinId, const Action& callBack) {
    // The skin id serves only to find the room. The call to the room carries no id, and the same
    // goes for SetSkinSelected.
    RoomOfSkin(skinId).SetSelectableAppear(callBack);
}

void MapViewRoot::SetSkinSelected(int skinId) { RoomOfSkin(skinId).SetSkinSelected(); }

void MapViewRoot::ResetSkins() {
    for (const Ref<MapViewRoom>& room : m_rooms.Values()) room->ResetSkins();
    // Once, after the last room, rather than for each room.
    UpdateNavMesh(false);
}

void MapViewRoot::CancelBlink() {
    for (const auto& [id, room] : m_rooms) room->BlinkSelectSkin(false);
}

void MapViewRoot::DestroyObjByObjIDs(const std::vector<std::string>& objIds) {
    for (const Ref<MapViewRoom>& room : m_rooms.Values()) {
        // Every slot of every room is looked at, so the caller need not know the room. Ids that
        // match no slot are ignored.
        for (const Ref<MapViewObject>& slot : room->Slots()) {
            if (Contains(objIds, slot->ObjId)) slot->Destroy();
        }
    }
}

void MapViewRoot::ResetCameraPos() {
    // The test belongs here, because SetCameraLookAt uses the camera without one.
    if (mapCamera) SetCameraLookAt();
}

void MapViewRoot::SetCameraLookAt() {
    // Leaves before the count below, so calls made while another scene is active do not use up the
    // looks at the arrival position.
    if (core::ReSceneManager::Instance().ActiveSceneConfId != core::GameConfig::Instance().ZeraruMapRootConfId) return;
    // Counting from 0, the first three calls go to the arrival position, and the fourth is the
    // first to follow the player's chapter.
    if (loadingCameraLookAtCount < kArrivalLooks) {
        ++loadingCameraLookAtCount;
        return mapCamera->SetTargetLocal(kArrivalPosition, 0);
    }
    const auto tasks = progress::GameTaskManager::Instance().GetProcessingTaskIDs_mainTask();
    // Without a main task in progress there is no chapter to go by, and the camera stays. With
    // several, the first one decides.
    if (tasks.empty()) return;
    // A chapter without its row (the table reports it) or without three numbers leaves the camera where it is: the
    // house is entered all the same.
    const int chapterId = tasks.front()->ChapterID();
    const tables::ConfChapter::Record chapter = tables::ConfChapter::Get(chapterId);
    if (!chapter) return;
    const auto& position = chapter->CameraLookAtPos;
    if (position.size() < 3) {
        // Logs once for as long as the chapter stays the same: calls for chapters 4, 4 and 5 give
        // two lines. The exchange stores the id in either case.
        if (std::exchange(m_shortLookAtChapter, chapterId) != chapterId)
            Log::Error("The chapter {} has no camera position to look at.", chapterId);
        return;
    }
    SetTargetLocal(position[0], position[1], position[2], 0);
}

void MapViewRoot::LookAtPos(float x, float y, float z, float duration) { mapCamera->LookAtPos({x, y, z}, duration); }

void MapViewRoot::SetTargetLocal(float x, float y, float z, float duration) {
    mapCamera->SetTargetLocal({x, y, z}, duration);
}

void MapViewRoot::SetCameraSize(float size, float duration) { mapCamera->SetOrthographicSize(size, duration); }

void MapViewRoot::EnableMapCamera(bool isEnable) { mapCamera->SetEnabled(isEnable); }

void DescribeMapViewRoot(TypeRegistry& types) {
    using Root = MapViewRoot;
    // The strings are the names that scripts use, so they have to stay when a C++ member is
    // renamed; IndicatorPos, for one, stands for m_indicatorPos.
    auto root = types.Class<Root, MapStage>("MapViewRoot");
    root.Property("MapId", &Root::MapId).Stored();
    root.Property("actorParticle", &Root::actorParticle).Stored();
    root.Property("dynamicMapManager", &Root::dynamicMapManager).Stored();
    root.Property("IndicatorPosId", &Root::m_indicatorPosId).Stored();
    root.Property("IndicatorPos", &Root::m_indicatorPos).Stored();
    root.Property("RoomLockID", &Root::m_roomLockId).Stored();
    root.Property("RoomLockPos", &Root::m_roomLockPos).Stored();
    root.Property("isFirst", &Root::isFirst)
        .Property("m_longPressProBar", &Root::m_longPressProBar)
        .Property("OnRoomLoadFinishCallback", &Root::m_onRoomLoadFinishCallback)
        .StaticProperty("isShowLoading", &Root::isShowLoading)
        .StaticProperty("MainActor", &SceneActor::MainActor)
        .StaticProperty("OnRoomProgress", &g_onRoomProgress)
        .StaticProperty("OnAllRoomLoadedCallback", &AllRoomsCallback, &SetAllRoomsCallback)
        .Static("SetNamePlayer", &Root::SetNamePlayer, {"name"})
        .Method("Init", &Root::Init)
        .Method("LoadAllRoom", &Root::LoadAllRoom)
        .Method("LoadAllRoomSync", &Root::LoadAllRoomSync)
        .Method("LoadAllRoomCallBack", &Root::LoadAllRoomCallBack)
        .Method("SetSelectHandler", &Root::SetSelectHandler)
        .Method("switchOldToNew", &Root::switchOldToNew)
        .Method("Destroy", &Root::Destroy)
        .Method("GetMapViewRoomByRoomID", &Root::GetMapViewRoomByRoomID, {"roomId"})
        .Method("GetMapViewRoomByNum", &Root::GetMapViewRoomByNum, {"number"})
        .Method("IsAllRoomLoaded",
                [](Root& self) {
                    // Looks only at rooms already in m_rooms. One whose template is still on its
                    // way is not considered, and with no rooms at all the answer is true.
                    return std::ranges::all_of(self.m_rooms.Values(),
                                               [](auto& room) { return room->m_IsRoomPreloaded; });
                })
        .Method("GetRoomLoadedCount",
                [](Root& self) {
                    // Differs from _loadedRoomCount, which also includes rooms that could not be
                    // loaded and rooms that were replaced.
                    return static_cast<int>(std::ranges::count_if(self.m_rooms.Values(),
                                                                  [](auto& room) { return room->m_IsRoomAsynloaded; }));
                })
        .Method("GetMapAllRoomObjects", &Root::GetMapAllRoomObjects)
        .Method("SetSkin", &Root::SetSkin, {"skinId", "skinIdx", "loadSuccess"}, {nullptr})
        .Method("SetSkin2Fade", &Root::SetSkin2Fade, {"skinId", "skinIdx", "fadeTime"})
        .Method("SetObjSkin", &Root::SetObjSkin, {"objId", "skinIdx", "loadSuccess"}, {nullptr})
        .Method("TestSetObjSkin", &Root::TestSetObjSkin, {"objId", "skinIdx", "fadeTime"})
        .Method("PlayObjAnim", &Root::PlayObjAnim, {"objId", "animName"})
        .Method("SetSkinAppear", &Root::SetSkinAppear, {"skinID", "callBack"}, {nullptr})
        .Method("SetSkinSelected", &Root::SetSkinSelected, {"skinID"})
        .Method("SetMapObjectActive", &Root::SetMapObjectActive, {"roomID", "objIds", "isActive"})
        .Method("ResetSkins", &Root::ResetSkins)
        .Method("CancelBlink", &Root::CancelBlink)
        .Method("DestroyObjByObjID", &Root::DestroyObjByObjID, {"objID"})
        .Method("DestroyObjByObjIDs", &Root::DestroyObjByObjIDs, {"objIds"})
        .Method("RefreshAllData", &Root::RefreshAllData)
        .Method("ResetCameraPos", [](Root& self, bool /*pWithAni*/) { self.ResetCameraPos(); }, {"pWithAni"}, {false})
        .Method("SetCameraLookAt", &Root::SetCameraLookAt)
        .Method("LookAtPos", &Root::LookAtPos, {"x", "y", "z", "duration"})
        .Method("SetTargetLocal", &Root::SetTargetLocal, {"x", "y", "z", "duration"})
        .Method("SetCameraSize", &Root::SetCameraSize, {"size", "duration"})
        .Method("GetTarget", [](Root& self) { return self.mapCamera->target; })
        .Method("GetMapCameraTargetPos", [](Root& self) { return self.mapCamera->target->Position(); })
        .Method("GetMapForward", [](Root& self) { return self.mapCamera->camera->GetTransform().Forward(); });
}

}  // namespace brannock::map
