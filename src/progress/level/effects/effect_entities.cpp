/*
 * Moves, times and hides the effect objects of a level. Each show hands over a record, from which
 * the base takes the place and rotation; the logics then add up frame time in the shared
 * m_elapsedTime and hide themselves by comparing it with times in that record. A flying item
 * instead leaves both its movement and its end to tweens. The base OnShow has to run before a
 * logic reads its record or its own position, since it stores the one and sets the other.
 */
#include "progress/level/effects/effect_entities.h"

#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "engine/animation/animator.h"
#include "engine/frame.h"
#include "engine/tween/path_tween.h"

namespace brannock::progress {
namespace {

// How far the middle of a flying item's path lies off the straight line, in the units of
// positions.
constexpr float kArcWidth = 2;
// Compared with the time since the show, not since the closing: a bottle closed after 1 second
// stays for 3 more.
constexpr float kClosedBottleLifeTime = 4;

}  // namespace

void EntityBase::OnInit(const Ref<Object>&) { m_animation = GetComponent<engine::Animation>(); }

void EntityBase::OnShow(const Ref<Object>& userData) {
    // An instance can be shown again, so the time of its last show must go before any update adds
    // to it.
    m_elapsedTime = 0;
    m_EntityData = userData.As<EntityData>();
    // Leaves before the base's OnShow, so the object keeps its old name and place.
    if (!m_EntityData) return;

    SetName(fmt::format("[Entity {0}]", Id()));
    GetTransform().SetPosition(m_EntityData->Position);
    GetTransform().SetRotation(m_EntityData->Rotation);
    GetTransform().SetLocalScale(Vector3(1));
    EntityLogic::OnShow(userData);
}

void EntityBase::Hide() { core::BrannockGameClient::Entity->HideEntity(Id()); }

void EffectEntity::OnShow(const Ref<Object>& userData) {
    EntityBase::OnShow(userData);
    // With a record of another kind, OnUpdate must not ask for the life time, as Data would fail
    // in every frame. Such an effect stays until something else hides it.
    m_hasLifeTime = !userData.As<EffectEntityData>().IsNull();
    if (!m_hasLifeTime) Log::Error("Effect Data is invalid");
}

void EffectEntity::OnUpdate(float elapseSeconds, float) {
    m_elapsedTime += elapseSeconds;
    if (m_hasLifeTime && m_elapsedTime >= Data<EffectEntityData>().LifeTime) Hide();
}

void FlyEntity::OnShow(const Ref<Object>& userData) {
    EntityBase::OnShow(userData);
    const FlyEntityData& data = Data<FlyEntityData>();
    // The start is where the base has just put the object, that is the record's Position;
    // _originPos is not read here.
    const Vector3 start = GetTransform().Position(), way = data._targetPos - start;
    // The cross product is square to both the way and the forward axis, so the path bends to one
    // side or the other, at even odds. Normalizing keeps the bend at kArcWidth for any distance.
    // With forward as +z, a way of (4, 0, 0) gives an aside of (0, -1, 0) or (0, 1, 0), and a
    // middle point of start + (2, -2, 0) or start + (2, 2, 0).
    const Vector3 aside = Normalized(glm::cross(way, Random::Range(0.f, 1.f) > 0.5f ? kForward : -kForward));

    m_flight = engine::TweenPath(GetTransform(), {start, start + kArcWidth * aside + way / 2.f, data._targetPos},
                                 data._flyTime)
                   .SetDelay(engine::Time::Delta());
    // Timed apart from the movement, so that it still calls back when this show has ended early. The callback is
    // read from the record when the flight ends, as a script may set it after the show.
    engine::DelayedCall(data._flyTime, [self = Ref(this), id = Id(), record = userData.As<FlyEntityData>()] {
        Guarded([&] { record->FlyFinishCallBack.CallIfSet(); });
        // By now the instance may be gone, hidden or showing something else under a new id; just
        // the show that started this timer may be ended by it.
        if (self && self->IsShown() && self->Id() == id) self->Hide();
    }).SetDelay(engine::Time::Delta());
}

void FlyEntity::OnHide(bool isShutdown, const Ref<Object>& userData) {
    // A flight left running would go on moving the transform after the hide, and into the next
    // show.
    if (const Ref<engine::Tween> flight = std::move(m_flight)) flight->Kill();
    EntityBase::OnHide(isShutdown, userData);
}

void CommonTrailEntityLogic::OnShow(const Ref<Object>& userData) {
    EntityBase::OnShow(userData);
    // Read after the base has placed the object; before that it would be the end of the previous
    // flight.
    m_startPos = GetTransform().Position();
}

// Adds the frame's time on every call, also after the flight, so callers compare m_elapsedTime
// with the life time without adding to it again. The target is asked for in each frame of the
// flight, which lets it move, while the start stays fixed.
bool CommonTrailEntityLogic::Fly(float elapseSeconds, float flyTime, auto&& target) {
    m_elapsedTime += elapseSeconds;
    // A flight of no time goes nowhere; in a frame of no time 0 / 0 would put the trail at no point at all.
    if (flyTime <= 0 || m_elapsedTime > flyTime) return false;
    // With a fly time of 2, a start at x = 0 and a target at x = 10, the trail is at x = 2.5 after
    // 0.5 seconds.
    GetTransform().SetPosition(Lerp(m_startPos, target(), m_elapsedTime / flyTime));
    return true;
}

void CommonTrailEntityLogic::OnUpdate(float elapseSeconds, float) {
    const EffectTrailEntityData& data = Data<EffectTrailEntityData>();
    if (Fly(elapseSeconds, data.FlyTime, [&] { return data.TargetPos; })) return;
    // The life time includes the flight and is not looked at before its end: with a fly time of 2
    // and a life time of 1, the trail hides in the first frame past 2.
    if (m_elapsedTime >= data.LifeTime) Hide();
}

void TrailEntityLogic::OnInit(const Ref<Object>& userData) {
    EntityBase::OnInit(userData);
    // Both fields may already be set from outside, as they are registered below; just an empty one
    // is looked up by name.
    if (!Trail) Trail = GetTransform().Find("Trails")->GetSceneObject();
    if (!Over) Over = GetTransform().Find("over")->GetSceneObject();
}

void TrailEntityLogic::OnShow(const Ref<Object>& userData) {
    Reset(true);
    CommonTrailEntityLogic::OnShow(userData);
}

void TrailEntityLogic::OnUpdate(float elapseSeconds, float) {
    const EffectTrailEntityData& data = Data<EffectTrailEntityData>();
    if (Fly(elapseSeconds, data.FlyTime, [&] { return data.TargetPos; })) return;
    // The trail stays active beside it, which is why Reset(false) is not used here.
    Over->SetActive(true);
    if (m_elapsedTime < data.LifeTime) return;
    Reset(true);
    Hide();
}

void TrailEntityLogic::Reset(bool isReset) {
    Trail->SetActive(isReset);
    Over->SetActive(!isReset);
}

void TimingCollectTrailEntityLogic::OnInit(const Ref<Object>& userData) {
    EntityBase::OnInit(userData);
    effectFly = GetTransform().Find("Trails");
    effectIdle = GetTransform().Find("over");
}

void TimingCollectTrailEntityLogic::OnShow(const Ref<Object>& userData) {
    // Cleared for each show, or a reused instance would skip its callbacks.
    isHasDoFlyOverCallBack = isHasDoLifeOverCallBack = false;
    CommonTrailEntityLogic::OnShow(userData);
    effectFly->GetSceneObject().SetActive(true);
    effectIdle->GetSceneObject().SetActive(false);
}

// Either callback may hide this entity and show the instance again. Each flag is set before its callback, so that a
// new show keeps its own, and a callback that fails is not called again in every frame.
void TimingCollectTrailEntityLogic::OnUpdate(float elapseSeconds, float) {
    // Holds its own reference, since a callback may hide the entity or show it with another record
    // while this one is still being read.
    const Ref<EffectTimingCollectionEntityData> data = Data<EffectTimingCollectionEntityData>();
    if (Fly(elapseSeconds, data->FlyTime, data->getPos)) return;

    if (!std::exchange(isHasDoFlyOverCallBack, true)) {
        const int id = Id();
        data->FlyDoneCallBack.CallIfSet();
        // The children now belong to another show, or to none, and must be left alone.
        if (!IsShown() || Id() != id) return;
        effectFly->GetSceneObject().SetActive(false);
        effectIdle->GetSceneObject().SetActive(true);
    }
    if (m_elapsedTime < data->LifeTime) return;
    // Comes before the callback, so that it cannot hide a show which that callback starts.
    Hide();
    if (!std::exchange(isHasDoLifeOverCallBack, true)) data->LifeDoneCallBack.CallIfSet();
}

void TimingCollectTrailEntityLogic::DropReferences() {
    EntityBase::DropReferences();
    effectFly = effectIdle = nullptr;
}

void BottleEntityLogic::OnShow(const Ref<Object>& userData) {
    EntityBase::OnShow(userData);
    // Looked up at the first show and kept for later ones, until DropReferences clears it.
    if (!animtor) animtor = GetComponent<engine::Animator>();
}

// Needs a bottle that has been shown, as both the animator and the record come from OnShow. The
// new life time is written into the record, where OnUpdate reads it.
void BottleEntityLogic::CloseAnim() {
    animtor->Play("perfume close");
    Data<EffectBottleEntityData>().LifeTime = kClosedBottleLifeTime;
}

void BottleEntityLogic::OnUpdate(float elapseSeconds, float) {
    const EffectBottleEntityData& data = Data<EffectBottleEntityData>();
    // Copied in every frame, so the bottle follows a moving parent; without one it stays at the
    // record's Position.
    if (data.Parent) GetTransform().SetPosition(data.Parent->Position());
    if ((m_elapsedTime += elapseSeconds) >= data.LifeTime) Hide();
}

void BottleEntityLogic::DropReferences() {
    EntityBase::DropReferences();
    animtor = nullptr;
}

// Registers the logics by name, each base ahead of the classes that derive from it. Constructors
// are given for EffectEntity and FlyEntity alone.
void DescribeEffectEntities(TypeRegistry& types) {
    types.Class<EntityBase, framework::EntityLogic>("EntityBase")
        .Property("CachedAnimation", &EntityBase::CachedAnimation);
    types.Class<EffectEntity, EntityBase>("EffectEntity").Constructor<>();
    types.Class<FlyEntity, EntityBase>("FlyEntity").Constructor<>();
    types.NativeClass<CommonTrailEntityLogic, EntityBase>("CommonTrailEntityLogic");
    types.NativeClass<TrailEntityLogic, CommonTrailEntityLogic>("TrailEntityLogic")
        .Field("Trail", &TrailEntityLogic::Trail)
        .Field("Over", &TrailEntityLogic::Over);
    types.NativeClass<TimingCollectTrailEntityLogic, CommonTrailEntityLogic>("TimingCollectTrailEntityLogic");
    types.NativeClass<BottleEntityLogic, EntityBase>("BottleEntityLogic");
}

}  // namespace brannock::progress
