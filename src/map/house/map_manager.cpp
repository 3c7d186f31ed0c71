/*
 * Holds the house that the player is in and takes it from entry through loading to exit, passing
 * camera, skin and activity calls on to it. EntryMap stores the root and starts its rooms, then
 * its characters; each side raises its own flag, and when both are up the waiting callbacks run.
 * The map counts as entered for as long as the root is held: a plain ExitMap hides the house but
 * keeps it, while a forced or delayed exit destroys it. Many of the functions use the root without
 * a test, so they need an entry first. The end of the code offers all this to scripts as
 * MapManager.
 */
#include "map/house/map_manager.h"

#include "base/reflection/type_registry.h"
#include "core/events/game_events.h"
#include "core/game_client.h"
#include "core/scenes/scene_manager.h"
#include "core/tools/public_tools.h"
#include "core/utils/common_util.h"
#include "core/utils/datetime_helper.h"
#include "core/utils/debug_util.h"
#include "data/player/data_transfer.h"
#include "data/storage/storage_component.h"
#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/characters/avatar.h"
#include "map/house/map_actors.h"
#include "map/house/map_config.h"
#include "map/selection/selector.h"
#include "map/view/activity_entries.h"
#include "map/view/big_map.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"
#include "progress/player/triangle.h"
#include "progress/tasks/task_manager.h"

namespace brannock::map {
namespace MapManager {
namespace {

constexpr float kExitDelay = 1;
// The scripts take this height for "no position".
constexpr Vector3 kNoPosition{0, 10001, 0};

Ref<MapViewRoot> viewRoot;
// Lets a delayed exit tell whether the map has been entered again since it was asked for.
int g_entries = 0;
// Raised by the two sides of a load and lowered together when both are up, so that a finished load
// does not count towards the next.
bool isAllRoomLoadedDone = false, isAllActorsLoaderDone = false;
// Emptied at each completed load, so a callback runs once and must be added again for another
// load.
Event<void()> OnMapAndActorLoadDonecallback;

// Only the scripts use it.
std::optional<std::vector<std::string>> DontResetSkinObjs;
// Both are filled by GetMapObjPosBaseTaskID and kept from one house to the next, as the positions
// come from the tables and not from the scene.
OrderedMap<int, Ref<List<Vector3>>> taskid_objPos;
OrderedMap<std::string, Vector3> objID_objPos;

// Needs a house with a camera: neither pointer is tested.
MapCamera& View() { return *viewRoot->mapCamera; }
DynamicMapManager& ActivityEntries() { return *viewRoot->dynamicMapManager; }

// Called from both sides, so rooms and characters may finish in either order; whichever comes
// first returns here.
void CheckMapAndActorLoadDone() {
    if (!isAllRoomLoadedDone || !isAllActorsLoaderDone) return;
    // Lowered before the callbacks run, so that one which enters a map again does not have its new
    // flags wiped afterwards.
    isAllRoomLoadedDone = isAllActorsLoaderDone = false;
    core::DatetimeHelper::SetLogTimeEnd("Orv MapManager Load Rooms and Actors end: ");
    // Set ahead of the callbacks, which therefore already see the load as done.
    IsMapLoadDone = true;
    // Taken first, so that one added meanwhile waits for the next pass; one that fails leaves the others to run, the
    // start-up's among them.
    RaiseGuarded(std::exchange(OnMapAndActorLoadDonecallback, {}));
}

void OnAllActorLoaded() {
    isAllActorsLoaderDone = true;
    CheckMapAndActorLoadDone();
}

void OnAllRoomLoaded() {
    // EntryMap calls this itself when the rooms fail to load, and the rooms' own event may still
    // come; while the flag is up, a second call changes nothing.
    if (isAllRoomLoadedDone) return;
    // The rooms' end is the load's end even when a step before it fails (a camera without its target, say), and each
    // step is taken on its own: whoever waits for the house, the loading screen or an area operation, hears of it.
    // A house left by force while its rooms load has no root to set the camera of.
    if (viewRoot) Guarded([] { viewRoot->ResetCameraPos(); });
    if (viewRoot && viewRoot->mapCamera) Guarded([] { View().SetCanControl(true); });
    Guarded([] { core::GameEvents::LoadingEvents::EndLoadingSceneEvent.SafeInvoke(); });
    Guarded([] {
        if (AreaManager::Instance().isSwitching() && AreaManager::Instance().hasAreaOP())
            AreaManager::Instance().excuteAreaOP();
    });
    // Takes out the handler that LoadRooms added, so that the next load does not run it twice.
    // This comes before the check below, whose callbacks may start another load and add it anew.
    MapViewRoot::OnAllRoomLoadedCallback.Clear();
    isAllRoomLoadedDone = true;
    CheckMapAndActorLoadDone();
}

void LoadRooms(MapViewRoot& root) {
    root.Init();
    // Lowered before the loading starts, so even if that fails, the next entry of this root goes
    // to switchOldToNew.
    root.isFirst = false;
    // Added before LoadAllRoom, since a load that ends within that call would otherwise go
    // unheard.
    MapViewRoot::OnAllRoomLoadedCallback.Add(&OnAllRoomLoaded);
    root.LoadAllRoom();
}

void OnMainMapLoaded() {
    core::PublicTools::LaunchGameState("11", "Main");
    // In the view model no idle characters are loaded, yet their side is still reported as done
    // below; without that the load would never be complete.
    if (!IsInViewModel) CheckLoadActor(false);
    OnAllActorLoaded();
    core::PublicTools::LaunchGameState("12", "Main");
}

void DestroyViewRoot() {
    clearMainActor();
    // The variable is emptied before Destroy runs, so whatever asks during the destruction is told
    // that no map is entered.
    if (const Ref<MapViewRoot> root = std::exchange(viewRoot, nullptr)) root->Destroy();
}

// Run before a new skin is set, so that an object and the one it replaces do not stand together:
// if "b" comes after "a", setting the skin of "b" first destroys "a".
void DestroyPreviousObject(const std::string& objId) {
    if (const OptionalText previous = MapConfig::instance().GetPreviousMapObjKey(objId))
        viewRoot->DestroyObjByObjID(*previous);
}

void SetSkinStyle(int skinStyleId, const Action& onDone) {
    SetSkin(data::DataTransfer::GetSkinId(skinStyleId), data::DataTransfer::GetSkinIdx(skinStyleId), onDone);
}

// An object without a bubble position is passed over.
Ref<List<Vector3>> GetMapObjPosBaseTaskID(int taskId) {
    // An empty list is kept as well, so a task without usable objects is not worked out again.
    if (const auto known = taskid_objPos.ValueOr(taskId)) return known;
    const auto positions = MakeRef<List<Vector3>>();
    const auto objIds = MapConfig::instance().GetTaskRelateMapObjIDs(taskId);
    for (const std::string& objId : *objIds) {
        const tables::ConfMapObj::Record row = tables::ConfMapObj::Get(objId);
        if (!row || row->bubblePos.size() < 3) continue;
        // Stored under the object and listed under the task in one step. An object of two tasks is
        // simply stored again with the same position.
        positions->push_back(objID_objPos.Set(objId, {row->bubblePos[0], row->bubblePos[1], row->bubblePos[2]}));
    }
    return taskid_objPos.Add(taskId, positions);
}

Vector3 GetPosBaseObjId(int taskId, const std::string& objId) {
    // Called for its side effect of filling objID_objPos. The object must be one with a bubble
    // position, and belong to this task or to one asked about before, or At has nothing to find.
    GetMapObjPosBaseTaskID(taskId);
    return objID_objPos.At(objId);
}

Vector3 GetBigMapRoomPosition(int roomId) {
    const Ref<IMapHouse> house = MapHouseManager::Instance().GetHouseDataBaseConfId(roomId);
    // An unknown room gives the height 10001, which the script has to test for before it uses the
    // position.
    return house ? house->GetTransformPos() : kNoPosition;
}

void ShowActivityEntry(ActivityId kind) {
    // Sets a kind up once and leaves it alone afterwards. RefreshActivityEntry is the counterpart
    // and passes over a kind that has not been set up.
    if (!ActivityEntries().DynamicMapisInit(kind)) ActivityEntries().InitActivityType(kind);
}

void RefreshActivityEntry(ActivityId kind) {
    if (ActivityEntries().DynamicMapisInit(kind)) ActivityEntries().RefreshActivityType(kind);
}

}  // namespace

// A reference to the variable itself, so it follows later entries and exits; a caller that needs
// the house beyond them must copy the Ref.
const Ref<MapViewRoot>& ViewRoot() { return viewRoot; }

bool isInMap() { return static_cast<bool>(viewRoot); }

void EntryMap(const Ref<MapViewRoot>& root) {
    core::DatetimeHelper::SetLogTimeBegin();
    // Registered at every entry, but held once: a copy per entry would run the hook once per entry at every
    // completion, and the list would grow for as long as the process runs.
    auto& tasks = progress::GameTaskManager::Instance();
    const progress::TaskEventCallBack hook = Overload<const std::string&>(&OnTaskConfirmOverCallBack);
    constexpr auto kind = progress::CallBackInvokeType::OnTaskCompleteCallBack;
    if (!tasks.HasTaskCallBack(kind, hook, false)) tasks.SetOnTaskCallBack(kind, hook, false);
    // A null root enters the house already held again; when none is held, a root must be given.
    if (root) viewRoot = root;
    ++g_entries;
    // A first entry waits for its own rooms, whatever the late rooms of a house entered before have left behind.
    isAllRoomLoadedDone = !viewRoot->isFirst;
    // A house whose parts were left out is entered without the rooms that it cannot load, and the entry goes on.
    if (!Guarded([] { viewRoot->isFirst ? LoadRooms(*viewRoot) : viewRoot->switchOldToNew(); })) OnAllRoomLoaded();
    // Characters come after the rooms' step because they are loaded into the house set up there.
    // For a house entered before, the rooms' flag is already up, so the load ends and the waiting
    // callbacks run within this call.
    Guarded(OnMainMapLoaded);
}

// A callback added after a load has ended is not called at once but waits for the next one.
void SetOnMapAndActorLoadDone(const Action& callback) { OnMapAndActorLoadDonecallback.Add(callback); }

void ExitMap(bool force) {
    core::DebugUtil::Log("[MapManager] MapManager ExitMap");
    if (viewRoot) {
        viewRoot->ActiveMapActors(false);
        viewRoot->EnableMapCamera(false);
    }
    // Without force the root is kept, so isInMap stays true and a later EntryMap can switch the
    // same house back on.
    if (force) DestroyViewRoot();
}

void ExitMapWithDelay() {
    core::DebugUtil::Log("[MapManager] MapManager ExitMap with delay");
    if (!viewRoot) return;
    viewRoot->ActiveMapActors(false);
    // A map entered again within the delay is the player's now, and stays.
    core::CommonUtil::DelayCall(kExitDelay, [entries = g_entries] {
        // The count was copied when the exit was asked for: asked at entry 3, it finds 4 here if
        // the map was entered again, and leaves that house alone.
        if (entries != g_entries) return;
        clearMainActor();
        // The camera has gone on showing the house through the delay. The root is tested again
        // because a forced exit may have destroyed it meanwhile.
        if (viewRoot) viewRoot->EnableMapCamera(false);
        DestroyViewRoot();
    });
}

void clearMainActor() {
    // The static is emptied first, so a second call finds null and does nothing, as in the delayed
    // exit, which comes here directly and again through DestroyViewRoot.
    if (const Ref<SceneActor> actor = std::exchange(SceneActor::MainActor, nullptr))
        engine::Destroy(actor->ActorObject());
}

void RefreshAllMapObj() {
    if (!viewRoot) return;
    const tables::ConfArea::Record area = tables::ConfArea::Get(AreaManager::Instance().currentAreaID);
    if (!area) return;
    for (const int number : area->RoomIdList) {
        // Goes no further than the rooms of the current area, and passes over a room that the
        // house does not have.
        if (const Ref<MapViewRoom> room = viewRoot->GetMapViewRoomByNum(number)) room->ResetSkins();
    }
}

Ref<engine::Camera> mapCamera() {
    // Asked of the scene manager, not of the root as in View(), so this works without a house and
    // gives null when there is no map camera.
    const Ref<MapCamera>& view = core::ReSceneManager::Instance().mapCamera;
    return view ? view->camera : nullptr;
}

void SetCamControl(bool canControl) {
    // Setting the value that is already there is not passed on, so SetCanControl runs just at a
    // change.
    if (View().CanControl() != canControl) View().SetCanControl(canControl);
}

void LookAtPos(float x, float y, float z, float duration) { viewRoot->LookAtPos(x, y, z, duration); }

void LookAtPosLockY(float x, float y, float z, float duration) {
    const float height = View().target->Position().y;
    const Vector3 eye = View().camera->GetTransform().Position();
    // Slides the point along its line to the camera until it is at the target's height, so that it
    // stays on the same line of sight. With the camera at height 10, y = 0 and the target at 2, t
    // is 2 / 10, and x = 5 with the camera's x = 0 becomes 4. A target below y gives a negative t,
    // hence the unclamped blend. y must differ from the camera's height, as the difference is the
    // divisor.
    const float t = (height - y) / (eye.y - y);
    LookAtPos(LerpUnclamped(x, eye.x, t), height, LerpUnclamped(z, eye.z, t), duration);
}

void SetLookLocalPos(float x, float y, float z, float duration) { viewRoot->SetTargetLocal(x, y, z, duration); }

void SetCamSize(float size, float duration) { viewRoot->SetCameraSize(size, duration); }

void LookSkin(int skinStyleId, float duration) {
    const tables::ConfMapSkin::Record skin = tables::ConfMapSkin::Get(skinStyleId);
    if (!skin) return;
    const std::vector<float>& place = skin->CamPosSize;
    // CamPosSize holds the local position in places 0 to 2 and the camera's size in place 3, so a
    // row needs four numbers.
    const float size = At(place, 3);
    SetLookLocalPos(place[0], place[1], place[2], duration);
    SetCamSize(size, duration);
}

bool IsVisibleInMapCamera(float x, float y, float z, float margin) {
    const engine::Camera& camera = *View().camera;
    const Vector3 point = camera.WorldToViewportPoint({x, y, z});
    // The screen runs from 0 to 1 each way. A margin of 0.1 accepts -0.1 to 1.1, and one of -0.1
    // narrows that to 0.1 to 0.9.
    const auto isOnScreen = [&](float share) { return share >= -margin && share <= 1 + margin; };
    // The depth is tested too, because a point behind the camera can still have x and y within the
    // screen; its z is negative.
    return point.z >= 0 && point.z <= camera.farClipPlane && isOnScreen(point.x) && isOnScreen(point.y);
}

void SetSkin(int skinId, int index, const Action& onDone) {
    const auto objIds = MapConfig::instance().GetObjsBySkinId(skinId);
    // Just the group's first object is looked up for one that it replaces. A group without objects
    // is still passed on to the house.
    if (!objIds->empty()) DestroyPreviousObject(objIds->front());
    viewRoot->SetSkin(skinId, index, onDone);
}

void SetObjSkin(const std::string& objId, int index, const Action& onDone) {
    DestroyPreviousObject(objId);
    viewRoot->SetObjSkin(objId, index, onDone);
}

void SetSkin2Fade(int skinId, int index, float fadeTime) { viewRoot->SetSkin2Fade(skinId, index, fadeTime); }

void PreviewSkin(int skinId, int index) {
    // Goes to the house directly and not through SetSkin above, so a preview does not call for the
    // replaced object to be destroyed.
    viewRoot->SetSkin(skinId, index);
    viewRoot->SetSkinSelected(skinId);
}

float PlaySkinAnim(int skinId, const std::string& animName) {
    // Copied, because the index hands out its own list, and a change to that list while the
    // animations start would upset the loop.
    const std::vector<std::string> objIds = *MapConfig::instance().GetObjsBySkinId(skinId);
    for (const std::string& objId : objIds) PlayObjAnim(objId, animName);
    return 0;
}

float PlayObjAnim(const std::string& objId, const std::string& animName) {
    return viewRoot->PlayObjAnim(objId, animName);
}

namespace {

void DescribeEntry(TypeRegistry& types) {
    // Script names need not match the functions behind them: OnGetTaskData is a second name for
    // RefreshAllMapObj. The lambdas ask for the house at each call, so they follow whichever one
    // is entered.
    types.Facade("MapManager")
        .StaticProperty("viewRoot", &viewRoot)
        .StaticProperty("isInMap", &isInMap)
        .StaticProperty("IsMapLoadDone", &IsMapLoadDone)
        .StaticProperty("IsInViewModel", &IsInViewModel)
        .StaticProperty("DontResetSkinObjs", &DontResetSkinObjs)
        .StaticProperty("LongPressProBar", [] { return viewRoot->m_longPressProBar; })
        .Static("EntryMap", &EntryMap, {"root"})
        .Static("SetOnMapAndActorLoadDone", &SetOnMapAndActorLoadDone, {"callback"})
        .Static("ExitMap", &ExitMap, {"force"}, {false})
        .Static("ExitMapWithDelay", &ExitMapWithDelay)
        .Static("clearMainActor", &clearMainActor)
        .Static("OnGetTaskData", &RefreshAllMapObj)
        .Static("RefreshAllMapObj", &RefreshAllMapObj)
        .Static("ShowActivityEntryByActivityType", &ShowActivityEntry, {"kind"})
        .Static("HideActivityEntryByActivityType", [](ActivityId kind) { ActivityEntries().DestroyActivityType(kind); },
                {"kind"})
        .Static("RefreshActivityEntryByActivityType", &RefreshActivityEntry, {"kind"})
        .Static("DynamicMapIsInit", [](ActivityId kind) { return ActivityEntries().DynamicMapisInit(kind); }, {"kind"})
        // Scripts in the field still call these.
        .Static("ShowLockRoom", [] {})
        .Static("HideLockRoom", [] {})
        .Static("showHalloweenMask", [](bool) {}, {"flag"})
        .Static("TrySyncSplitMapObjs", [] {});
}

void DescribeView(TypeRegistry& types) {
    // The properties read through View() need a house, while mapCamera does not. camPos and
    // camLocalPos are those of the point looked at, not of the camera. LookSkin takes a style id,
    // a triangle with that id in V3, or a group and index that are turned into one. GetMapScale is
    // relative to the default size: 5 against a default of 10 gives 0.5.
    types.Facade("MapManager")
        .StaticProperty("mapCamera", &mapCamera)
        .StaticProperty("camSize", [] { return View().OrthographicSize(); })
        .StaticProperty("camPos", [] { return View().target->Position(); })
        .StaticProperty("camLocalPos", [] { return View().target->LocalPosition(); })
        .StaticProperty(
            "camControl", [] { return View().CanControl(); }, &SetCamControl)
        .StaticProperty(
            "Zooming", [] { return View().Zooming; }, [](float factor) { View().Zooming = factor; })
        .StaticProperty(
            "camLock", [] { return View().IsLockAutoMove; }, [](bool isLocked) { View().IsLockAutoMove = isLocked; })
        .StaticProperty(
            "CameraTargetSize", [] { return View().TargetOrthographicSize; },
            [](float size) { View().TargetOrthographicSize = size; })
        .Static("LookAtPos", &LookAtPos, {"x", "y", "z", "duration"})
        .Static("LookAtPosLockY", &LookAtPosLockY, {"x", "y", "z", "duration"})
        .Static("SetLookLocalPos", &SetLookLocalPos, {"x", "y", "z", "duration"})
        .Static("SetCamSize", &SetCamSize, {"size", "duration"})
        .Static("LookSkin", [](int skinStyleId) { LookSkin(skinStyleId); }, {"skinStyleId"})
        .Static("LookSkin", [](const progress::Triangle<>& skin) { LookSkin(skin.V3); }, {"skin"})
        .Static("LookSkin", [](int skinId, int index) { LookSkin(data::DataTransfer::SkinStyleId(skinId, index)); },
                {"skinId", "index"})
        .Static("IsVisibleInMapCamera", &IsVisibleInMapCamera, {"x", "y", "z", "margin"})
        .Static("GetMapScale", [] { return View().OrthographicSize() / View().DefaultOrthographicSize; })
        .Static("GetBigMapRoomPosition", &GetBigMapRoomPosition, {"roomId"});
}

void DescribeShownSkins(TypeRegistry& types) {
    using Text = const std::string&;
    // The forms of SetSkin share one name and are told apart by their parameters; a style id is
    // split into group and index by SetSkinStyle. GetObjIds gives a known task's own list from the
    // index, so a script that changes it changes later answers.
    types.Facade("MapManager")
        .Static("SetSkin", &SetSkinStyle, {"skinStyleId", "onDone"}, {nullptr})
        .Static("SetSkin", &SetSkin, {"skinId", "index", "onDone"}, {nullptr})
        .Static("SetSkin", [](const progress::Triangle<>&) {}, {"skin"})
        .Static("SetObjSkin", &SetObjSkin, {"objId", "index", "onDone"}, {nullptr})
        .Static("SetSkin2Fade", &SetSkin2Fade, {"skinId", "index", "fadeTime"})
        .Static("TestSetObjSkin",
                [](Text objId, int index, float fadeTime) { viewRoot->TestSetObjSkin(objId, index, fadeTime); },
                {"objId", "index", "fadeTime"})
        .Static("PreviewSkin", &PreviewSkin, {"skinId", "index"})
        .Static("PlaySkinAnim", &PlaySkinAnim, {"skinId", "animName"})
        .Static("PlayObjAnim", &PlayObjAnim, {"objId", "animName"})
        .Static("SetMapObjectActive",
                [](Text roomId, const std::vector<std::string>& objIds, bool isActive) {
                    viewRoot->SetMapObjectActive(roomId, objIds, isActive);
                },
                {"roomId", "objIds", "isActive"})
        .Static("GetObjIds", [](int taskId) { return MapConfig::instance().GetTaskRelateMapObjIDs(taskId); },
                {"taskId"})
        .Static("GetMapObjPosBaseTaskID", &GetMapObjPosBaseTaskID, {"taskId"})
        .Static("GetPosBaseObjId", &GetPosBaseObjId, {"taskId", "objId"});
}

}  // namespace
}  // namespace MapManager

// The parts add to one facade, the same name that DescribeMapActors fills with the characters'
// functions.
void DescribeMapManager(TypeRegistry& types) {
    MapManager::DescribeEntry(types);
    MapManager::DescribeView(types);
    MapManager::DescribeShownSkins(types);
}

}  // namespace brannock::map
