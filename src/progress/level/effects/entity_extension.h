// `EntityExtension`, through which scripts start and stop the levels' effects and flights.
#pragma once

#include <unordered_set>

#include "base/object.h"
#include "base/reflection/value.h"
#include "engine/animation/curve.h"
#include "engine/scene/transform.h"
#include "progress/level/effects/entity_data.h"

namespace brannock::framework {
// Declaring the class is enough here because the header names it just by reference; a source file
// that reads an event's fields needs the full definition.
class GameEventArgs;
}

namespace brannock::progress {

// Every member is static: the facade keeps no list of the entities it starts, the scripts hold the ids.
class EntityExtension {
public:
    using Text = const std::string&;
    using Target = const Ref<engine::Transform>&;
    using Callback = const Action&;

    static int PrewarmEffect(Text effectAssetPath, Text groupName);
    static int PreWarmCount();
    static void ReleaseAllUnused(Text groupName);

    // This overload and the next both take five arguments, so the type of the second, a Vector3 or
    // a float, picks between them. The caller must keep the returned id, since there is no list
    // here to find it in again.
    static int ShowEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime);
    static int ShowEffect(Text effectAssetPath, float x, float y, float z, float lifeTime);
    static int ShowEffect(Text effectAssetPath, float x, float y, float z, float angleX, float angleY, float angleZ,
                          float lifeTime);
    // Works on a group name, where HideEntity takes the id of one entity.
    static void HideEffect(Text groupName);

    static int ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, float targetPosX,
                                float targetPosY, float targetPosZ, float lifeTime, float delay, Callback callback);
    static int ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, Target target, float lifeTime,
                                float delay, Callback callback);
    // Has nine arguments, as the overload after it does; the second, a float here and a Vector3
    // there, decides. Leaving out angleZ still compiles, because the call then matches the
    // eight-argument form above.
    static int ShowLockOnEffect(Text effectAssetPath, float posX, float PosY, float PosZ, float angleZ, Target target,
                                float lifeTime, float delay, Callback callback);
    static int ShowLockOnEffect(Text effectAssetPath, Vector3 pos, Vector3 angle, Vector3 scale, float lifeTime,
                                float delay, Target target, Vector3 targetPos, Callback callback);

    // Hands back no id, unlike ShowEffect, so a script gets nothing from this call that it could
    // pass to HideEntity.
    static void ShowTrailEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime,
                                Vector3 targetPos, float flyTime);
    static void ShowTrailEffect(Text effectAssetPath, float sX, float sY, float sZ, float lifeTime, float tX, float tY,
                                float tZ, float flyTime);
    static void ShowCommonTrailEffect(Text effectAssetPath, Vector3 position, Vector3 targetPos, float lifeTime,
                                      float flyTime);
    // The life time stands between the two points here, but after both in the Vector3 form. With
    // all floats a wrong order still compiles: 0, 0, 0, 2, 5, 0, 0, 1 means from the origin to (5,
    // 0, 0), living 2 and flying 1.
    static void ShowCommonTrailEffect(Text effectAssetPath, float sX, float sY, float sZ, float lifeTime, float tX,
                                      float tY, float tZ, float flyTime);
    // The destination is a function rather than a point, so it can be read later than the call;
    // the other trails take a position fixed when the call is made.
    static void ShowTimingCollectionTrailEffect(Text effectAssetPath, float sX, float sY, float sZ,
                                                const Delegate<Vector3()>& targetTrs, float lifeTime, float flyTime,
                                                Callback onFlyDoneCallBack, Callback onLiftDoneCallBack);

    static int ShowBottleEffect(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale,
                                float lifeTime);
    static int ShowBottleEffect(Text effectAssetPath, float x, float y, float z, float lifeTime);
    // Needs the id that ShowBottleEffect returned.
    static void CloseBottle(int entityId);

    static void HideEntity(int id);

    // Rotation and scale are accepted and not used.
    static void FlyEntityCommon(Text assetPath, Vector3 originPos, Vector3 targetPos, float flyTime,
                                FlyEntityMode flyMode, Callback flyOverCall, const Value& rotation, const Value& scale,
                                float lifeTime);

    // Flights of transforms that the scripts already own; no entity is created.
    static void FlyEntity(engine::Transform& trans, float targetX, float targetY, float targetZ, float speed,
                          float delay, int xID, int yID, int scaleID, Callback callback);
    // Takes the curves themselves where the overload above takes three ids, and has no destination
    // parameter.
    static void FlyEntity(engine::Transform& trans, float speed, float delay, const engine::AnimationCurve& curveX,
                          const engine::AnimationCurve& curveY, const engine::AnimationCurve& curveScale,
                          Callback flyOverCall);
    // The parameter list is the same as that of the first FlyEntity, so the compiler does not
    // notice when one is called for the other.
    static void FlyUICurve(engine::Transform& trans, float targetX, float targetY, float targetZ, float speed,
                           float delay, int xID, int yID, int scaleID, Callback callback);
    // Paced by a flight time, not by a speed as the flights above are.
    static void FlyEntityByTrans(engine::Transform& trans, Vector3 targetPos, float flyTime, FlyEntityMode flyMode,
                                 float delay, Callback flyOverCall);

    static void GC();

private:
    // The counter starts at 0 and runs downward, so the ids made from it are negative.
    static int GenerateSerialEntityID();
    static void RemovePreWarmEntity(int entityId);
    // Both handlers receive the base event type, so an event's own fields can be reached only
    // after a cast.
    static void OnShowEntitySuccessHandler(const Ref<Object>& sender, framework::GameEventArgs& e);
    static void OnShowEntityFailureHandler(const Ref<Object>& sender, framework::GameEventArgs& e);

    // Takes the show's id first.
    template <class Record>
    static Ref<Record> MakeRecord(Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime);
    // Logic appears in no parameter and cannot be deduced, so each call has to name it.
    template <class Logic>
    static void ShowTrail(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime,
                          Vector3 targetPos, float flyTime);
    // The point is optional so that having none differs from (0, 0, 0), which is a real place to
    // aim at.
    static int ShowLockOn(Text effectAssetPath, Vector3 position, Vector3 rotation, Vector3 scale, float lifeTime,
                          float delay, Target target, const std::optional<Vector3>& targetPos, Callback callback);

    // The last id handed out; ids count down from it.
    static inline int SerialEntityID = 0;
    // Far outside the board.
    static constexpr Vector3 startPos{-1000, 0, 0};
    // One set for the whole program, not one per level; an id added twice still counts once.
    static inline std::unordered_set<int> preWarmSet;
    static inline bool isRegister = false;
};

void DescribeEntityExtension(TypeRegistry& types);
void DescribeCurveFlights(TypeRegistry& types);

}  // namespace brannock::progress
