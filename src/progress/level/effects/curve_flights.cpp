// The facade's flights of transforms that the scripts already own.
#include "base/reflection/type_registry.h"
#include "core/utils/singleton.h"
#include "engine/frame.h"
#include "progress/level/effects/entity_data.h"
#include "progress/level/effects/entity_extension.h"
#include "ui/tweens/curve_motion.h"

namespace brannock::progress {
namespace {

using engine::AnimationCurve;
using engine::Transform;

// In curve time.
constexpr float kFixedLength = 0.5f;
// Being curve time, this comes after 0.1 seconds at a rate of 2.
constexpr float kUsualLayerSwitch = 0.2f;
// No time is greater than infinity, so the layer test in Fly stays false.
constexpr float kNever = INFINITY;

// Everything that one flight needs, held by value so that the routine can run on after the
// launching call has returned. Any scaling other than None needs a scale curve. Flat scales x and
// y and sets z to 1; Uniform scales all three axes.
struct Flight {
    enum class Scaling { None, Flat, Uniform };

    Ref<Transform> item;
    AnimationCurve x, y;
    std::optional<AnimationCurve> scale;
    Scaling scaling = Scaling::None;
    // Curve time a second.
    float rate = 1;
    // The delay is in seconds, but the length is in curve time: a length of 0.5 at a rate of 2
    // takes a quarter of a second.
    float delay = 0, length = kFixedLength;
    // The item moves to the top layer once the curve time is past this: once, or at every frame from then on.
    float layerSwitch = kNever;
    bool switchesOnce = true;
    // The position plays backward, while the scale still plays forward.
    bool isReverse = false;
    // When false, each placement puts the item at world z 0.
    bool keepsDepth = true;
    Action callback;
};

void MoveToTopLayer(Transform& item) {
    const int layer = engine::NameToLayer("TopCameraLayer");
    item.GetSceneObject().Walk(false, [&](engine::SceneObject& object) { object.SetLayer(layer); });
}

// Position and scale take separate times because in a reverse flight they run in opposite
// directions.
void Place(const Flight& flight, float time, float scaleTime) {
    Transform& item = *flight.item;
    item.SetPosition({flight.x.Evaluate(time), flight.y.Evaluate(time), flight.keepsDepth ? item.Position().z : 0});
    if (flight.scaling == Flight::Scaling::None) return;
    const float scale = Require(flight.scale).Evaluate(scaleTime);
    item.SetLocalScale({scale, scale, flight.scaling == Flight::Scaling::Uniform ? scale : 1});
}

// Waits out the delay, then places the item once a frame until the length is travelled, and then
// calls back. The clock is read after the delay, so the delay does not count as travel. A length
// of 0 places nothing and goes straight to the callback.
engine::Routine Fly(Flight flight) {
    co_await engine::WaitForSeconds(flight.delay);
    const float startTime = engine::Time::Now();
    for (float time = 0, travelled = 0; travelled < flight.length;) {
        // The time tested is that of the previous frame. A reverse flight counts down from its
        // length, so it normally passes the switch on its second frame and not near its end.
        if (time > flight.layerSwitch) {
            MoveToTopLayer(*flight.item);
            // Changes only this routine's own copy of the flight.
            if (flight.switchesOnce) flight.layerSwitch = kNever;
        }
        // A flight that would never advance arrives at once.
        const float elapsed = flight.rate > 0 ? (engine::Time::Now() - startTime) * flight.rate : flight.length;
        // A reverse flight adds up frame times, while a forward one measures from the start time.
        // With a rate of 0 or less, travelled becomes the full length at once, so the item is
        // placed a single time at its end point.
        travelled = flight.isReverse && flight.rate > 0 ? travelled + engine::Time::Delta() * flight.rate : elapsed;
        time = flight.isReverse ? flight.length - travelled : travelled;
        Place(flight, time, elapsed);
        // The loop test runs after this wait, so the callback comes one frame after the last
        // placement.
        co_await engine::NextFrame();
    }
    flight.callback.CallIfSet();
}

void Launch(Flight flight) { core::RoutineManager::Instance().StartRoutine(Fly(std::move(flight))); }

// Keys of the first half are offsets from the start, and those of the second are factors of the end.
AnimationCurve Fit(const AnimationCurve& source, float length, float start, float end) {
    AnimationCurve fitted;
    // Each key is copied, so the source curve stays unchanged and can be fitted again for other
    // flights. Only the value is altered; the key keeps its time.
    for (engine::Keyframe key : source.Keys()) {
        // With length 1, start 2 and end 10, a key of 0.5 at time 0.25 becomes 2.5 and a key of
        // 0.9 at time 0.75 becomes 9. A last key of 1 ends exactly on the target. A key at exactly
        // half the length counts as the second half.
        key.value = key.time < length * 0.5f ? start + key.value : end * key.value;
        fitted.AddKey(key);
    }
    return fitted;
}

// The curves always run from the lower point to the higher.
template <const AnimationCurve* (*kFindCurve)(int), bool kSwitchesLayer>
void FlyStoredCurves(Transform& trans, float targetX, float targetY, float /*targetZ*/, float speed, float delay,
                     int xID, int yID, int scaleID, const Action& callback) {
    const AnimationCurve &x = Require(kFindCurve(xID)), &y = Require(kFindCurve(yID)), *scale = kFindCurve(scaleID);
    // The last key of x sets the length for the whole flight, including y and the scale.
    const float length = At(x.Keys(), std::ssize(x.Keys()) - 1).time;
    // The start is taken now, before the delay, so moving the item while it waits does not change
    // the path.
    Vector2 low = trans.Position(), high(targetX, targetY);
    const bool isReverse = low.y > high.y;
    // From (0, 5) to (3, 1), low becomes (3, 1) and high (0, 5). The curves are fitted upward and
    // played backward, so the item still leaves from (0, 5).
    if (isReverse) std::swap(low, high);

    Launch({.item = trans,
            .x = Fit(x, length, low.x, high.x),
            .y = Fit(y, length, low.y, high.y),
            .scale = scale ? std::optional(*scale) : std::nullopt,
            .scaling = Flight::Scaling::Flat,
            .rate = speed,
            .delay = delay,
            .length = length,
            .layerSwitch = kSwitchesLayer ? kUsualLayerSwitch : kNever,
            .isReverse = isReverse,
            .callback = callback});
}

// The curves are used as given, so their values are world coordinates and nothing is fitted to the
// item's position. The length stays at kFixedLength, however long the curves are. Past the switch
// time the layer is set again on every frame.
void FlyGivenCurves(Transform& trans, float speed, float delay, const AnimationCurve& curveX,
                    const AnimationCurve& curveY, const AnimationCurve& curveScale, const Action& flyOverCall) {
    Launch({.item = trans,
            .x = curveX,
            .y = curveY,
            .scale = curveScale,
            .scaling = Flight::Scaling::Uniform,
            .rate = speed,
            .delay = delay,
            .layerSwitch = kUsualLayerSwitch,
            .switchesOnce = false,
            .callback = flyOverCall});
}

}  // namespace

void EntityExtension::FlyEntity(Transform& trans, float targetX, float targetY, float targetZ, float speed, float delay,
                                int xID, int yID, int scaleID, Callback callback) {
    FlyStoredCurves<ui::AnimationCurveManager::GetCurve, true>(trans, targetX, targetY, targetZ, speed, delay, xID, yID,
                                                               scaleID, callback);
}

void EntityExtension::FlyEntity(Transform& trans, float speed, float delay, const AnimationCurve& curveX,
                                const AnimationCurve& curveY, const AnimationCurve& curveScale, Callback flyOverCall) {
    FlyGivenCurves(trans, speed, delay, curveX, curveY, curveScale, flyOverCall);
}

// Differs from FlyEntity in taking its curves from the UI set and in leaving the item's layer
// alone.
void EntityExtension::FlyUICurve(Transform& trans, float targetX, float targetY, float targetZ, float speed,
                                 float delay, int xID, int yID, int scaleID, Callback callback) {
    FlyStoredCurves<ui::AnimationCurveManager::GetUICurve, false>(trans, targetX, targetY, targetZ, speed, delay, xID,
                                                                  yID, scaleID, callback);
}

// The fly time is the rate at which curve time advances.
void EntityExtension::FlyEntityByTrans(Transform& trans, Vector3 targetPos, float flyTime, FlyEntityMode flyMode,
                                       float delay, Callback flyOverCall) {
    const Vector3 start = trans.Position();
    // Only the end keys of y are common to the modes, which add their own keys between them. No
    // scaling is set, so the item keeps its size.
    Flight flight{.item = trans,
                  .y = {{0, start.y}, {kFixedLength, targetPos.y}},
                  .rate = flyTime,
                  .delay = delay,
                  .keepsDepth = false,
                  .callback = flyOverCall};
    // The item dips 4 units below its start at 0.15, reaches the target's x at 0.4 and its y at
    // 0.5.
    if (flyMode == FlyEntityMode::FlyToTopBar) {
        flight.x = {{0, start.x}, {0.4f, targetPos.x}};
        flight.y.AddKey(0.15f, start.y - 4);
        // The largest float below 0.15, so that the strict comparison in Fly already passes at
        // exactly 0.15.
        flight.layerSwitch = std::nextafter(0.15f, 0.f);
    } else if (flyMode == FlyEntityMode::InnerLevelProp) {
        // The x has the start value at both 0 and 0.25 while y rises by 2 and settles at 1.5 above
        // the start; the move to the target's x ends at 0.45.
        flight.x = {{0, start.x}, {0.45f, targetPos.x}};
        flight.x.AddKey(0.25f, start.x);
        flight.y.AddKey(0.1f, start.y + 2);
        flight.y.AddKey(0.25f, start.y + 1.5f);
        // Done at the call itself, so the item is on the top layer during the delay too.
        MoveToTopLayer(trans);
    } else {
        // Any other mode launches nothing, and flyOverCall is not called.
        return;
    }
    Launch(std::move(flight));
}

void DescribeCurveFlights(TypeRegistry& types) {
    using E = EntityExtension;
    using Stored = void (*)(Transform&, float, float, float, float, float, int, int, int, E::Callback);
    using Given = void (*)(Transform&, float, float, const AnimationCurve&, const AnimationCurve&,
                           const AnimationCurve&, E::Callback);
    // Both overloads share one script name, and the casts pick which is bound. The defaults fill
    // the last four parameters: curve ids 1, 2 and 3 for x, y and scale, and no callback.
    types.Facade("EntityExtension")
        .Static("FlyEntity", static_cast<Stored>(&E::FlyEntity),
                {"trans", "targetX", "targetY", "targetZ", "speed", "delay", "xID", "yID", "scaleID", "callback"},
                {1, 2, 3, nullptr})
        .Static("FlyEntity", static_cast<Given>(&E::FlyEntity),
                {"trans", "speed", "delay", "curveX", "curveY", "curveScale", "flyOverCall"})
        .Static("FlyUICurve", &E::FlyUICurve,
                {"trans", "targetX", "targetY", "targetZ", "speed", "delay", "xID", "yID", "scaleID", "callback"},
                {1, 2, 3, nullptr})
        .Static("FlyEntityByTrans", &E::FlyEntityByTrans,
                {"trans", "targetPos", "flyTime", "flyMode", "delay", "flyOverCall"});
}

}  // namespace brannock::progress
