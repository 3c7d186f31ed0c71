/*
 * Loads area scenes by id, switches between those that are loaded and points the one map camera at
 * the scene shown. A load takes two steps: LoadScene starts it and keeps the callbacks, and after
 * the success event the caller uses RefreshActiveSceneState to record the scene, hide the previous
 * area and bind the camera. The two steps share loadDoneScenes and activesceneNames, which change
 * together here so that the oldest area can be found and unloaded. Init has to come first, since
 * it subscribes to the load events and finds the camera.
 */
#include "core/scenes/scene_manager.h"

#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/utils/debug_util.h"
#include "framework/scene_component.h"
#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/house/map_actors.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
#include "tables/house.h"

namespace brannock::core {
namespace {

using framework::EventHandler;
using framework::GameEventArgs;

constexpr std::string_view kLevelScene = "GameLevel", kBigMapScene = "BigmapNew";

std::string SceneOfArea(int confID) {
    const tables::ConfArea::Record area = tables::ConfArea::Get(confID);
    if (!area)
        throw Error(ErrorKind::KeyNotFound, fmt::format("ConfArea has no row of id {} that can be read.", confID));
    return area->sceneName;
}

// Answers false for a missing row where SceneOfArea throws, so MakeRoom can test for the areas it
// must keep even if one of them has no row.
bool IsSceneOfArea(const std::string& sceneName, int confID) {
    const tables::ConfArea::Record area = tables::ConfArea::Get(confID);
    return area && area->sceneName == sceneName;
}

// Gives each root the same state, so a root that was switched off by itself comes on with the
// others when its area is shown.
void SetSceneObjsState(engine::Scene& scene, bool active) {
    for (const Ref<engine::SceneObject>& root : scene.Roots()) root->SetActive(active);
}

}  // namespace

std::string ScenePath(std::string_view sceneName) {
    return fmt::format("Assets/Brannock/Scenes/{}{}", sceneName, engine::Scenes::kExtension);
}

void ReSceneManager::Init() {
    const auto subscribe = [](int id, const EventHandler& handler) {
        // The check keeps a repeated Init from subscribing the same handler twice, which would run
        // it twice for one event.
        if (!BrannockGameClient::Event->Check(id, handler)) BrannockGameClient::Event->Subscribe(id, handler);
    };
    subscribe(framework::LoadSceneSuccessEventArgs::EventId(), {this, &ReSceneManager::OnLoadSceneDone});
    subscribe(framework::LoadSceneFailureEventArgs::EventId(), {this, &ReSceneManager::OnLoadSceneFail});
    subscribe(framework::LoadSceneUpdateEventArgs::EventId(), {this, &ReSceneManager::OnLoadUpdate});
    // Both objects are used without a test, so the scene that holds them must be loaded before
    // Init runs.
    mapCamera = engine::Scenes::Find("MapCamera")->GetComponent<map::MapCamera>();
    actorParent = engine::Scenes::Find("Actors")->GetTransform();
}

bool ReSceneManager::LoadScene(int confID, bool isHideOtherSceneRoot, const Value& userData,
                               const EventHandler& onSuccess, const EventHandler& onFailure) {
    // The handlers wait in their own pair of members. When a load starts, the null delegates
    // passed below replace those of an earlier load, so only these handlers hear of the result.
    loadSucCallBack_Native = onSuccess;
    loadFailCallBack_Native = onFailure;
    return LoadScene(confID, isHideOtherSceneRoot, userData, nullptr, nullptr, nullptr);
}

bool ReSceneManager::LoadScene(int confID, bool isHideOtherSceneRoot, const Value& userData,
                               const Delegate<void(bool)>& onSuccess, const Action& onFailure,
                               const Delegate<void(float)>& onProgress) {
    // Comes before the members are set: an unknown area throws here and leaves the callbacks and
    // the current area as they were.
    const std::string path = ScenePath(SceneOfArea(confID));
    // A scene that is loaded but was never activated does not count. True therefore means that the
    // caller can go straight to RefreshActiveSceneState.
    if (BrannockGameClient::Scene->SceneIsLoaded(path) && Contains(*activesceneNames, SceneOfArea(confID))) return true;

    this->isHideOtherSceneRoot = isHideOtherSceneRoot;
    loadSucCallBack = onSuccess;
    loadFailCallBack = onFailure;
    updateCallBack = onProgress;
    map::MapManager::UnLoadAllActor();
    // Set before the outcome is known; OnLoadSceneFail puts the active area's id back.
    map::AreaManager::Instance().currentAreaID = confID;
    BrannockGameClient::Scene->LoadScene(path, userData);
    // The area being loaded is recorded only on activation, so the count covers the others. With
    // `exist` at 3, three recorded areas give 3 > 2 and one is unloaded, while two give 2 > 2 and
    // all stay.
    if (std::ssize(*loadDoneScenes) > exist - 1) MakeRoom();
    return false;
}

// Unloads the first area in activation order that is neither area 0 nor the big map. If only those
// two are recorded, nothing is unloaded and the count may go above `exist`.
void ReSceneManager::MakeRoom() {
    const auto found = std::ranges::find_if(*activesceneNames, [](const std::string& name) {
        return !IsSceneOfArea(name, 0) && !IsSceneOfArea(name, GameConfig::Instance().bigMapRootConfId);
    });
    if (found == activesceneNames->end()) return;
    // A copy, because the erase below invalidates the iterator while the name is still needed for
    // the dictionary and the path.
    const std::string name = *found;
    activesceneNames->erase(found);
    loadDoneScenes->Remove(name);
    BrannockGameClient::Scene->UnloadScene(ScenePath(name));
}

// True only once RefreshActiveSceneState has recorded the area; a finished load alone is not
// enough. Throws for an unknown area.
bool ReSceneManager::IsSceneHasLoad(int confID) const { return loadDoneScenes->Contains(SceneOfArea(confID)); }

// The callbacks are taken before any is called, since one of them may start the next load.
void ReSceneManager::OnLoadSceneDone(const Ref<Object>& sender, GameEventArgs& event) {
    const EventHandler native = std::exchange(loadSucCallBack_Native, nullptr);
    std::exchange(loadSucCallBack, nullptr).CallIfSet(false);
    native.CallIfSet(sender, event);
}

void ReSceneManager::OnLoadSceneFail(const Ref<Object>& sender, GameEventArgs& event) {
    // Undoes the change LoadScene made in advance. Before any area has been active there is no id
    // to go back to, and the requested one stays.
    if (ActiveSceneConfId != -1) map::AreaManager::Instance().currentAreaID = ActiveSceneConfId;
    const EventHandler native = std::exchange(loadFailCallBack_Native, nullptr);
    std::exchange(loadFailCallBack, nullptr).CallIfSet();
    native.CallIfSet(sender, event);
}

void ReSceneManager::OnLoadUpdate(const Ref<Object>&, GameEventArgs& event) {
    const float progress = Ref(&event).As<framework::LoadSceneUpdateEventArgs>()->Progress;
    updateCallBack.CallIfSet(progress);
    updateCallBack = nullptr;
}

// The scene must already be loaded, since it is looked up by name and used without a test. Going
// from area 3 to area 5 leaves 3 in OldActiveSceneId and 5 in ActiveSceneConfId.
void ReSceneManager::RefreshActiveSceneState(int newActiveSceneId) {
    OldActiveSceneId = std::exchange(ActiveSceneConfId, newActiveSceneId);
    const std::string name = SceneOfArea(newActiveSceneId);
    const Ref<engine::Scene> scene = engine::Scenes::GetByName(name);
    engine::Scenes::SetActive(*scene);
    // The level scene becomes the engine's active scene but is not recorded, so it never counts
    // towards `exist`, and neither the camera nor the other areas are touched for it.
    if (name == kLevelScene) return;

    // Recording a scene only once keeps the names unique and in order of first activation, which
    // MakeRoom relies on. An area that was unloaded is gone from both lists and joins again at the
    // end.
    if (!loadDoneScenes->Contains(name)) {
        activesceneNames->push_back(name);
        loadDoneScenes->Set(name, scene);
    }
    // Hiding comes before showing: when the same area is activated again, the other order would
    // leave it hidden.
    SetAreaState(OldActiveSceneId, false);
    map::MapManager::UnLoadAllActor();
    SetSceneObjsState(*scene, true);
    ReSetSceneMemberObj(*scene);
}

void ReSceneManager::SetCurSceneState(bool active) { SetAreaState(ActiveSceneConfId, active); }

void ReSceneManager::SetAreaState(int confID, bool active) {
    // -1 stands for no area and must not reach SceneOfArea, which throws for an id without a row.
    // An area that MakeRoom has unloaded has no entry and is skipped.
    if (confID == -1) return;
    if (const Ref<engine::Scene> scene = loadDoneScenes->ValueOr(SceneOfArea(confID)))
        SetSceneObjsState(*scene, active);
}

void ReSceneManager::ReSetSceneMemberObj(engine::Scene& scene) {
    map::AreaManager::Instance().SetAreaDataBySceneName(scene.Name());
    // The player loses control while the camera is bound anew. ReSetMapCamera gives it back when
    // called with a duration of 0.
    mapCamera->SetCanControl(false);
    mapCamera->enableInertia = false;
    for (const Ref<engine::SceneObject>& object : scene.Roots()) {
        // Only the scene's root objects are searched for an AreaRoot. If several have one, the
        // camera keeps the settings of the last.
        if (const auto root = object->GetComponent<map::AreaRoot>()) Bind(*root, scene.Name());
    }
}

void ReSceneManager::Bind(map::AreaRoot& root, const std::string& sceneName) {
    // ReSetCameraLookAt later finds the house through this reference.
    mapCamera->m_MapRoot = root.GetSceneObject();
    root.ReSetCamera(mapCamera);
    mapCamera->SetEnabled(true);
    mapCamera->camera->SetEnabled(true);
    // Kept for ReSetMapCamera, which reads its position, zoom and borders from here.
    reSetdata = root.config;
    if (const auto house = Ref(&root).As<map::MapViewRoot>()) {
        house->actorParent = actorParent;
        house->RefreshAllData();
        mapCamera->ResetDefaultCamera();
        // A house leaves here, so the nav mesh call at the end is made only for the other kinds of
        // area.
        return map::MapManager::EntryMap(house);
    }
    // The big map uses its own camera only if its config names one; otherwise it gets the default
    // like any other area.
    if (sceneName == kBigMapScene && root.config && root.config->customCamera) {
        mapCamera->SetCameraForBigMap(root.config->customCamera, root.config->customTarget);
    } else {
        mapCamera->ResetDefaultCamera();
    }
    root.UpdateNavMesh(false);
}

// Needs a bound root with a config, as `reSetdata` is read without a test.
void ReSceneManager::ReSetMapCamera(float duration) {
    Qel_Test::Log("设置摄像机位置:2--------------------------------------------------------------" + mapCamera->Name());
    mapCamera->GetTransform().SetLocalEulerAngles(reSetdata->camRotation);
    mapCamera->SetTargetLocal(reSetdata->camPos, 0);
    mapCamera->Zooming = reSetdata->dragSpeed;
    mapCamera->ZoomRang = reSetdata->zoomRange;
    mapCamera->ZoomBorder = reSetdata->zoomBorder;
    mapCamera->camRange = reSetdata->camRange;
    mapCamera->camBorder = reSetdata->camBorder;
    mapCamera->SetOrthographicSize(reSetdata->camSize, duration);
    BrannockGameClient::Input->ResetInputComponentCamera(mapCamera->camera);
    // With a longer duration control stays as it was, and the caller has to return it. Scripts
    // that leave the argument out get 0 and so regain control at once.
    if (duration == 0) mapCamera->SetCanControl(true);
    ReSetCameraLookAt();
}

void ReSceneManager::ReSetCameraLookAt() {
    const Ref<engine::SceneObject>& root = mapCamera->m_MapRoot;
    // Does nothing when no root is bound or the bound one is not a house.
    if (const auto house = root ? root->GetComponent<map::MapViewRoot>() : nullptr) house->SetCameraLookAt();
}

// As a friend of the class, it can also register the private event handlers.
void DescribeSceneManager(TypeRegistry& types) {
    using Manager = ReSceneManager;
    // LoadScene is overloaded, so its plain address would be ambiguous; each lambda picks one
    // overload. Scripts tell them apart by six or five arguments.
    const auto load = [](Manager& self, int confID, bool isHideOtherSceneRoot, const Value& userData,
                         const Delegate<void(bool)>& onSuccess, const Action& onFailure,
                         const Delegate<void(float)>& onProgress) {
        return self.LoadScene(confID, isHideOtherSceneRoot, userData, onSuccess, onFailure, onProgress);
    };
    const auto loadWithEvents = [](Manager& self, int confID, bool isHideOtherSceneRoot, const Value& userData,
                                   const EventHandler& onSuccess, const EventHandler& onFailure) {
        return self.LoadScene(confID, isHideOtherSceneRoot, userData, onSuccess, onFailure);
    };
    types.Class<Manager>("ReSceneManager")
        .StaticProperty("Instance", &Manager::Instance)
        .Property("exist", &Manager::exist)
        .Property("isHideOtherSceneRoot", &Manager::isHideOtherSceneRoot)
        .Property("ActiveSceneConfId", &Manager::ActiveSceneConfId)
        .Property("OldActiveSceneId", &Manager::OldActiveSceneId)
        .Property("mapCamera", &Manager::mapCamera)
        .Property("actorParent", &Manager::actorParent)
        .Property("reSetdata", &Manager::reSetdata)
        .Property("activesceneNames", &Manager::activesceneNames)
        .Property("loadDoneScenes", &Manager::loadDoneScenes)
        .Property("loadSucCallBack", &Manager::loadSucCallBack)
        .Property("loadSucCallBack_Native", &Manager::loadSucCallBack_Native)
        .Property("loadFailCallBack", &Manager::loadFailCallBack)
        .Property("loadFailCallBack_Native", &Manager::loadFailCallBack_Native)
        .Property("updateCallBack", &Manager::updateCallBack)
        .Method("Init", &Manager::Init)
        .Method("LoadScene", load,
                {"confID", "isHideOtherSceneRoot", "userdata", "loadSucCallBack", "loadFailCallBack", "updateCallBack"})
        .Method("LoadScene", loadWithEvents,
                {"confID", "isHideOtherSceneRoot", "userdata", "loadSucCallBack_Native", "loadFailCallBack_Native"})
        .Method("IsSceneHasLoad", &Manager::IsSceneHasLoad, {"confID"})
        .Method("OnLoadSceneDone", &Manager::OnLoadSceneDone, {"sender", "event"})
        .Method("OnLoadSceneFail", &Manager::OnLoadSceneFail, {"sender", "event"})
        .Method("OnLoadUpdate", &Manager::OnLoadUpdate, {"sender", "event"})
        .Method("RefreshActiveSceneState", &Manager::RefreshActiveSceneState, {"newActiveSceneId"})
        .Method("SetSceneObjsState",
                [](Manager&, engine::Scene& scene, bool active) { SetSceneObjsState(scene, active); },
                {"scene", "active"})
        .Method("SetCurSceneState", &Manager::SetCurSceneState, {"active"})
        .Method("ReSetSceneMemberObj", &Manager::ReSetSceneMemberObj, {"scene"})
        .Method("SetCameraData", [](Manager& self, const Ref<map::MapViewConfig>& config) { self.reSetdata = config; },
                {"config"})
        .Method("ReSetMapCamera", &Manager::ReSetMapCamera, {"duration"}, {0.f})
        .Method("ReSetCameraLookAt", &Manager::ReSetCameraLookAt)
        .Method("SetLoadSceneState", [](Manager&, bool) {}, {"flag"});
    types.Facade("TSSceneExtension").Static("GetCurrentActiveScene", [] { return engine::Scenes::Active().Handle(); });
}

}  // namespace brannock::core
