// Loads and unloads scenes beside the launch scene, and reports on the event bus.
#pragma once

#include "base/reflection/value.h"
#include "framework/event_component.h"

namespace brannock::framework {

template <class T>
struct SceneEventArgs : TypedEventArgs<T> {
    std::string SceneAssetName;
    Value UserData;
};

struct LoadSceneUpdateEventArgs : SceneEventArgs<LoadSceneUpdateEventArgs> {
    float Progress = 0;
};
struct LoadSceneSuccessEventArgs : SceneEventArgs<LoadSceneSuccessEventArgs> {};
struct LoadSceneFailureEventArgs : SceneEventArgs<LoadSceneFailureEventArgs> {
    std::string ErrorMessage;
};
struct UnloadSceneSuccessEventArgs : SceneEventArgs<UnloadSceneSuccessEventArgs> {};

// Both operations happen among the next frame's arrivals, in the order of asking.
class SceneComponent : public FrameworkComponent {
public:
    bool SceneIsLoaded(const std::string& sceneAssetName) const;
    bool SceneIsLoading(const std::string& sceneAssetName) const;

    // An error for a scene that is loading, or loaded and not about to be unloaded.
    void LoadScene(const std::string& sceneAssetName, const Value& userData = {});
    // An error for a scene that is not loaded.
    void UnloadScene(const std::string& sceneAssetName, const Value& userData = {});

private:
    void FinishLoad(const std::string& sceneAssetName, const Value& userData);
    template <class Record>
    Ref<Record> Report(const std::string& sceneAssetName, const Value& userData);

    std::vector<std::string> m_loading, m_unloading;
};

void DescribeSceneComponent(TypeRegistry& types);

}  // namespace brannock::framework
