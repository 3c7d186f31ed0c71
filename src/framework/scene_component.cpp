/*
 * Keeps the names of scenes whose loading or unloading was asked for but is not done, and checks
 * each new call against them and the engine's loaded scenes. A call that passes is listed and
 * posted; the posted step takes the name off its list, does the work and queues the outcome as an
 * event.
 */
#include "framework/scene_component.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/scene/scene.h"

namespace brannock::framework {
namespace {

Ref<engine::Scene> FindLoaded(const std::string& sceneAssetName) {
    for (const Ref<engine::Scene>& scene : engine::Scenes::Loaded()) {
        if (scene->AssetPath() == sceneAssetName) return scene;
    }
    return nullptr;
}

}  // namespace

bool SceneComponent::SceneIsLoaded(const std::string& sceneAssetName) const {
    // A scene that waits for its unloading counts as gone: a second UnloadScene is an error, while
    // LoadScene is accepted, and its step runs after the unloading.
    return FindLoaded(sceneAssetName) && !Contains(m_unloading, sceneAssetName);
}

bool SceneComponent::SceneIsLoading(const std::string& sceneAssetName) const {
    return Contains(m_loading, sceneAssetName);
}

// The record is queued, so the caller can still fill in the rest.
template <class Record>
Ref<Record> SceneComponent::Report(const std::string& sceneAssetName, const Value& userData) {
    const Ref<Record> record = ReferencePool::Acquire<Record>();
    record->SceneAssetName = sceneAssetName;
    record->UserData = userData;
    GetFrameworkComponent<EventComponent>()->Fire(this, record);
    return record;
}

void SceneComponent::LoadScene(const std::string& sceneAssetName, const Value& userData) {
    if (SceneIsLoading(sceneAssetName) || SceneIsLoaded(sceneAssetName)) {
        throw Error(ErrorKind::InvalidOperation, "The scene '" + sceneAssetName + "' is loaded or loading already.");
    }
    // Listed before the step is posted, so that a second LoadScene in the meantime is refused.
    m_loading.push_back(sceneAssetName);
    engine::Post([self = Ref(this), sceneAssetName, userData] { self->FinishLoad(sceneAssetName, userData); });
}

void SceneComponent::FinishLoad(const std::string& sceneAssetName, const Value& userData) {
    // Off the list first, whatever the outcome: a load that failed can then be asked for again.
    std::erase(m_loading, sceneAssetName);
    try {
        engine::Scenes::Load(sceneAssetName);
        // Load returns with the work done, so the one progress event says 1 and is queued ahead of
        // the success.
        Report<LoadSceneUpdateEventArgs>(sceneAssetName, userData)->Progress = 1;
        Report<LoadSceneSuccessEventArgs>(sceneAssetName, userData);
    } catch (const Error& error) {
        Log::Error(error.what());
        Report<LoadSceneFailureEventArgs>(sceneAssetName, userData)->ErrorMessage = error.what();
    }
}

void SceneComponent::UnloadScene(const std::string& sceneAssetName, const Value& userData) {
    if (!SceneIsLoaded(sceneAssetName)) {
        throw Error(ErrorKind::InvalidOperation, "The scene '" + sceneAssetName + "' is not loaded.");
    }
    m_unloading.push_back(sceneAssetName);
    engine::Post([self = Ref(this), sceneAssetName, userData] {
        std::erase(self->m_unloading, sceneAssetName);
        FindLoaded(sceneAssetName)->Unload();
        self->Report<UnloadSceneSuccessEventArgs>(sceneAssetName, userData);
    });
}

// A member pointer carries no default arguments, so the default of userData in the header is
// repeated here.
void DescribeSceneComponent(TypeRegistry& types) {
    types.Class<SceneComponent, FrameworkComponent>("SceneComponent")
        .Method("SceneIsLoaded", &SceneComponent::SceneIsLoaded, {"sceneAssetName"})
        .Method("LoadScene", &SceneComponent::LoadScene, {"sceneAssetName", "userData"}, {nullptr})
        .Method("UnloadScene", &SceneComponent::UnloadScene, {"sceneAssetName", "userData"}, {nullptr});
}

}  // namespace brannock::framework
