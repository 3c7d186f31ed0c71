/*
 * Gives scripts one set of static calls for showing and hiding level effects. Each show call
 * builds a record with a fresh id, fills in what its logic needs and passes both to the entity
 * manager, which may still be loading the object when the call returns. The id is the handle for
 * hiding an entity or closing a bottle later. The id counter, the set of pending prewarms and the
 * flag for the event subscription are static and shared by all calls.
 */
#include "progress/level/effects/entity_extension.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "core/utils/singleton.h"
#include "progress/level/effects/projectiles.h"
#include "progress/level/game_const.h"

namespace brannock::progress {
namespace {

using Client = core::BrannockGameClient;
using Text = EntityExtension::Text;
using Target = EntityExtension::Target;
using Callback = EntityExtension::Callback;

// The group of every show that names none, and the default that scripts get for prewarming and
// releasing.
constexpr const char* kGroup = "LevelEffect";
// Short enough that a prewarmed effect hides itself almost at once: at 60 frames a second, one
// update of about 0.017 already passes it.
constexpr float kPrewarmLifeTime = 0.01f;
constexpr Vector3 kNoTurn{0, 0, 0}, kFullSize{1, 1, 1};

// Logic must be one that reads the kind of record given, because the record travels as a plain
// EntityData and is cast back when the entity is shown. The returned id is the record's own and
// does not tell whether loading succeeded.
template <class Logic>
int Show(Text path, const Ref<EntityData>& record, Text group = kGroup) {
    Client::Entity->ShowEntity(record->EntityID, TypeOf<Logic>(), path, group, record);
    return record->EntityID;
}

// Scripts still start it, but it releases nothing.
engine::Routine CollectUnused() { co_return; }

// Picks one overload of a member.
template <class F>
constexpr F* Form(F* member) {
    // The signature given as F leaves a single match; the bare name of an overloaded member would
    // be ambiguous as an argument to Static.
    return member;
}

}  // namespace

// Ids count downward, so -5 is followed by -6. Each call uses one up, whether or not the entity is
// shown in the end.
int EntityExtension::GenerateSerialEntityID() {
    // One more decrement from here would overflow a signed int, so counting starts over and the
    // next id is -1.
    if (SerialEntityID == INT32_MIN) {
        Log::Info("重置本地EntityID");
        SerialEntityID = 0;
    }
    return --SerialEntityID;
}

// Makes the part that the timed records share; the caller adds the fields of its own kind before
// showing it. Record needs a LifeTime and a constructor from two ints, which FlyEntityData has
// not, so FlyEntityCommon builds its own. The rotation comes in as Euler angles and is stored as a
// quaternion.
template <class Record>
Ref<Record> EntityExtension::MakeRecord(Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime) {
    const auto record = MakeRef<Record>(GenerateSerialEntityID(), 0);
    record->Position = position;
    record->Rotation = FromEuler(rotation);
    record->Scale = scale;
    record->LifeTime = lifeTime;
    return record;
}

// Scripts count on hearing this again at every later show.
void EntityExtension::RemovePreWarmEntity(int entityId) {
    // The id may belong to an effect that was never prewarmed. Erasing it then changes nothing,
    // and the event still fires if the set is empty.
    preWarmSet.erase(entityId);
    if (preWarmSet.empty()) core::FireScriptEvent(core::HotFixBridgeEvents::ON_ENTITY_SUCCESS_FAILED_EVENT);
}

void EntityExtension::OnShowEntitySuccessHandler(const Ref<Object>&, framework::GameEventArgs& e) {
    // The cast is to a reference, so arguments of another kind throw instead of giving null.
    RemovePreWarmEntity(dynamic_cast<framework::ShowEntitySuccessEventArgs&>(e).EntityId);
}

// A failed load also counts as finished; otherwise one missing asset would keep PreWarmCount above
// zero and hold back the event.
void EntityExtension::OnShowEntityFailureHandler(const Ref<Object>&, framework::GameEventArgs& e) {
    RemovePreWarmEntity(dynamic_cast<framework::ShowEntityFailureEventArgs&>(e).EntityId);
}

// Loads an effect ahead of its use by really showing it for a moment. Its id stays in preWarmSet
// until the success or failure event for it arrives.
int EntityExtension::PrewarmEffect(Text effectAssetPath, Text groupName) {
    // The handlers are subscribed once, at the first prewarm, and ahead of the show whose result
    // they wait for. Subscribing on each call would run them several times for one event.
    if (!std::exchange(isRegister, true)) {
        Client::Event->Subscribe(framework::ShowEntitySuccessEventArgs::EventId(), &OnShowEntitySuccessHandler);
        Client::Event->Subscribe(framework::ShowEntityFailureEventArgs::EventId(), &OnShowEntityFailureHandler);
    }
    const auto record = MakeRecord<EffectEntityData>(startPos, kNoTurn, kFullSize, kPrewarmLifeTime);
    // The insert gives back an iterator to the stored id, which is also the result of the call.
    return *preWarmSet.insert(Show<EffectEntity>(effectAssetPath, record, groupName)).first;
}

// Counts prewarms whose show has neither succeeded nor failed yet; it does not wait for them to
// hide.
int EntityExtension::PreWarmCount() { return static_cast<int>(preWarmSet.size()); }

void EntityExtension::ReleaseAllUnused(Text groupName) { Client::Entity->ReleaseAllUnused(groupName); }

// The effect hides itself once lifeTime has passed since it was shown; the id allows hiding it
// sooner.
int EntityExtension::ShowEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale,
                                float lifeTime) {
    return Show<EffectEntity>(effectAssetPath, MakeRecord<EffectEntityData>(position, rotation, scale, lifeTime));
}

int EntityExtension::ShowEffect(Text effectAssetPath, float x, float y, float z, float lifeTime) {
    return ShowEffect(effectAssetPath, {x, y, z}, kNoTurn, kFullSize, lifeTime);
}

// The three angles are Euler angles about the axes, in the same form as the rotation vector of the
// form above.
int EntityExtension::ShowEffect(Text effectAssetPath, float x, float y, float z, float angleX, float angleY,
                                float angleZ, float lifeTime) {
    return ShowEffect(effectAssetPath, {x, y, z}, {angleX, angleY, angleZ}, kFullSize, lifeTime);
}

// Goes by group and not by kind: trails, missiles, bottles and flying items are all shown in
// kGroup, so hiding that group ends them together with the plain effects.
void EntityExtension::HideEffect(Text groupName) {
    for (const int id : Client::Entity->GetEntityIds(groupName)) {
        Client::Entity->HideEntity(id);
    }
}

// Given coordinates are kept; otherwise the target's position at the call. A missile with no target (none given, or
// one already destroyed) stays where it is until its life time ends.
int EntityExtension::ShowLockOn(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime,
                                float delay, Target target, const std::optional<Vector3>& targetPos,
                                Callback callback) {
    const auto record = MakeRecord<LockOnEntityData>(position, rotation, scale, lifeTime);
    record->Target = target;
    // Coordinates win over the target: with a target at (3, 0, 0) and coordinates (1, 1, 0), Pos
    // becomes (1, 1, 0), while Target still holds the transform.
    if (targetPos) {
        record->Pos = *targetPos;
    } else if (target) {
        // A single reading; later moves of the target do not change Pos.
        record->Pos = target->Position();
    }
    record->delay = delay;
    record->callback = callback;
    return Show<LockonMissileEntityLogic>(effectAssetPath, record);
}

// Passes coordinates and no target, which is the case where the missile stays at its start.
int EntityExtension::ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, float targetPosX,
                                      float targetPosY, float targetPosZ, float lifeTime, float delay,
                                      Callback callback) {
    return ShowLockOn(effectAssetPath, {posX, PosY, PosZ}, kNoTurn, kFullSize, lifeTime, delay, nullptr,
                      Vector3{targetPosX, targetPosY, targetPosZ}, callback);
}

int EntityExtension::ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, Target target,
                                      float lifeTime, float delay, Callback callback) {
    // The 0 is the angle about z, and as an extra argument it also selects the next overload;
    // without it this function would call itself.
    return ShowLockOnEffect(effectAssetPath, posX, PosY, PosZ, 0, target, lifeTime, delay, callback);
}

int EntityExtension::ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, float angleZ,
                                      Target target, float lifeTime, float delay, Callback callback) {
    // No coordinates are given, so Pos is taken from the target, or stays at its default when
    // there is none.
    return ShowLockOn(effectAssetPath, {posX, PosY, PosZ}, {0, 0, angleZ}, kFullSize, lifeTime, delay, target,
                      std::nullopt, callback);
}

int EntityExtension::ShowLockOnEffect(Text effectAssetPath, Vector3 pos, Vector3 angle, Vector3 scale, float lifeTime,
                                      float delay, Target target, Vector3 targetPos, Callback callback) {
    // The coordinates always count as given here, even (0, 0, 0), so Pos does not come from the
    // target.
    return ShowLockOn(effectAssetPath, pos, angle, scale, lifeTime, delay, target, targetPos, callback);
}

// Serves both trail logics, as they read the same record. The id is dropped, so callers cannot end
// a single trail; it goes when its life time is over or when its group is hidden. The life time
// counts from the show: with a flyTime of 1 and a lifeTime of 1.5, about half a second is left
// after the flight.
template <class Logic>
void EntityExtension::ShowTrail(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime,
                                Vector3 targetPos, float flyTime) {
    const auto record = MakeRecord<EffectTrailEntityData>(position, rotation, scale, lifeTime);
    record->TargetPos = targetPos;
    record->FlyTime = flyTime;
    Show<Logic>(effectAssetPath, record);
}

// The asset needs children named "Trails" and "over", unless the logic's two fields are already
// set; the second appears when the flight ends.
void EntityExtension::ShowTrailEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale,
                                      float lifeTime, Vector3 targetPos, float flyTime) {
    ShowTrail<TrailEntityLogic>(effectAssetPath, position, rotation, scale, lifeTime, targetPos, flyTime);
}

void EntityExtension::ShowTrailEffect(Text effectAssetPath, float sX, float sY, float sZ, float lifeTime, float tX,
                                      float tY, float tZ, float flyTime) {
    ShowTrail<TrailEntityLogic>(effectAssetPath, {sX, sY, sZ}, kNoTurn, kFullSize, lifeTime, {tX, tY, tZ}, flyTime);
}

// Works with an asset that has no special children, as this logic just moves the object. Mind the
// order: the target comes before the life time here, but after it in the form with single
// coordinates.
void EntityExtension::ShowCommonTrailEffect(Text effectAssetPath, Vector3 position, Vector3 targetPos, float lifeTime,
                                            float flyTime) {
    ShowTrail<CommonTrailEntityLogic>(effectAssetPath, position, kNoTurn, kFullSize, lifeTime, targetPos, flyTime);
}

void EntityExtension::ShowCommonTrailEffect(Text effectAssetPath, float sX, float sY, float sZ, float lifeTime,
                                            float tX, float tY, float tZ, float flyTime) {
    ShowTrail<CommonTrailEntityLogic>(effectAssetPath, {sX, sY, sZ}, kNoTurn, kFullSize, lifeTime, {tX, tY, tZ},
                                      flyTime);
}

// The target is a function, asked again in each frame of the flight, so the effect can chase
// something that moves. With a flyTime of 1 and a lifeTime of 3, onFlyDoneCallBack runs in the
// first frame past 1 and onLiftDoneCallBack in the first frame at or past 3. With a flyTime of 0
// the target is never asked for, and the first callback comes in the first update.
void EntityExtension::ShowTimingCollectionTrailEffect(Text effectAssetPath, float sX, float sY, float sZ,
                                                      const Delegate<Vector3()>& targetTrs, float lifeTime,
                                                      float flyTime, Callback onFlyDoneCallBack,
                                                      Callback onLiftDoneCallBack) {
    const auto record = MakeRecord<EffectTimingCollectionEntityData>({sX, sY, sZ}, kNoTurn, kFullSize, lifeTime);
    record->getPos = targetTrs;
    record->FlyTime = flyTime;
    record->FlyDoneCallBack = onFlyDoneCallBack;
    record->LifeDoneCallBack = onLiftDoneCallBack;
    Show<TimingCollectTrailEntityLogic>(effectAssetPath, record);
}

// Both constants are read at each call. Parent is left empty, so the bottle stays at the given
// position.
int EntityExtension::ShowBottleEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale,
                                      float lifeTime) {
    const auto record = MakeRecord<EffectBottleEntityData>(position, rotation, scale, lifeTime);
    record->FlyTime = GameConst("GAME_BOTTLE_ATTACK_FLYTIME");
    record->IntervalTime = GameConst("GAME_BOTTLE_ATTACK_INTERVAL");
    return Show<BottleEntityLogic>(effectAssetPath, record);
}

int EntityExtension::ShowBottleEffect(Text effectAssetPath, float x, float y, float z, float lifeTime) {
    return ShowBottleEffect(effectAssetPath, {x, y, z}, kNoTurn, kFullSize, lifeTime);
}

// The id must be that of a bottle, since the entity found is cast to the bottle's logic.
void EntityExtension::CloseBottle(int entityId) {
    if (const auto entity = Client::Entity->GetEntity(entityId)) return entity.As<BottleEntityLogic>()->CloseAnim();
    // A bottle that is still loading has no logic yet to play the closing animation, so its show
    // is called off instead.
    if (Client::Entity->IsLoadingEntity(entityId)) Client::Entity->HideEntity(entityId);
    Log::Warning("找不到魔方实体id {0}", entityId);
}

void EntityExtension::HideEntity(int id) { Client::Entity->HideEntity(id); }

// The rotation and scale are accepted but not used. The item hides when flyTime is over; lifeTime
// is stored for scripts to read and ends nothing.
void EntityExtension::FlyEntityCommon(Text assetPath, Vector3 originPos, Vector3 targetPos, float flyTime,
                                      FlyEntityMode flyMode, Callback flyOverCall, const Value& /*rotation*/,
                                      const Value& /*scale*/, float lifeTime) {
    const auto record =
        MakeRef<FlyEntityData>(GenerateSerialEntityID(), 0, flyTime, originPos, targetPos, flyMode, flyOverCall);
    // The flight begins at Position, so without this line the item would not start from originPos.
    record->Position = originPos;
    record->m_effectLifeTime = lifeTime;
    Show<progress::FlyEntity>(assetPath, record);
}

void EntityExtension::GC() { core::RoutineManager::Instance().StartRoutine(CollectUnused()); }

// Lists the calls under the names scripts use, with their parameter names; overloads share one
// name and differ in their signatures. Each signature in a Form must match the declared function
// exactly, or it does not compile. A trailing {kGroup} is the default for groupName, which
// HideEffect does not have, so its callers must name the group.
void DescribeEntityExtension(TypeRegistry& types) {
    using E = EntityExtension;
    types.Facade("EntityExtension")
        .Static("PrewarmEffect", &E::PrewarmEffect, {"effectAssetPath", "groupName"}, {kGroup})
        .Static("PreWarmCount", &E::PreWarmCount)
        .Static("ReleaseAllUnused", &E::ReleaseAllUnused, {"groupName"}, {kGroup})
        .Static("ShowEffect", Form<int(Text, Vector3, Vector3, Vector3, float)>(&E::ShowEffect),
                {"effectAssetPath", "position", "rotation", "scale", "lifeTime"})
        .Static("ShowEffect", Form<int(Text, float, float, float, float)>(&E::ShowEffect),
                {"effectAssetPath", "x", "y", "z", "lifeTime"})
        .Static("ShowEffect", Form<int(Text, float, float, float, float, float, float, float)>(&E::ShowEffect),
                {"effectAssetPath", "x", "y", "z", "angleX", "angleY", "angleZ", "lifeTime"})
        .Static(
            "ShowLockOnEffect",
            Form<int(Text, Vector3, Vector3, Vector3, float, float, Target, Vector3, Callback)>(&E::ShowLockOnEffect),
            {"effectAssetPath", "pos", "angle", "scale", "lifeTime", "delay", "target", "targetPos", "callback"})
        .Static("ShowLockOnEffect",
                Form<int(Text, float, float, float, float, Target, float, float, Callback)>(&E::ShowLockOnEffect),
                {"effectAssetPath", "posX", "PosY", "PosZ", "angleZ", "target", "lifeTime", "delay", "callback"})
        .Static("ShowLockOnEffect",
                Form<int(Text, float, float, float, Target, float, float, Callback)>(&E::ShowLockOnEffect),
                {"effectAssetPath", "posX", "PosY", "PosZ", "target", "lifeTime", "delay", "callback"})
        .Static("ShowLockOnEffect",
                Form<int(Text, float, float, float, float, float, float, float, float, Callback)>(&E::ShowLockOnEffect),
                {"effectAssetPath", "posX", "PosY", "PosZ", "targetPosX", "targetPosY", "targetPosZ", "lifeTime",
                 "delay", "callback"})
        .Static("ShowTrailEffect",
                Form<void(Text, Vector3, Vector3, Vector3, float, Vector3, float)>(&E::ShowTrailEffect),
                {"effectAssetPath", "position", "rotation", "scale", "lifeTime", "targetPos", "flyTime"})
        .Static("ShowTrailEffect",
                Form<void(Text, float, float, float, float, float, float, float, float)>(&E::ShowTrailEffect),
                {"effectAssetPath", "sX", "sY", "sZ", "lifeTime", "tX", "tY", "tZ", "flyTime"})
        .Static("ShowCommonTrailEffect",
                Form<void(Text, float, float, float, float, float, float, float, float)>(&E::ShowCommonTrailEffect),
                {"effectAssetPath", "sX", "sY", "sZ", "lifeTime", "tX", "tY", "tZ", "flyTime"})
        .Static("ShowCommonTrailEffect", Form<void(Text, Vector3, Vector3, float, float)>(&E::ShowCommonTrailEffect),
                {"effectAssetPath", "position", "targetPos", "lifeTime", "flyTime"})
        .Static("ShowTimingCollectionTrailEffect", &E::ShowTimingCollectionTrailEffect,
                {"effectAssetPath", "sX", "sY", "sZ", "targetTrs", "lifeTime", "flyTime", "onFlyDoneCallBack",
                 "onLiftDoneCallBack"})
        .Static("ShowBottleEffect", Form<int(Text, Vector3, Vector3, Vector3, float)>(&E::ShowBottleEffect),
                {"effectAssetPath", "position", "rotation", "scale", "lifeTime"})
        .Static("ShowBottleEffect", Form<int(Text, float, float, float, float)>(&E::ShowBottleEffect),
                {"effectAssetPath", "x", "y", "z", "lifeTime"})
        .Static("CloseBottle", &E::CloseBottle, {"entityId"})
        .Static("FlyEntityCommon", &E::FlyEntityCommon,
                {"assetPath", "originPos", "targetPos", "flyTime", "flyMode", "flyOverCall", "rotation", "scale",
                 "lifeTime"})
        .Static("HideEffect", &E::HideEffect, {"groupName"})
        .Static("HideEntity", &E::HideEntity, {"id"})
        .Static("GC", &E::GC);
}

}  // namespace brannock::progress
