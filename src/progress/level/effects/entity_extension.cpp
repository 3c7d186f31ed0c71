#include "progress/level/effects/entity_extension.h"

#include <unordered_set>

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/scripting/script_events.h"
#include "core/utils/singleton.h"
#include "progress/level/effects/projectiles.h"
#include "progress/level/game_const.h"

namespace brannock::progress {
namespace {

using Client = core::BrannockGameClient;
using Text = const std::string&;
using Target = const Ref<engine::Transform>&;
using Callback = const Action&;

constexpr const char* kGroup = "LevelEffect";
// Far outside the board.
constexpr Vector3 startPos{-1000, 0, 0};
constexpr float kPrewarmLifeTime = 0.01f;
constexpr Vector3 kNoTurn{0, 0, 0}, kFullSize{1, 1, 1};

int SerialEntityID = 0;
std::unordered_set<int> preWarmSet;

int GenerateSerialEntityID() {
    if (SerialEntityID == INT32_MIN) {
        Log::Info("重置本地EntityID");
        SerialEntityID = 0;
    }
    return --SerialEntityID;
}

// Takes the show's id first.
template <class Record>
Ref<Record> MakeRecord(Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime) {
    const auto record = MakeRef<Record>(GenerateSerialEntityID(), 0);
    record->Position = position;
    record->Rotation = FromEuler(rotation);
    record->Scale = scale;
    record->LifeTime = lifeTime;
    return record;
}

template <class Logic>
int Show(Text path, const Ref<EntityData>& record, Text group = kGroup) {
    Client::Entity->ShowEntity(record->EntityID, TypeOf<Logic>(), path, group, record);
    return record->EntityID;
}

bool isRegister = false;

// Scripts count on hearing this again at every later show.
void RemovePreWarmEntity(int entityId) {
    preWarmSet.erase(entityId);
    if (preWarmSet.empty()) core::FireScriptEvent(core::HotFixBridgeEvents::ON_ENTITY_SUCCESS_FAILED_EVENT);
}

void OnShowEntitySuccessHandler(const Ref<Object>&, framework::GameEventArgs& report) {
    RemovePreWarmEntity(dynamic_cast<framework::ShowEntitySuccessEventArgs&>(report).EntityId);
}

void OnShowEntityFailureHandler(const Ref<Object>&, framework::GameEventArgs& report) {
    RemovePreWarmEntity(dynamic_cast<framework::ShowEntityFailureEventArgs&>(report).EntityId);
}

int PrewarmEffect(Text path, Text group) {
    if (!std::exchange(isRegister, true)) {
        Client::Event->Subscribe(framework::ShowEntitySuccessEventArgs::EventId(), &OnShowEntitySuccessHandler);
        Client::Event->Subscribe(framework::ShowEntityFailureEventArgs::EventId(), &OnShowEntityFailureHandler);
    }
    const auto record = MakeRecord<EffectEntityData>(startPos, kNoTurn, kFullSize, kPrewarmLifeTime);
    return *preWarmSet.insert(Show<EffectEntity>(path, record, group)).first;
}

int ShowEffect(Text path, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime) {
    return Show<EffectEntity>(path, MakeRecord<EffectEntityData>(position, rotation, scale, lifeTime));
}

// Without a target the missile keeps the coordinates; with one it takes the target's position at the call.
int ShowLockOn(Text path, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime, float delay, Target target,
               const std::optional<Vector3>& targetPos, Callback callback) {
    const auto record = MakeRecord<LockOnEntityData>(position, rotation, scale, lifeTime);
    record->Target = target;
    record->Pos = targetPos ? *targetPos : target->Position();
    record->delay = delay;
    record->callback = callback;
    return Show<LockonMissileEntityLogic>(path, record);
}

int ShowLockOnEffect(Text path, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime, float delay,
                     Target target, Vector3 targetPos, Callback callback) {
    return ShowLockOn(path, position, rotation, scale, lifeTime, delay, target, targetPos, callback);
}

int ShowTurnedLockOnEffect(Text path, float x, float y, float z, float angleZ, Target target, float lifeTime,
                           float delay, Callback callback) {
    return ShowLockOn(path, {x, y, z}, {0, 0, angleZ}, kFullSize, lifeTime, delay, target, std::nullopt, callback);
}

template <class Logic>
void ShowTrail(Text path, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime, Vector3 targetPos,
               float flyTime) {
    const auto record = MakeRecord<EffectTrailEntityData>(position, rotation, scale, lifeTime);
    record->TargetPos = targetPos;
    record->FlyTime = flyTime;
    Show<Logic>(path, record);
}

template <class Logic>
void ShowTrailByCoordinates(Text path, float sX, float sY, float sZ, float lifeTime, float tX, float tY, float tZ,
                            float flyTime) {
    ShowTrail<Logic>(path, {sX, sY, sZ}, kNoTurn, kFullSize, lifeTime, {tX, tY, tZ}, flyTime);
}

void ShowTimingCollectionTrailEffect(Text path, float sX, float sY, float sZ, const Delegate<Vector3()>& getTargetPos,
                                     float lifeTime, float flyTime, Callback onFlyDone, Callback onLifeDone) {
    const auto record = MakeRecord<EffectTimingCollectionEntityData>({sX, sY, sZ}, kNoTurn, kFullSize, lifeTime);
    record->getPos = getTargetPos;
    record->FlyTime = flyTime;
    record->FlyDoneCallBack = onFlyDone;
    record->LifeDoneCallBack = onLifeDone;
    Show<TimingCollectTrailEntityLogic>(path, record);
}

int ShowBottleEffect(Text path, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime) {
    const auto record = MakeRecord<EffectBottleEntityData>(position, rotation, scale, lifeTime);
    record->FlyTime = GameConst("GAME_BOTTLE_ATTACK_FLYTIME");
    record->IntervalTime = GameConst("GAME_BOTTLE_ATTACK_INTERVAL");
    return Show<BottleEntityLogic>(path, record);
}

void CloseBottle(int entityId) {
    if (const auto entity = Client::Entity->GetEntity(entityId)) return entity.As<BottleEntityLogic>()->CloseAnim();
    if (Client::Entity->IsLoadingEntity(entityId)) Client::Entity->HideEntity(entityId);
    Log::Warning("找不到魔方实体id {0}", entityId);
}

void FlyEntityCommon(Text path, Vector3 originPos, Vector3 targetPos, float flyTime, FlyEntityMode mode,
                     Callback onFinished, const Value& /*rotation*/, const Value& /*scale*/, float lifeTime) {
    const auto record =
        MakeRef<FlyEntityData>(GenerateSerialEntityID(), 0, flyTime, originPos, targetPos, mode, onFinished);
    record->Position = originPos;
    record->m_effectLifeTime = lifeTime;
    Show<FlyEntity>(path, record);
}

// Scripts still start it, but it releases nothing.
engine::Routine CollectUnused() { co_return; }

void HideEffect(Text group) {
    for (const int id : Client::Entity->GetEntityIds(group)) {
        Client::Entity->HideEntity(id);
    }
}

}  // namespace

void DescribeEntityExtension(TypeRegistry& types) {
    types.Facade("EntityExtension")
        .Static("PrewarmEffect", &PrewarmEffect, {"effectAssetPath", "groupName"}, {kGroup})
        .Static("PreWarmCount", [] { return static_cast<int>(preWarmSet.size()); })
        .Static("ReleaseAllUnused", [](Text group) { Client::Entity->ReleaseAllUnused(group); }, {"groupName"},
                {kGroup})
        .Static("ShowEffect", &ShowEffect, {"effectAssetPath", "position", "rotation", "scale", "lifeTime"})
        .Static("ShowEffect",
                [](Text path, float x, float y, float z, float lifeTime) {
                    return ShowEffect(path, {x, y, z}, kNoTurn, kFullSize, lifeTime);
                },
                {"effectAssetPath", "x", "y", "z", "lifeTime"})
        .Static("ShowEffect",
                [](Text path, float x, float y, float z, float angleX, float angleY, float angleZ, float lifeTime) {
                    return ShowEffect(path, {x, y, z}, {angleX, angleY, angleZ}, kFullSize, lifeTime);
                },
                {"effectAssetPath", "x", "y", "z", "angleX", "angleY", "angleZ", "lifeTime"})
        .Static("ShowLockOnEffect", &ShowLockOnEffect,
                {"effectAssetPath", "pos", "angle", "scale", "lifeTime", "delay", "target", "targetPos", "callback"})
        .Static("ShowLockOnEffect", &ShowTurnedLockOnEffect,
                {"effectAssetPath", "posX", "PosY", "PosZ", "angleZ", "target", "lifeTime", "delay", "callback"})
        .Static(
            "ShowLockOnEffect",
            [](Text path, float x, float y, float z, Target target, float lifeTime, float delay, Callback callback) {
                return ShowTurnedLockOnEffect(path, x, y, z, 0, target, lifeTime, delay, callback);
            },
            {"effectAssetPath", "posX", "PosY", "PosZ", "target", "lifeTime", "delay", "callback"})
        .Static("ShowLockOnEffect",
                [](Text path, float x, float y, float z, float tX, float tY, float tZ, float lifeTime, float delay,
                   Callback callback) {
                    return ShowLockOnEffect(path, {x, y, z}, kNoTurn, kFullSize, lifeTime, delay, nullptr, {tX, tY, tZ},
                                            callback);
                },
                {"effectAssetPath", "posX", "PosY", "PosZ", "targetPosX", "targetPosY", "targetPosZ", "lifeTime",
                 "delay", "callback"})
        .Static("ShowTrailEffect", &ShowTrail<TrailEntityLogic>,
                {"effectAssetPath", "position", "rotation", "scale", "lifeTime", "targetPos", "flyTime"})
        .Static("ShowTrailEffect", &ShowTrailByCoordinates<TrailEntityLogic>,
                {"effectAssetPath", "sX", "sY", "sZ", "lifeTime", "tX", "tY", "tZ", "flyTime"})
        .Static("ShowCommonTrailEffect", &ShowTrailByCoordinates<CommonTrailEntityLogic>,
                {"effectAssetPath", "sX", "sY", "sZ", "lifeTime", "tX", "tY", "tZ", "flyTime"})
        .Static("ShowCommonTrailEffect",
                [](Text path, Vector3 position, Vector3 targetPos, float lifeTime, float flyTime) {
                    ShowTrail<CommonTrailEntityLogic>(path, position, kNoTurn, kFullSize, lifeTime, targetPos, flyTime);
                },
                {"effectAssetPath", "position", "targetPos", "lifeTime", "flyTime"})
        .Static("ShowTimingCollectionTrailEffect", &ShowTimingCollectionTrailEffect,
                {"effectAssetPath", "sX", "sY", "sZ", "targetTrs", "lifeTime", "flyTime", "onFlyDoneCallBack",
                 "onLiftDoneCallBack"})
        .Static("ShowBottleEffect", &ShowBottleEffect, {"effectAssetPath", "position", "rotation", "scale", "lifeTime"})
        .Static("ShowBottleEffect",
                [](Text path, float x, float y, float z, float lifeTime) {
                    return ShowBottleEffect(path, {x, y, z}, kNoTurn, kFullSize, lifeTime);
                },
                {"effectAssetPath", "x", "y", "z", "lifeTime"})
        .Static("CloseBottle", &CloseBottle, {"entityId"})
        .Static("FlyEntityCommon", &FlyEntityCommon,
                {"assetPath", "originPos", "targetPos", "flyTime", "flyMode", "flyOverCall", "rotation", "scale",
                 "lifeTime"})
        .Static("HideEffect", &HideEffect, {"groupName"})
        .Static("HideEntity", [](int id) { Client::Entity->HideEntity(id); }, {"id"})
        .Static("GC", [] { core::RoutineManager::Instance().StartRoutine(CollectUnused()); });
}

}  // namespace brannock::progress
