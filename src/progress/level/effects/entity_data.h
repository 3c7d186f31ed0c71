// The records that effect entities are handed when they are shown.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::progress {

struct EntityData : Object {
    EntityData(int entityID = 0, int entityTypeID = 0) : EntityID(entityID), EntityTypeID(entityTypeID) {}

    // The fields behind these properties: `m_entityID`, `m_entityTypeID`, `m_entityPosition`, `m_entityRotation`,
    // `m_entityScale`.
    int EntityID, EntityTypeID;
    Vector3 Position;
    Quaternion Rotation;
    // Carried, but never applied.
    Vector3 Scale{1};
};

struct EffectEntityData : EntityData {
    using EntityData::EntityData;

    float LifeTime = 0;
};

struct EffectTrailEntityData : EffectEntityData {
    using EffectEntityData::EffectEntityData;
    EffectTrailEntityData(int entityID, int entityTypeID, float flyTime, Vector3 targetPos)
        : EffectEntityData(entityID, entityTypeID), FlyTime(flyTime), TargetPos(targetPos) {}

    // They stand for `_flyTime` and `_targetPos`, which no script reaches.
    float FlyTime = 0;
    Vector3 TargetPos;
};

// Gives the current target point.
using GetTargetPos = Delegate<Vector3()>;

struct EffectTimingCollectionEntityData : EffectEntityData {
    EffectTimingCollectionEntityData(int entityID = 0, int entityTypeID = 0, float flyTime = 0,
                                     Action flyDoneCallBack = {}, GetTargetPos getPos = {},
                                     Action lifeDoneCallBack = {})
        : EffectEntityData(entityID, entityTypeID),
          FlyTime(flyTime),
          getPos(std::move(getPos)),
          FlyDoneCallBack(std::move(flyDoneCallBack)),
          LifeDoneCallBack(std::move(lifeDoneCallBack)) {}

    // Where the target is now; it stands for the property of that name.
    Vector3 PosForTarget() const { return getPos(); }

    // These stand for `flyTime`, `flyDoneCallBack` and `lifeDoneCallBack`, which no script reaches.
    float FlyTime;
    GetTargetPos getPos;
    Action FlyDoneCallBack, LifeDoneCallBack;
};

struct EffectBottleEntityData : EffectEntityData {
    using EffectEntityData::EffectEntityData;
    EffectBottleEntityData(int entityID, int entityTypeID, std::vector<Vector3> targetPoints, float flyTime,
                           float intervalTime, Ref<engine::Transform> parent = nullptr)
        : EffectEntityData(entityID, entityTypeID),
          TargetPoints(std::move(targetPoints)),
          FlyTime(flyTime),
          IntervalTime(intervalTime),
          Parent(std::move(parent)) {}

    // They stand for `_targetPoints`, `_flyTime`, `_intervalTime` and `_parent`, which no script reaches.
    // Carried; the bottle does not read them.
    std::vector<Vector3> TargetPoints;
    float FlyTime = 0, IntervalTime = 0;
    // The bottle follows it.
    Ref<engine::Transform> Parent;
};

struct LockOnEntityData : EffectEntityData {
    LockOnEntityData(int entityID = 0, int entityTypeID = 0, Ref<engine::Transform> target = nullptr, Vector3 pos = {})
        : EffectEntityData(entityID, entityTypeID), Target(std::move(target)), Pos(pos) {}

    // Without one the missile stays where it is, whatever `Pos` says.
    Ref<engine::Transform> Target;
    Vector3 Pos;
    float delay = 0;
    Action callback;
};

enum class FlyEntityMode { InnerLevelCollect, FlyToTopBar, InnerLevelProp };

struct FlyEntityData : EntityData {
    FlyEntityData(int entityID, int entityTypeID, float flyTime, Vector3 originPos, Vector3 targetPos,
                  FlyEntityMode flyEntityMode, Action finishCall)
        : EntityData(entityID, entityTypeID),
          _flyTime(flyTime),
          _originPos(originPos),
          _targetPos(targetPos),
          FlyMode(flyEntityMode),
          FlyFinishCallBack(std::move(finishCall)) {}

    void SetEffectEnable(bool enable) const {
        if (m_EffectObj) m_EffectObj->SetActive(enable);
    }

    // The scripts see these under their own names and as `FlyTime`, `OriginPos` and `TargetPos`.
    float _flyTime;
    Vector3 _originPos, _targetPos;
    FlyEntityMode FlyMode;
    Action FlyFinishCallBack;
    // Only carried for the scripts.
    int IncreValue = 0;
    bool IsLast = false;
    int Id = 0, EndValue = 0, DeltaNum = 0;
    Ref<engine::SceneObject> m_EffectObj;
    bool IsCustomModel = false, IsFrom = false;
    // The scripts see it only as `LifeTime`.
    float m_effectLifeTime = 0;
};

void DescribeEntityData(TypeRegistry& types);

}  // namespace brannock::progress
