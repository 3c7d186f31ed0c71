// A story character in the house: it walks to its idle spot, plays its cut-scene there, and takes part in the story's.
#pragma once

#include "map/characters/actor_factory.h"
#include "map/characters/animation_controller.h"
#include "map/view/map_view.h"
#include "tables/characters.h"

namespace brannock::engine {
struct Gesture;
}

namespace brannock::map {

class AICharacterControl;
class Cutscene;
class SwitchShader;

// The idle cycle is `ReadyIdle`, `Idle`, `Walk`, `Arrived`, `Talk` and round again. Without an idle spot it freezes.
enum class EState { None, ReadyIdle, Idle, Walk, Arrived, Talk, Freeze };

// A `MapView` through its `IActor`.
class MapViewActor : public IActor, public AnimatedCharacter {
public:
    static constexpr std::string_view kHeroine = "1";

    // Makes it that role, showing that model, under that parent.
    void Bind(const tables::ConfRole& role, const std::string& modelId, const Ref<engine::Transform>& parent);
    // Starts the idle cycle, once.
    void Init();
    // At once, if it has an idle spot.
    void PlaceAtIdleSpot();
    // Takes the place and the cut-scene of the character whose model it replaces.
    void CopyState(MapViewActor& oldActor);
    // A side cut-scene ends with it; a main one goes on without it.
    void Destroy();

    void Init(const std::string& dataID) override;
    void UnLoad() override { GetSceneObject().SetActive(false); }
    // Never calls back.
    void OnDestory(const Action& destoryDoneCallBack) override;
    std::string GetActorId() const override { return m_actorId; }
    void SetActorTrsActive(bool active) override;
    void SetRandomCutScene(int cutSceneId, bool isSetPosIImm) override;
    void SetActorMovingState(bool state) override;
    Ref<AnimationController> SceneActorAnimationController() const { return m_actorAnimationController; }
    Ref<AnimationController> AnimationPlayer() const override { return SceneActorAnimationController(); }

    EState State() const { return m_state; }
    void SetState(EState newState);
    // Its side cut-scene waits while it is hidden.
    void SetActorActive(bool active);
    // Stops walking, and stops its cut-scene.
    void freeze();
    void SetLive();
    // Sends it there, and arrival comes back through `setArrive`.
    void SetDestination(float x, float y, float z);
    void setArrive();
    void speakAtPos(Vector3 pPos, Vector3 pDir);
    // Undoes the transparent shader that a fade leaves behind.
    void repairShader();

    void CutsceneStart(Cutscene& cutscene);
    // Ends whichever cut-scene it is in; null where no cut-scene is at hand.
    void CutsceneEnd(const Cutscene* cutscene);
    void PauseRandomCutscene(bool pause);
    const Ref<Cutscene>& CurrentCutscene() const { return m_cutscene; }
    bool hasCutscene() const { return bool(m_cutscene); }

    const std::string& ModelName() const { return m_modelName; }
    bool CheckIsHeroActor() const;
    const Ref<engine::Transform>& GetHead() const { return Head; }
    Vector3 GetWorldPos() { return GetTransform().Position(); }
    std::string GetBubbleID() const { return m_actorId; }

    void SetAcotrID(const std::string& value);
    // The player is made once, from the role's id, this name and the model.
    void InitSceneActorAnimationController(const std::string& actorName);

    // By default, the one beside it.
    Ref<AICharacterControl> actorControl;
    // Where speech bubbles point.
    Ref<engine::Transform> Head;

private:
    void OnEnable() override;
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { LeaveCutscene(); }
    void DropReferences() override;

    tables::ConfRandomCutScene::Record IdleSpot() const;
    void LeaveCutscene();
    void OnClickHeroNPC(const engine::Gesture& gesture);

    // `actorId` and `modelName`.
    std::string m_actorId, m_modelName;
    // `state`.
    EState m_state = EState::None;
    tables::ConfRandomCutScene::Record targetPoint;
    tables::ConfRole::Record _confRoledata;
    Ref<SwitchShader> myShaderCom;
    // `cutscene`.
    Ref<Cutscene> m_cutscene;
    Ref<AnimationController> m_actorAnimationController;
    bool _isInit = false, isPausing = false;
};

void DescribeMapActor(TypeRegistry& types);

}  // namespace brannock::map
