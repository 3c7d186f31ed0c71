/*
 * Starts curve flights, trails, missiles and coin flocks in a booted client and checks where they
 * end, how often they call back and what they leave behind. Tests launch flights from script
 * through Eval or directly in C++, let time pass with Frames or Seconds, then read positions and
 * call counts back, often as one string. Script variables live on between the Eval calls of a
 * test, so later steps build on the ids, transforms and counters that earlier ones left. The final
 * test needs no client and checks the arithmetic of the curve itself.
 */
#include "base/reflection/convert.h"
#include "core/game_client.h"
#include "framework/entity_component.h"
#include "map/flights/bezier.h"
#include "progress/level/effects/projectiles.h"
#include "support/client_test.h"
#include "support/effect_templates.h"

namespace brannock::progress {
namespace {

// Prefabs must be written before Boot, and Boot must come before Eval, since the script refers to
// native classes and loads those prefabs by path later.
class Flights : public ClientTest {
protected:
    Flights() {
        m_resources.Write("Assets/Fx.prefab", kEffectTemplate);
        // Both curves hold a single key, so neither speed nor turn rate is meant to vary over the
        // flight: 8 and 20 at time 0 are the whole description.
        m_resources.Write("Assets/Missile.prefab", R"({"components": {
            "Animator": {"controller": {"layers": [{"states": {"empty": {}}}]}},
            "MissileComponent": {"config": {"SpeedCurve": {"keys": [[0, 8]]}, "TurnRateCurve": {"keys": [[0, 20]]}}}}})");
        m_resources.Write("Assets/Coins.prefab",
                          R"({"components": {"FlyItem": {"iconAndEffectTemplate": "Icon", "PunchParam": 0.5}},
            "children": [{"name": "Icon", "components": {"RectTransform": {}, "Image": {}}}]})");
        Boot();
        // These globals are shared by the test bodies below. `count` raises `calls` each time a
        // flight uses it as its callback, `item` is a Transform and not its scene object, and `at`
        // rounds x and y to two decimals and drops z, so a position compares as text such as
        // "4,6".
        Eval(R"(var fx = native.EntityExtension, calls = 0, count = () => ++calls, v = (x, y) => ({x, y, z: 0});
                var item = native.SceneObject.Create('Item').Transform, load = native.ResourceExtensions.LoadSceneObject;
                var at = t => [t.Position.x, t.Position.y].map(n => Math.round(n * 100) / 100).join();)");
    }
};

TEST_F(Flights, ACurveFlightEndsAtItsTargetWhetherThatLiesAboveOrBelow) {
    // The target text is pasted into the script as two arguments and also compared with the output
    // of `at`, so it must be spelled as `at` prints it, without a space after the comma.
    for (const std::string target : {"4,6", "-2,-3"}) {
        // Clearing `calls` on each round makes the expected count 1 for both targets instead of a
        // running total.
        Eval("calls = 0; fx.FlyEntity(item, " + target + ", 0, 1, 0.1, 1, 2, 3, count)");
        Seconds(1);
        EXPECT_EQ(Eval("at(item) + ' ' + calls"), target + " 1");
    }
    EXPECT_EQ(Eval("item.SceneObject.Layer === native.TSUtilityExtensions.NameToLayer('TopCameraLayer')"), "true");
    EXPECT_TRUE(ErrorOf([&] { Eval("fx.FlyUICurve(item, 0, 0, 0, 1, 0, 99)"); }));
}

TEST_F(Flights, NoTimeArrivesAtOnceAndADestroyedItemNeverCallsBack) {
    // Durations of 0 and -1 both have to put the item on the last curve point, (2,3) and (4,5),
    // and call back. The two flights on `gone` are started before it is destroyed and share the
    // same `count`, so a total of 2 also proves that neither of them reported an arrival.
    Eval(R"(native.BezierTools.PlayBezier(item.SceneObject, v(0, 0), v(1, 9), v(2, 3), 0, 0, null, count);
            var early = native.SceneObject.Create('Early').Transform;
            native.BezierTools.PlayBezier(early.SceneObject, v(0, 0), v(1, 9), v(4, 5), -1, 0, null, count);
            var gone = native.SceneObject.Create('Gone');
            native.BezierTools.PlayBezier(gone, v(0, 0), v(1, 9), v(2, 3), 1, 0, null, count);
            fx.FlyEntityByTrans(gone.Transform, v(1, 1), 1, 2, 0, count);
            native.EngineObject.Destroy(gone);)");
    Seconds(2);
    EXPECT_EQ(Eval("at(item) + ' ' + at(early) + ' ' + calls"), "2,3 4,5 2");
}

TEST_F(Flights, AFlightThatWouldNeverAdvanceArrivesAtOnce) {
    // With these zeros the flight has nothing to move it forward; it must still reach (3,4) and
    // call back once rather than hang in the air for good.
    Eval("fx.FlyEntityByTrans(item, v(3, 4), 0, 1, 0, count)");
    Seconds(1);
    EXPECT_EQ(Eval("at(item) + ' ' + calls"), "3,4 1");
}

TEST_F(Flights, ATrailDoesNotSnapAndAReusedOneStartsAfresh) {
    Eval("fx.PrewarmEffect('Assets/Fx.prefab')");
    Frames(4);
    // Ids run downwards with each show, so this test meets -2, -3 and -4 in turn. `trail` keeps
    // the Transform of the first show and is not fetched again for the second.
    Eval(
        "fx.ShowTrailEffect('Assets/Fx.prefab', 0, 0, 0, 5, 100, 0, 0, 0.5); var trail = "
        "client.Entity.GetEntity(-2).Transform;"
        "var isOver = () => trail.Find('over').SceneObject.ActiveSelf");
    Frames(3, 0.24);
    // After three frames the trail has come to 96 of 100: it closes in on its target without
    // jumping onto it, while its `over` child is already switched on.
    EXPECT_EQ(Eval("at(trail) + ' ' + isOver()"), "96,0 true");
    Eval("fx.HideEntity(-2); fx.ShowTrailEffect('Assets/Fx.prefab', 0, 0, 0, 5, 100, 0, 0, 0.5)");
    // The old `trail` variable now carries the name of entity -3, which proves that the pooled
    // instance was taken again. Its `over` child was on when it was hidden, so the new show has to
    // switch it off.
    EXPECT_EQ(Eval("trail.Name + ' ' + isOver()"), "[Entity -3] false");
    // Id -2 ended with its hide; the instance lives on under -3, and hiding the old id is an error
    // instead of hiding the new show.
    EXPECT_TRUE(ErrorOf([&] { Eval("fx.HideEntity(-2)"); }));

    Eval(
        "fx.HideEntity(-3); fx.ShowTrailEffect('Assets/Fx.prefab', 0, 0, 0, 5, 100, 0, 0, 0);"
        "trail = client.Entity.GetEntity(-4).Transform");
    // One frame of zero length comes first, then two of 0.1 s. With a last argument of 0 the trail
    // is over without having left its start, hence "0,0 true".
    Frames(1, 0);
    Frames(2, 0.1f);
    EXPECT_EQ(Eval("at(trail) + ' ' + isOver()"), "0,0 true");
}

// `again` runs inside the first show, hides the whole group and starts a long show in its place.
// One entity left in the group means that the rest of the first show's code did not hide the
// second; `calls` at 0 means that neither show ran its closing callback.
TEST_F(Flights, ATrailShownAgainFromItsOwnCallbackIsNotHiddenByTheFormerShow) {
    Eval(R"(var again = () => {
                fx.HideEffect('LevelEffect');
                fx.ShowTimingCollectionTrailEffect('Assets/Fx.prefab', 0, 0, 0, () => v(9, 9), 60, 50, null, count);
            };
            fx.ShowTimingCollectionTrailEffect('Assets/Fx.prefab', 0, 0, 0, () => v(9, 9), 0, 0.1, again, count);)");
    Seconds(1);
    EXPECT_EQ(core::BrannockGameClient::Entity->GetEntityIds("LevelEffect").size(), 1);
    EXPECT_EQ(Eval("calls"), "0");
}

TEST_F(Flights, AnEffectWhoseCallbackFailsOrShowsItAgainStillEndsEachShow) {
    Eval(R"(var boom = () => { throw new Error('a broken callback'); };
            fx.FlyEntityCommon('Assets/Fx.prefab', v(0, 0), v(3, 3), 0.2, 0, boom, null, null, 0);
            fx.ShowTimingCollectionTrailEffect('Assets/Fx.prefab', 0, 0, 0, () => v(9, 9), 0.5, 0.1, boom, count);)");
    Seconds(1);
    // A throwing callback must not keep an effect alive. The trail still runs its closing `count`,
    // so `calls` is 1, and the log has the error twice, once for each of the two effects.
    EXPECT_EQ(core::BrannockGameClient::Entity->GetEntityIds("LevelEffect").size(), 0);
    EXPECT_EQ(Eval("calls"), "1");
    EXPECT_EQ(m_log.Count("a broken callback"), 2);

    // The second show takes the instance that the first has just given back.
    Eval(R"(var lives = 0, again = () => ++lives < 2 && trail();
            var trail = () => fx.ShowTimingCollectionTrailEffect('Assets/Fx.prefab', 0, 0, 0, () => v(9, 9), 0.2, 0.1,
                                                                  null, again);
            trail();)");
    Seconds(1);
    // The first end raises `lives` to 1, which is below 2 and shows the trail again; the second
    // raises it to 2 and stops. A result of 1 would mean that the second show never ended.
    EXPECT_EQ(Eval("lives"), "2");
}

TEST_F(Flights, AFlyingItemsRecordHasItsFieldsUnderBothNames) {
    Eval(R"(var d = new native.FlyEntityData(1, 0, 0.5, v(1, 2), v(3, 4), 0, null);
            d._flyTime = 2; d.TargetPos = v(5, 6);)");
    // Writes go through one spelling and reads through the other: `_flyTime` set to 2 comes back
    // from FlyTime, and TargetPos set to (5,6) gives `_targetPos.x` as 5. The constructor's origin
    // (1,2) supplies the 2 and the 1 between them.
    EXPECT_EQ(Eval("[d.FlyTime, d._originPos.y, d.OriginPos.x, d._targetPos.x, d.LifeTime].join()"), "2,2,1,5,0");
}

TEST_F(Flights, ALockOnMissileLandsBeforeItsCallbackFiresTheNextOrDestroysTheTarget) {
    // The callback hides this missile and fires the next one, which takes the same instance from the pool.
    Eval(R"(var cell = at => { const t = native.SceneObject.Create('Cell').Transform; t.Position = at; return t; };
            var hits = [], fire = (to, then) => fx.ShowLockOnEffect('Assets/Fx.prefab', 0, 0, 0, to, 5, 0, then);
            var next = cell(v(0, -3)), missile = fire(cell(v(0, 3)), () => {
                hits.push('first');
                fx.HideEntity(missile);
                missile = fire(next, () => hits.push('next'));
            });)");
    Seconds(3);
    // `missile` was assigned again inside the callback, so this reads the second show. It must
    // stand at (0,-3), not at the first target (0,3) where the shared instance had just landed.
    EXPECT_EQ(Eval("hits.join() + ' ' + at(client.Entity.GetEntity(missile).Transform)"), "first,next 0,-3");

    // A native callback may destroy the target at once.
    const auto target = engine::SceneObject::Create("Piece");
    target->GetTransform().SetPosition({2, 3, 0});
    const auto record = MakeRef<LockOnEntityData>(-100, 0, target->GetTransform());
    // Five seconds outlast the three that the test waits, so the missile can still be looked up by
    // its id when its position is read.
    record->LifeTime = 5;
    // DestroyImmediate takes effect inside the callback, so whatever the missile does later in
    // that frame can no longer rely on its target. Landing has to be complete before the call,
    // which the position 2,3 and the log without null references confirm.
    record->callback = [target] { engine::DestroyImmediate(target); };
    core::BrannockGameClient::Entity->ShowEntity(-100, TypeOf<LockonMissileEntityLogic>(), "Assets/Fx.prefab",
                                                 "LevelEffect", record);
    Seconds(3);
    EXPECT_EQ(Eval("at(client.Entity.GetEntity(-100).Transform)"), "2,3");
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

// The frame that called back is over for the missile: it counts no time on the show that its callback began.
TEST_F(Flights, ALockOnMissileShownAgainByItsCallbackStartsItsLifeAfresh) {
    Eval(R"(var cell = at => { const t = native.SceneObject.Create('Cell').Transform; t.Position = at; return t; };
            var fire = (to, life, then) => fx.ShowLockOnEffect('Assets/Fx.prefab', 0, 0, 0, to, life, 0, then);
            var landed = false, missile = fire(cell(v(0, 3)), 5, () => {
                landed = true;
                fx.HideEntity(missile);
                missile = fire(cell(v(0, -3)), 0.001, null);
            });)");
    // Stepping one frame at a time stops the test in the very frame of the landing; a longer wait
    // would run past the 0.001 s life of the second missile. The cap of 600 keeps a missile that
    // never lands from looping forever.
    for (int frame = 0; frame < 600 && Eval("landed") == "false"; ++frame) Frames();
    ASSERT_EQ(Eval("landed"), "true");
    // Still there in the landing frame, gone one frame later: had that frame's time been charged
    // to the new show, its 0.001 s would already be used up here.
    EXPECT_EQ(Eval("client.Entity.GetEntity(missile) != null"), "true");
    Frames();
    EXPECT_EQ(Eval("client.Entity.GetEntity(missile) != null"), "false");
}

// No target, or one destroyed before the call: the missile stays where it is and never calls back.
TEST_F(Flights, ALockOnMissileWithoutATargetStaysUntilItsLifeEnds) {
    Eval("var gone = native.SceneObject.Create('Gone').Transform; native.EngineObject.Destroy(gone.SceneObject)");
    // Destroy does its work at the end of the frame, so a frame has to pass before `gone` counts
    // as destroyed.
    Frames();
    // Two targets times two overloads, one of them with an extra 90 before the target, make four
    // missiles, each with a life of 1 s.
    Eval(R"(var missiles = [null, gone].flatMap(to => [
                fx.ShowLockOnEffect('Assets/Fx.prefab', 1, 2, 0, to, 1, 0, count),
                fx.ShowLockOnEffect('Assets/Fx.prefab', 1, 2, 0, 90, to, 1, 0, count)]);
            var shown = () => missiles.map(id => client.Entity.GetEntity(id)).filter(e => e != null);)");
    Seconds(0.5);
    EXPECT_EQ(Eval("shown().map(e => at(e.Transform)).join(' ') + ' ' + calls"), "1,2 1,2 1,2 1,2 0");
    // Together with the earlier half second this makes 1.5 s, past the life of 1 s, so the
    // missiles leave by their lifetime and not by an arrival.
    Seconds(1);
    EXPECT_EQ(Eval("shown().length + ' ' + calls"), "0 0");
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(Flights, AMissileFindsATargetBehindItAndAnotherAfterASwitch) {
    Eval(
        "var missile = load('Assets/Missile.prefab').GetComponent('MissileComponent');"
        "item.Position = v(0, -5); missile.SetTarget(item, 0.2, count)");
    Seconds(3);
    // SwitchTarget is given no callback. The second call therefore comes from the `count` handed
    // to SetTarget, which has to survive the first hit.
    Eval("item.Position = v(6, 0); missile.SwitchTarget(item)");
    Seconds(3);
    EXPECT_EQ(Eval("calls"), "2");
}

TEST_F(Flights, AFlockCallsBackOnceAndLeavesNothingBehind) {
    Eval(
        "var coins = load('Assets/Coins.prefab'); item.Position = v(50, 50);"
        "coins.GetComponent('FlyItem').Fly(1, v(0, 0), item, 7, 0.5, 0.1, 2, count)");
    Seconds(3);
    // One call stands for the whole flock. The single child left is the Icon template from the
    // prefab, so the flying copies are gone, and the target's scale has returned to 1 after the
    // punch.
    EXPECT_EQ(Eval("[calls, coins.Transform.ChildCount, item.LocalScale.x.toFixed(3)].join()"), "1,1,1.000");

    // A second flock sent while the first is still under way leaves the first its own count and callback.
    Eval(
        "var other = 0; coins.GetComponent('FlyItem').Fly(1, v(0, 0), item, 7, 0.5, 0.1, 2, count);"
        "coins.GetComponent('FlyItem').Fly(1, v(0, 0), item, 2, 0.5, 0.1, 2, () => ++other)");
    Seconds(3);
    // `calls` goes on from the 1 of the first part, so 2 means one more call for the flock of 7,
    // while the flock of 2 reports to `other` alone.
    EXPECT_EQ(Eval("[calls, other].join()"), "2,1");
}

// The counter that the coins fly to may close while they are on their way: the flock still calls back.
TEST_F(Flights, AFlockWhoseTargetClosesOnTheWayStillCallsBack) {
    Eval(
        "var coins = load('Assets/Coins.prefab'), goal = native.SceneObject.Create('Goal');"
        "coins.GetComponent('FlyItem').Fly(1, v(0, 0), goal.Transform, 4, 0.5, 0.1, 2, count)");
    Frames(2);
    // Two frames in, the flock is under way but cannot have finished, so the target vanishes in
    // the middle of the flight.
    Eval("native.EngineObject.Destroy(goal)");
    Seconds(3);
    EXPECT_EQ(Eval("calls"), "1");
}

TEST_F(Flights, AnEndedFlightLetsItsCallbackGoAndOneThatFailsIsNotCalledAgain) {
    // The callback holds the counter, so a flight that kept it after its end would hold a second reference.
    const auto calls = std::make_shared<int>(0);
    const auto fly = [](const Action& then) {
        map::BezierTools::Play(engine::SceneObject::Create("Bird"), {{0, 0, 0}, {4, 2, 0}}, 0.5f, 0, {}, then);
    };
    fly([] { throw Error("a broken callback"); });
    fly([calls] { ++*calls; });
    // One second is twice the flight time, which leaves many frames in which a failed callback
    // could wrongly be tried again; the log must show it once.
    Seconds(1);
    EXPECT_EQ(*calls, 1);
    EXPECT_EQ(calls.use_count(), 1);
    EXPECT_EQ(m_log.Count("a broken callback"), 1);
}

// A reward screen closed mid-flight takes the flying icon with it.
TEST_F(Flights, AFlightWhoseTargetIsDestroyedStopsSilentlyAndLetsItsCallbackGo) {
    const auto calls = std::make_shared<int>(0);
    const Ref<engine::SceneObject> bird = engine::SceneObject::Create("Bird");
    map::BezierTools::Play(bird, {{0, 0, 0}, {4, 2, 0}}, 0.5f, 0, {}, [calls] { ++*calls; });
    Frames(2);
    engine::Destroy(bird);
    Seconds(1);
    EXPECT_EQ(*calls, 0);
    // A count of one means that the test holds the last reference: the flight dropped its copy of
    // the callback without ever running it.
    EXPECT_EQ(calls.use_count(), 1);
}

// Each arrival starts the next flight, of no time, a hundred times over.
TEST_F(Flights, AFlightStartedFromACallbackWaitsForTheNextFrame) {
    const auto hops = std::make_shared<int>(0);
    const auto bird = engine::SceneObject::Create("Bird");
    // The lambda refers to `hop` itself by reference so that it can pass it on. `hop` and `bird`
    // therefore have to stay in scope while the frames run.
    std::function<void()> hop = [&] {
        if (++*hops < 100) map::BezierTools::Play(bird, {{0, 0, 0}, {4, 2, 0}}, 0, 0, {}, hop);
    };
    map::BezierTools::Play(bird, {{0, 0, 0}, {4, 2, 0}}, 0, 0, {}, hop);
    Frames(3);
    // If a flight of no time called back within Play, the chain would reach 100 hops at once. One
    // hop a frame gives at most 3 in three frames, and the lower bound of 2 allows for a frame
    // without an arrival.
    EXPECT_LE(*hops, 3);
    EXPECT_GE(*hops, 2);
}

TEST(Bezier, IsClampedAndRefusesRemovalsFromFewerThanThreePoints) {
    map::Bezier curve({{0, 0, 0}, {2, 4, 0}, {4, 0, 0}});
    // At 0.5 the weights of the three points are 0.25, 0.5 and 0.25: x is 0.5 * 2 + 0.25 * 4 = 2
    // and y is 0.5 * 4 = 2.
    EXPECT_EQ(curve.GetPoint(0.5f), Vector3(2, 2, 0));
    curve.RemovePointAt(1);
    // The parameter 2 is clamped to 1 and gives the end point. Two points are left now, so the
    // next removal has to fail.
    EXPECT_EQ(curve.GetPoint(2), Vector3(4, 0, 0));
    EXPECT_TRUE(ErrorOf([&] { curve.RemovePointAt(0); }));

    // Both ends go, though only three points were there, and the one left makes no segment to stand on; of two equal
    // points in a row the second stays.
    map::Bezier ends({{1, 0, 0}, {2, 0, 0}, {1, 0, 0}});
    ends.RemovePoint({1, 0, 0});
    EXPECT_THAT(MessageOf([&] { ends.GetPoint(0.3f); }), testing::HasSubstr("Current Line Count is:   0"));
    map::Bezier twins({{1, 0, 0}, {1, 0, 0}, {3, 0, 0}});
    twins.RemovePoint({1, 0, 0});
    EXPECT_EQ(twins.GetPoint(1), Vector3(3, 0, 0));
    EXPECT_EQ(twins.GetPoint(0), Vector3(1, 0, 0));
    // Points 1 and 3 remain after the first removal. A curve of two points refuses to lose
    // another, even one that it does contain.
    EXPECT_TRUE(ErrorOf([&] { twins.RemovePoint({3, 0, 0}); }));
}

}  // namespace
}  // namespace brannock::progress
