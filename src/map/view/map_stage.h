// The half of a house's root that keeps its characters, by role id, and casts them in cut-scenes.
#pragma once

#include "base/collections.h"
#include "map/view/map_view.h"

namespace brannock::map {

class Cutscene;
class MapViewActor;

class MapStage : public AreaRoot {
public:
    // Null for one that is not loaded, or whose load failed.
    Ref<MapViewActor> GetActor(const std::string& actorId) const;
    std::vector<Ref<MapViewActor>> LoadedActors() const;

    // Loads the character, or wakes the one that is there, and shows that one if either flag is set. "7_Old" means
    // "7", and an id with a "/" means nobody. A load that failed is not tried again until the id has been unloaded.
    void LoadMapActor(const std::string& actorId, bool initShow, bool isShow = false);
    void LoadActorSync(const std::string& actorId, bool initShow, bool isShow = false);
    void UnLoadActor(const std::string& actorId);
    void UnLoadAllActor();
    // Replaces the character in a later frame. Calls back, at once if it has that model, with whether it now has.
    void ChangeModel(const std::string& actorId, const std::string& modelId, const Delegate<void(bool)>& loadedCall);
    void ChangeModelAndSetReadyState(const std::string& actorId, const std::string& modelId);

    void SetAllActorObjState(bool active);
    // Only those that are in a cut-scene.
    void SetActorsActive(bool active);
    // Switching them off also freezes them, and so ends their cut-scenes.
    void ActiveMapActors(bool isActive);
    void RefreshAllMapActors();
    void PlayActorAnim(const std::string& actorId, const std::string& animName);

    // A main cut-scene has the house, its characters and the camera to itself.
    void prepareCast(Cutscene& cutscene, bool isMain);
    void StartCutscene(Cutscene& cutscene, bool isMain);
    void EndCutscene(Cutscene& cutscene, bool isMain);

    // Given by the scene manager.
    Ref<engine::Transform> actorParent;

protected:
    // A new, empty registry; a character of the one before stays in the scene.
    void ForgetActors() { m_actors = MakeRef<Actors>(); }
    void DropReferences() override {
        m_actors = nullptr;
        miduse = nullptr;
    }

private:
    friend void DescribeMapStage(TypeRegistry& types);
    using Actors = Dictionary<std::string, Ref<MapViewActor>>;

    // `load` gives an instance of the template at the path, or null after its own error line.
    void Load(const std::string& actorId, bool show,
              const Delegate<Ref<engine::SceneObject>(const std::string&)>& load);
    bool Replace(const std::string& actorId, const std::string& modelId, engine::SceneObject& model);
    std::vector<Ref<MapViewActor>> CastOf(Cutscene& cutscene) const;
    bool isCurrentMainActor() const;

    // The cut-scene that ended last.
    Ref<Cutscene> miduse;
    // A load that failed leaves null here.
    Ref<Actors> m_actors = MakeRef<Actors>();
};

void DescribeMapStage(TypeRegistry& types);

}  // namespace brannock::map
