/*
 * Registers the fly mode, the base record, the timed effect record and the flying item's record,
 * so that scripts can build and read them by name. The trail, timing, bottle and lock-on records
 * are not registered here. The strings are the names scripts use, so renaming a C++ member leaves
 * them valid, while changing a string breaks its callers.
 */
#include "progress/level/effects/entity_data.h"

#include "base/reflection/type_registry.h"

namespace brannock::progress {

void DescribeEntityData(TypeRegistry& types) {
    using enum FlyEntityMode;
    types.Enum<FlyEntityMode>(
        "FlyEntityMode",
        {{"InnerLevelCollect", InnerLevelCollect}, {"FlyToTopBar", FlyToTopBar}, {"InnerLevelProp", InnerLevelProp}});
    // Each ReadOnly applies to the property just before it: the two ids are fixed at construction,
    // while place, rotation and scale can be set afterwards.
    types.Class<EntityData>("EntityData")
        .Constructor<int, int>({"entityID", "entityTypeID"})
        .Property("EntityID", &EntityData::EntityID)
        .ReadOnly()
        .Property("EntityTypeID", &EntityData::EntityTypeID)
        .ReadOnly()
        .Property("Position", &EntityData::Position)
        .Property("Rotation", &EntityData::Rotation)
        .Property("Scale", &EntityData::Scale);
    types.Class<EffectEntityData, EntityData>("EffectEntityData")
        .Constructor<int, int>({"entityID", "entityTypeID"})
        .Property("LifeTime", &EffectEntityData::LifeTime);
    // Three members are registered under two names each, so a write to FlyTime is also seen
    // through _flyTime. The constructor does not fill Position from originPos, and the flight
    // starts from Position, so whoever builds a record must set that too.
    types.Class<FlyEntityData, EntityData>("FlyEntityData")
        .Constructor<int, int, float, Vector3, Vector3, FlyEntityMode, Action>(
            {"entityID", "entityTypeID", "flyTime", "originPos", "targetPos", "flyEntityMode", "finishCall"})
        .Method("SetEffectEnable", &FlyEntityData::SetEffectEnable, {"enable"})
        .Property("FlyTime", &FlyEntityData::_flyTime)
        .Property("OriginPos", &FlyEntityData::_originPos)
        .Property("TargetPos", &FlyEntityData::_targetPos)
        .Property("LifeTime", &FlyEntityData::m_effectLifeTime)
        .Property("_flyTime", &FlyEntityData::_flyTime)
        .Property("_originPos", &FlyEntityData::_originPos)
        .Property("_targetPos", &FlyEntityData::_targetPos)
        .Property("FlyMode", &FlyEntityData::FlyMode)
        .Property("FlyFinishCallBack", &FlyEntityData::FlyFinishCallBack)
        .Property("IncreValue", &FlyEntityData::IncreValue)
        .Property("IsLast", &FlyEntityData::IsLast)
        .Property("Id", &FlyEntityData::Id)
        .Property("EndValue", &FlyEntityData::EndValue)
        .Property("DeltaNum", &FlyEntityData::DeltaNum)
        .Property("m_EffectObj", &FlyEntityData::m_EffectObj)
        .Property("IsCustomModel", &FlyEntityData::IsCustomModel)
        .Property("IsFrom", &FlyEntityData::IsFrom);
}

}  // namespace brannock::progress
