// Loads the scenes of the areas, keeps a few of them, and binds the shared map camera to the active one.
#pragma once

#include "base/collections.h"
#include "base/reflection/value.h"
#include "core/utils/singleton.h"
#include "framework/event_component.h"

namespace brannock::map {
class AreaRoot;
class MapCamera;
class MapViewConfig;
}  // namespace brannock::map

namespace brannock::core {

namespace SceneName {

inline constexpr char Login[] = "Login";
inline constexpr char Restart[] = "Restart";
inline constexpr char MapScene[] = "Main";
inline constexpr char GamePlayScene[] = "Level";
inline constexpr char IntermediaScene[] = "IntermediaScene";
inline constexpr char TestScene[] = "CutsceneTest";

}  // namespace SceneName

// "Assets/Brannock/Scenes/<name>.scene".
std::string ScenePath(std::string_view sceneName);

class ReSceneManager : public LazySingleton<ReSceneManager> {
public:
    // Finds the objects "MapCamera" and "Actors".
    void Init();

    // True when the area is loaded and has been active, and then nothing is called back. Otherwise the success
    // callback is the place for `RefreshActiveSceneState`. Each callback runs at most once, even that of the progress.
    bool LoadScene(int confID, bool isHideOtherSceneRoot, const Value& userData, const Delegate<void(bool)>& onSuccess,
                   const Action& onFailure, const Delegate<void(float)>& onProgress);
    bool LoadScene(int confID, bool isHideOtherSceneRoot, const Value& userData,
                   const framework::EventHandler& onSuccess, const framework::EventHandler& onFailure);
    bool IsSceneHasLoad(int confID) const;

    // Shows that area in place of the active one, and enters its map.
    void RefreshActiveSceneState(int newActiveSceneId);
    void SetCurSceneState(bool active);
    void ReSetSceneMemberObj(engine::Scene& scene);

    // Gives the camera the settings of `reSetdata`. Only the size takes time.
    void ReSetMapCamera(float duration);
    void ReSetCameraLookAt();

    // With this many areas loaded, a further load unloads the oldest, but never area 0 or the big map.
    int exist = 3;
    // The areas that have been active, by scene name, and their names in the order of their first activation.
    Ref<Dictionary<std::string, Ref<engine::Scene>>> loadDoneScenes =
        MakeRef<Dictionary<std::string, Ref<engine::Scene>>>();
    Ref<List<std::string>> activesceneNames = MakeRef<List<std::string>>();
    // -1 for none.
    int ActiveSceneConfId = -1, OldActiveSceneId = -1;
    Ref<map::MapCamera> mapCamera;
    Ref<engine::Transform> actorParent;
    // Those of the root that was bound last.
    Ref<map::MapViewConfig> reSetdata;
    // Which roots are hidden is decided when an area is activated, so nothing reads the flag of a load.
    bool isHideOtherSceneRoot = false;

    // Of the load started last. Each runs once.
    Delegate<void(bool)> loadSucCallBack;
    Action loadFailCallBack;
    Delegate<void(float)> updateCallBack;
    framework::EventHandler loadSucCallBack_Native, loadFailCallBack_Native;

private:
    friend void DescribeSceneManager(TypeRegistry& types);

    void OnLoadSceneDone(const Ref<Object>& sender, framework::GameEventArgs& event);
    void OnLoadSceneFail(const Ref<Object>& sender, framework::GameEventArgs& event);
    void OnLoadUpdate(const Ref<Object>& sender, framework::GameEventArgs& event);
    void MakeRoom();
    void SetAreaState(int confID, bool active);
    void Bind(map::AreaRoot& root, const std::string& sceneName);
};

void DescribeSceneManager(TypeRegistry& types);

}  // namespace brannock::core
