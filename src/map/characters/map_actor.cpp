/*
 * Drives one character through a cycle of states: it waits, walks to its idle spot, plays the
 * cut-scene named there, and starts over when that ends. SetState is the hub, and some states pass
 * straight on to the next within the same call. Walking is left to AICharacterControl, whose
 * moveDone comes back through setArrive, while cut-scenes report through CutsceneStart and
 * CutsceneEnd. Because the actor holds its current cut-scene, the teardown and replacement paths
 * let go of it in a set order. Taps on the object are passed on to scripts.
 */
#include "map/characters/map_actor.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/scripting/script_events.h"
#include "core/utils/debug_util.h"
#include "engine/input/gestures.h"
#include "map/characters/avatar.h"
#include "map/characters/locomotion.h"
#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/cutscene/idle_cutscenes.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"

namespace brannock::map {
namespace {

using engine::GestureKind;
using engine::TouchGestures;
using enum EState;

Vector3 ToVector(const std::vector<float>& numbers) { return {At(numbers, 0), At(numbers, 1), At(numbers, 2)}; }

}  // namespace

// The id and the model name are set before the last line because the clip parser is built from
// both.
void MapViewActor::Bind(const tables::ConfRole& role, const std::string& modelId,
                        const Ref<engine::Transform>& parent) {
    SetAcotrID(role.id);
    m_modelName = modelId;
    SetName(role.id);
    GetTransform().SetParent(parent);
    // Multiplies the scale already there: a ModelScale of 0.5 on a scale of 2 gives 1, and binding
    // again would scale again. Zero in the row leaves it alone.
    if (role.ModelScale != 0) GetTransform().SetLocalScale(GetTransform().LocalScale() * role.ModelScale);
    InitSceneActorAnimationController(role.Name);
}

// Sets the id and its table row together, so the two stay in step.
void MapViewActor::SetAcotrID(const std::string& value) {
    m_actorId = value;
    _confRoledata = tables::ConfRole::Get(value);
}

// A later call keeps the first parser.
void MapViewActor::InitSceneActorAnimationController(const std::string& actorName) {
    if (!m_actorAnimationController)
        m_actorAnimationController = MakeRef<SceneActorAnimationPlayer>(
            GetSceneObject(), MakeRef<SceneActorAnimationClipParser>(m_actorId, actorName, m_modelName));
    // Runs on later calls as well, with the player made the first time.
    m_actorAnimationController->InitAnimationController(GetSceneObject());
}

// Binds the role from its own row, with the model named there, under the map root's actor parent.
// It doesn't start the cycle; the overload without arguments does.
void MapViewActor::Init(const std::string& dataID) {
    const tables::ConfRole::Record role = tables::ConfRole::Get(dataID);
    Bind(*role, role->ModelId, MapManager::ViewRoot()->actorParent);
}

void MapViewActor::Init() {
    if (std::exchange(_isInit, true)) return;
    // The control and its agent must both be set by now. The agent stays off until a target is
    // set.
    actorControl->agent->SetEnabled(false);
    myShaderCom = GetComponent<SwitchShader>();
    // The cycle itself begins with the next Update.
    SetState(ReadyIdle);
    if (RandomCutSceneManager::Instance().GetRandomCutSceneIdBaseActorId(m_actorId) != RandomCutSceneManager::kNone)
        SetActorActive(true);
}

tables::ConfRandomCutScene::Record MapViewActor::IdleSpot() const {
    const int id = RandomCutSceneManager::Instance().GetRandomCutSceneIdBaseActorId(m_actorId);
    if (id == RandomCutSceneManager::kNone) return nullptr;
    // An id without its row fails to the caller, and nothing is placed.
    tables::ConfRandomCutScene::Record spot = tables::ConfRandomCutScene::Get(id);
    if (!spot) Throw(ErrorKind::NullReference);
    return spot;
}

void MapViewActor::PlaceAtIdleSpot() {
    const auto spot = IdleSpot();
    // Rows with fewer than three numbers for the place or the facing move nothing.
    if (!spot || spot->pointPos.size() < 3 || spot->pointDirect.size() < 3) return;
    SetEnabled(true);
    actorControl->SetPositionImmediate(ToVector(spot->pointPos));
    actorControl->SetDirectImmediate(ToVector(spot->pointDirect));
}

void MapViewActor::CopyState(MapViewActor& oldActor) {
    actorControl->SetPositionImmediate(oldActor.GetTransform().Position());
    actorControl->SetDirectImmediate(oldActor.GetTransform().EulerAngles());
    // Taken out of the old actor, so that destroying it afterwards doesn't abort the cut-scene.
    // The copy therefore has to come before the old actor's Destroy.
    m_cutscene = std::exchange(oldActor.m_cutscene, nullptr);
    SetState(m_cutscene ? Talk : ReadyIdle);
    targetPoint = oldActor.targetPoint;
}

void MapViewActor::Destroy() {
    // Must come before Freeze, which drops the cut-scene without ending it and would leave nothing
    // to abort.
    LeaveCutscene();
    SetState(Freeze);
    // It lives until the end of the frame, and its successor must be the one that is found under its path.
    GetTransform().SetParent(nullptr);
    engine::Destroy(GetSceneObject());
}

void MapViewActor::OnDestory(const Action&) {
    // The object goes at once here, not at the end of the frame. OnDestroy leaves the cut-scene
    // again, and finds none.
    LeaveCutscene();
    engine::DestroyImmediate(GetSceneObject());
}

void MapViewActor::LeaveCutscene() {
    // Cleared before the abort, so code that the abort calls back finds the actor already out of
    // it.
    const Ref<Cutscene> cutscene = std::exchange(m_cutscene, nullptr);
    if (cutscene && cutscene != CutsceneManager::Main()) CutsceneManager::Abort(*cutscene);
}

// Switches the object alone; SetActorActive also pauses or plays the cut-scene.
void MapViewActor::SetActorTrsActive(bool active) {
    core::Qel_Test::Log(m_actorId + "    " + m_actorId);
    GetSceneObject().SetActive(active);
}

void MapViewActor::SetRandomCutScene(int cutSceneId, bool isSetPosIImm) {
    core::Qel_Test::Log(fmt::format("为当前角色设置随机剧情:     {}      {}", cutSceneId, m_actorId));
    SetActorTrsActive(true);
    const tables::ConfRandomCutScene::Record spot = tables::ConfRandomCutScene::Get(cutSceneId);
    const Vector3 position = ToVector(spot->pointPos);
    CheckIndex(2, spot->pointDirect.size());
    if (isSetPosIImm) return GetTransform().SetPosition(position);
    core::Qel_Test::Log(fmt::format("设置角色自动寻路目标点:      ({:.2f}, {:.2f}, {:.2f})    {}", position.x,
                                    position.y, position.z, m_actorId));
}

void MapViewActor::SetActorMovingState(bool state) { actorControl->SetActorMovingState(state); }

void MapViewActor::SetState(EState newState) {
    // Asking for the current state does nothing, so a second Walk doesn't set out again.
    if (newState == m_state) return;
    // Setting out ends the move before, which must not count as the arrival.
    if (newState == Walk && targetPoint) {
        const Vector3 to = ToVector(targetPoint->pointPos);
        SetDestination(to.x, to.y, to.z);
    }
    // Written only after setting out: StopTurning in there can run the earlier setArrive, which
    // counts only in the Walk state.
    m_state = newState;

    if (newState == Idle) {
        // Idle doesn't last: the same call goes on to Walk, or to Freeze without a spot, so a
        // caller that asked for Idle finds one of those two afterwards.
        const auto spot = IdleSpot();
        if (!spot) return SetState(Freeze);
        targetPoint = spot;
        if (actorControl) actorControl->SetCutEmpty();
        SetState(Walk);
    } else if (const auto spot = targetPoint; spot && newState == Arrived) {
        // The agent stops within a distance of the spot, so the exact place and facing are set
        // here. Talk is not set here; it comes with CutsceneStart.
        GetTransform().SetLocalEulerAngles(ToVector(spot->pointDirect));
        GetTransform().SetPosition(ToVector(spot->pointPos));
        CutsceneManager::Play(spot->cutSceneName);
    } else if (newState == Freeze) {
        if (actorControl) actorControl->SetCutEmpty();
        // Only lets go of the cut-scene. Callers that want it ended, such as freeze and Destroy,
        // see to that first.
        m_cutscene = nullptr;
    }
}

void MapViewActor::SetDestination(float x, float y, float z) {
    // Halting first lets StopTurning switch the agent off and use up the old callback. The new one
    // goes in after that, or it would run at once. On an inactive object StopTurning does nothing,
    // and the old callback is replaced without running.
    actorControl->StopMoving();
    actorControl->StopTurning();
    actorControl->moveDone = {this, &MapViewActor::setArrive};
    actorControl->SetTarget({x, y, z});
}

void MapViewActor::setArrive() {
    // The end of a walk counts only while the state is still Walk and no main cut-scene is on;
    // otherwise the state stays as it is.
    if (!CutsceneManager::isInMain() && m_state == Walk) SetState(Arrived);
}

void MapViewActor::SetActorActive(bool active) {
    GetSceneObject().SetActive(active);
    // During a main cut-scene the object is shown or hidden, but the cut-scene is neither played
    // nor paused.
    if (m_cutscene && !CutsceneManager::isInMain()) active ? m_cutscene->Play() : m_cutscene->Pause();
}

void MapViewActor::freeze() {
    targetPoint = nullptr;
    // Emptied before StopTurning, which would otherwise report the broken-off walk as finished.
    actorControl->moveDone = nullptr;
    actorControl->StopMoving();
    actorControl->StopTurning();
    if (const Ref<Cutscene> cutscene = std::exchange(m_cutscene, nullptr)) cutscene->Stop();
    // Set last: if stopping the cut-scene comes back through CutsceneEnd, that sets ReadyIdle, and
    // Freeze must win over it.
    SetState(Freeze);
}

void MapViewActor::SetLive() {
    // Wakes a frozen actor only. Without an idle spot it falls straight back to Freeze.
    if (m_state == Freeze) SetState(Idle);
}

void MapViewActor::speakAtPos(Vector3 pPos, Vector3 pDir) {
    // Ends the walk and the cut-scene first, so that neither moves the actor away from the place
    // set next. The second argument is Euler angles, not a direction vector.
    freeze();
    actorControl->SetPositionImmediate(pPos);
    actorControl->SetDirectImmediate(pDir);
}

void MapViewActor::repairShader() {
    if (m_actorId == kHeroine) return;
    // Looked up here as well, for calls that come before Init has found it.
    if (!myShaderCom) myShaderCom = GetComponent<SwitchShader>();
    if (myShaderCom) myShaderCom->SwitchToA();
}

void MapViewActor::CutsceneStart(Cutscene& cutscene) {
    // A cast may name a role twice.
    if (const Ref<Cutscene> before = m_cutscene; before && before != &cutscene) before->Skip();
    SetState(Talk);
    m_cutscene = cutscene;
}

void MapViewActor::CutsceneEnd(const Cutscene* /*cutscene*/) {
    // An end reported during a pause is ignored, so the cut-scene is still held when it is
    // resumed.
    if (isPausing) return;
    m_cutscene = nullptr;
    SetState(ReadyIdle);
}

void MapViewActor::PauseRandomCutscene(bool pause) {
    if (CutsceneManager::isInMain()) return;
    // Set before the pause itself, so that CutsceneEnd already ignores whatever pausing sets off.
    // In Talk, Update leaves the state alone, so the cycle stands still.
    isPausing = pause;
    if (m_cutscene) pause ? m_cutscene->Pause() : m_cutscene->Play();
    SetState(pause ? Talk : ReadyIdle);
}

bool MapViewActor::CheckIsHeroActor() const {
    // An id that is not a whole number can't match a hero's LinkRoleId, so the answer is false.
    const std::optional<int> role = TryParse<int>(m_actorId);
    return role && CutsceneManager::IsInGame() &&
           std::ranges::any_of(tables::ConfHero::GetAll(), [&](const auto& hero) { return hero->LinkRoleId == *role; });
}

void MapViewActor::Update() {
    // Leaves a step between CutsceneEnd and the next walk, so the new round starts from a frame
    // update and not from inside the ending cut-scene.
    if (m_state == ReadyIdle) SetState(Idle);
}

void MapViewActor::OnEnable() {
    if (const auto& gestures = TouchGestures::Instance())
        gestures->On(GestureKind::SimpleTap).Add({this, &MapViewActor::OnClickHeroNPC});
}

void MapViewActor::OnDisable() {
    // Removes the same object and method pair that OnEnable added, so a disabled actor hears no
    // taps.
    if (const auto& gestures = TouchGestures::Instance())
        gestures->On(GestureKind::SimpleTap).Remove({this, &MapViewActor::OnClickHeroNPC});
}

void MapViewActor::OnClickHeroNPC(const engine::Gesture& gesture) {
    if (IsDestroyed())
        return Log::Error(" MapViewActor has been destroyed, but OnSimpleTapCallback, where removed ??? ");
    // A tap reaches each enabled actor, so each compares the picked object with its own; a hit on
    // a child object doesn't match.
    if (GetSceneObject().IsActiveInHierarchy() && gesture.pickedObject == &GetSceneObject())
        core::FireScriptEvent(core::HotFixBridgeEvents::MAPSCENE_ACTOR_CLICK_EVENT, m_actorId, this);
}

void MapViewActor::DropReferences() {
    m_cutscene = nullptr;
    myShaderCom = nullptr;
    // The player is destroyed explicitly, and the member is emptied first so that nothing reaches
    // a player being torn down.
    if (const Ref<AnimationController> player = std::exchange(m_actorAnimationController, nullptr)) player->Destroy();
}

void DescribeMapActor(TypeRegistry& types) {
    using Self = MapViewActor;
    types.Enum<EState>("EState", {{"None", None},
                                  {"ReadyIdle", ReadyIdle},
                                  {"Idle", Idle},
                                  {"Walk", Walk},
                                  {"Arrived", Arrived},
                                  {"Talk", Talk},
                                  {"Freeze", Freeze}});
    // The null after OnDestory's parameter name is its default, so scripts may leave the callback
    // out.
    types.Class<IActor, MapView>("IActor")
        .Method("Init", &IActor::Init, {"dataID"})
        .Method("UnLoad", &IActor::UnLoad)
        .Method("OnDestory", &IActor::OnDestory, {"destoryDoneCallBack"}, {nullptr})
        .Method("GetActorId", &IActor::GetActorId)
        .Method("SetActorTrsActive", &IActor::SetActorTrsActive, {"active"})
        .Method("SetRandomCutScene", &IActor::SetRandomCutScene, {"cutSceneId", "isSetPosIImm"})
        .Method("SetActorMovingState", &IActor::SetActorMovingState, {"state"});
    // What the registry of the map's root hands out, which is read too.
    types.Class<Self, IActor>("MapViewActor")
        .Field("actorControl", &Self::actorControl)
        .Field("Head", &Self::Head)
        .Property("state", &Self::State)
        .Property("modelName", &Self::ModelName)
        .Method("CheckIsHeroActor", &Self::CheckIsHeroActor);
}

}  // namespace brannock::map
