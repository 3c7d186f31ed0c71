/*
 * Loads, hides and steers the characters of the house map, for native callers and, through the
 * table at the end, for scripts. An id is turned into a loaded actor by Character, or the request
 * goes to ViewRoot, the house that the map manager holds. Which characters should be about is not
 * kept here: RandomCutSceneManager is asked afresh at each load. A main cut-scene clears the
 * speech bubbles when it starts; when it ends it leaves a hook with the task manager, which brings
 * the idle characters back after a reward.
 */
#include "map/house/map_actors.h"

#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"
#include "engine/animation/particles.h"
#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/characters/map_actor.h"
#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/cutscene/idle_cutscenes.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
#include "progress/tasks/task_manager.h"
#include "ui/bubbles/speech_bubbles.h"

namespace brannock::map {
namespace MapManager {
namespace {

using Text = const std::string&;

// Null both outside the map and for an id that is not loaded, so a caller that tests the result
// needs no separate test for the map.
Ref<MapViewActor> Character(Text actorId) { return isInMap() ? ViewRoot()->GetActor(actorId) : nullptr; }

// The loader is a member pointer so that CheckLoadActor and the scripts' LoadActorSyc share one
// pass and differ just in the method called. The house is dereferenced at once, so it must have
// been entered.
void LoadIdleActors(void (MapStage::*load)(Text, bool, bool), bool show) {
    MapStage& stage = *ViewRoot();
    const std::vector<std::string> ids = RandomCutSceneManager::Instance().GetRandomCutSceneActorIds();
    // Hiding comes before loading. With ids {a, b} wanted and a and c loaded, c is switched off
    // here, and both a and b go to the loader below.
    for (const Ref<MapViewActor>& actor : stage.LoadedActors()) {
        if (!Contains(ids, actor->GetActorId())) actor->SetActorActive(false);
    }
    // Last to first: ids {a, b, c} are loaded as c, b, a.
    for (auto id = ids.rbegin(); id != ids.rend(); ++id) (stage.*load)(*id, show, false);
}

// Switches the scene object itself, where RefreshMapHeroActor and ShowAllActors go through
// SetActorActive.
void SetActorShowOrHide(Text actorId, bool show) {
    if (const auto actor = Character(actorId)) actor->GetSceneObject().SetActive(show);
}

void RefreshMapHeroActor(Text heroId, Text previousHeroId) {
    if (!isInMap()) return;
    // The previous hero is hidden, not unloaded, and before the new one is asked for. In the other
    // order, a call with the same id twice would end with the hero switched off.
    if (const auto previous = Character(previousHeroId)) previous->SetActorActive(false);
    ViewRoot()->LoadMapActor(heroId, true);
}

void ChangeModelAndSetReadyState(Text actorId, Text modelId) {
    const auto actor = Character(actorId);
    // Repeating the call with the model already worn does nothing. A missing actor is still passed
    // on to the house, so the map must have been entered.
    if (!actor || actor->ModelName() != modelId) ViewRoot()->ChangeModelAndSetReadyState(actorId, modelId);
}

void ShowAllActors(bool show) {
    // With nothing loaded the bubbles are left alone too, since this returns before they are
    // cleared.
    if (!isInMap() || ViewRoot()->LoadedActors().empty()) return;
    // Goes by the idle cut-scene list, not by what is loaded: a loaded actor outside the list
    // keeps its state.
    for (Text actorId : RandomCutSceneManager::Instance().GetRandomCutSceneActorIds()) {
        const auto actor = Character(actorId);
        if (!actor) continue;
        show ? actor->SetLive() : actor->freeze();
        actor->SetActorActive(show);
    }
    if (!show) ui::BubbleItemCtrl::DestoryAllItem();
}

void ShowActorBubble(Text actorId, Text text) {
    const auto actor = Character(actorId);
    if (!actor || !actor->Head) core::DebugUtil::LogError("UIBubble 找不到 actor:{}   bubble:{}", actorId, text);
}

void MakeActorLookAtScreen(Text actorId) {
    const Ref<engine::Transform> actor = GetActor(actorId);
    if (!actor) return;
    const Vector3 eye = mapCamera()->GetTransform().Position();
    // The actor's own height is kept, so it turns without tilting up at the camera: with the
    // camera at (3, 10, -4) and the actor at height 1, it looks at (3, 1, -4).
    actor->LookAt({eye.x, actor->Position().y, eye.z});
}

// The two settings are opposites: pausing the idle cut-scene also stops the actor's movement, and
// resuming allows it again.
void PauseActorRandomCutscene(Text actorId, bool pause) {
    const auto actor = Character(actorId);
    if (!actor) return;
    actor->PauseRandomCutscene(pause);
    actor->SetActorMovingState(!pause);
}

void PlayActorParticle(Text actorId) {
    const Ref<engine::Transform> actor = GetActor(actorId);
    // The actor is tested first because finding one proves that there is a house to ask for the
    // effect.
    if (!actor || !ViewRoot()->actorParticle) return;
    const Vector3 position = actor->Position();
    LookAtPos(position.x, position.y, position.z, 0);
    // The house has one such effect, which is moved from actor to actor: a second call takes it
    // away from the first actor.
    engine::SceneObject& effect = *ViewRoot()->actorParticle;
    effect.GetTransform().SetParent(actor);
    // Set after the parent, because a local position is counted from it; zero puts the effect at
    // the actor's origin.
    effect.GetTransform().SetLocalPosition(Vector3(0));
    if (const auto particles = effect.GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
}

}  // namespace

void CheckLoadActor(bool show) { LoadIdleActors(&MapStage::LoadMapActor, show); }

void UnLoadAllActor() {
    if (!isInMap()) return;
    // Cut-scenes end first, while the actors that they may be using still exist.
    CutsceneManager::StopAll();
    ViewRoot()->UnLoadAllActor();
}

Ref<engine::Transform> GetActor(Text actorId) {
    const auto actor = Character(actorId);
    return actor ? &actor->GetTransform() : nullptr;
}

Ref<engine::Transform> GetActorHead(Text actorId) {
    const auto actor = Character(actorId);
    // An actor without a head and an id that is not loaded both end in GetActor, which tells them
    // apart: a transform for the one, null for the other.
    return actor && actor->Head ? actor->Head : GetActor(actorId);
}

void CutsceneStart(Cutscene& cutscene, bool isMain) {
    ViewRoot()->StartCutscene(cutscene, isMain);
    if (isMain) ui::BubbleItemCtrl::DestoryAllItem();
}

// The task's id is ignored: whichever task gave the reward, the whole idle cast is loaded again
// and shown.
void ShowIdleActorsAfterReward(const std::string& /*taskId*/) { CheckLoadActor(true); }

void CutsceneEnd(Cutscene& cutscene, bool isMain) {
    // The steps share one guard, so when EndCutscene fails, neither the reward hook nor the
    // refresh of the areas follows.
    Guarded([&] {
        ViewRoot()->EndCutscene(cutscene, isMain);
        if (!isMain) return;
        progress::GameTaskManager::Instance().SetOnTaskCallBack(progress::CallBackInvokeType::OnGetRewardDoneCallBack,
                                                                &ShowIdleActorsAfterReward, true);
        AreaManager::Instance().refreshActiveState();
    });
}

}  // namespace MapManager

void DescribeMapActors(TypeRegistry& types) {
    using MapManager::Character, MapManager::Text, MapManager::ViewRoot;
    const auto prepareCast = [](Cutscene& cutscene, bool isMain, const Value& /*onLoaded*/, const Value& /*onFailed*/) {
        ViewRoot()->prepareCast(cutscene, isMain);
    };
    const auto changeModel = [](Text id, Text modelId, const Delegate<void(bool)>& loadedCall) {
        ViewRoot()->ChangeModel(id, modelId, loadedCall);
    };
    // The character must be loaded, as for makeActorWander and SetActorAgentState below: the
    // pointer is used without a test.
    const auto speakAt = [](Text id, Vector3 position, Vector3 eulerAngles, const OptionalText& /*line*/) {
        Character(id)->speakAtPos(position, eulerAngles);
    };
    const auto playAnim = [](Text id, Text name, float /*transition*/, int /*layer*/) {
        ViewRoot()->PlayActorAnim(id, name);
    };
    // Does nothing outside the map, unlike its neighbours here that use the house directly.
    const auto showAll = [](bool show) {
        if (ViewRoot()) ViewRoot()->SetAllActorObjState(show);
    };
    // A second list in an entry holds the defaults of the last parameters: the {0.f, 0} of
    // PlayActorAnim belong to transition and layer, so a script may give just id and name.
    types.Facade("MapManager")
        .Static("prepareCast", prepareCast, {"cutscene", "isMain", "onLoaded", "onFailed"}, {nullptr, nullptr})
        .Static("CutsceneStart", &MapManager::CutsceneStart, {"cutscene", "isMain"})
        .Static("CutsceneEnd", &MapManager::CutsceneEnd, {"cutscene", "isMain"})
        .Static("CheckLoadActor", &MapManager::CheckLoadActor, {"show"})
        .Static("LoadActorSyc", [](bool show) { MapManager::LoadIdleActors(&MapStage::LoadActorSync, show); }, {"show"})
        .Static("RefreshMapHeroActor", &MapManager::RefreshMapHeroActor, {"heroId", "previousHeroId"})
        .Static("SetActorShowOrHide", &MapManager::SetActorShowOrHide, {"actorId", "show"})
        .Static("GetActor", &MapManager::GetActor, {"actorId"})
        .Static("GetActorHead", &MapManager::GetActorHead, {"actorId"})
        .Static("ChangeModel", changeModel, {"id", "modelId", "loadedCall"}, {nullptr})
        .Static("ChangeModelAndSetReadyState", &MapManager::ChangeModelAndSetReadyState, {"actorId", "modelId"})
        .Static("UnloadActor", [](Text id) { ViewRoot()->UnLoadActor(id); }, {"id"})
        .Static("UnLoadAllActor", &MapManager::UnLoadAllActor)
        .Static("SetAllActorObjState", showAll, {"show"})
        .Static("makeActorSpeakAtPos", speakAt, {"id", "position", "eulerAngles", "line"}, {nullptr})
        .Static("makeActorWander", [](Text id) { Character(id)->SetLive(); }, {"id"})
        .Static("ShowAllActors", &MapManager::ShowAllActors, {"show"})
        .Static("ShowActorBubble", &MapManager::ShowActorBubble, {"actorId", "text"})
        .Static("PlayActorAnim", playAnim, {"id", "name", "transition", "layer"}, {0.f, 0})
        .Static("PlayActorParticle", &MapManager::PlayActorParticle, {"actorId"})
        .Static("MakeActorLookAtScreen", &MapManager::MakeActorLookAtScreen, {"actorId"})
        .Static("PauseActorRandomCutscene", &MapManager::PauseActorRandomCutscene, {"actorId", "pause"})
        .Static("SetActorAgentState", [](Text id, bool state) { Character(id)->SetActorMovingState(state); },
                {"id", "state"});
}

}  // namespace brannock::map
