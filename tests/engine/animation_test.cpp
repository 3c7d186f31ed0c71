/*
 * Checks playback in the engine at frame steps chosen by the tests, so that times, events and
 * positions can be worked out by hand. A shared clip of one second lifts a lid and raises an event
 * at each end, and an Ear component records the events as text. The fixture registers Ear and
 * writes the clip first; Make then builds an object from a prefab with the player under test.
 * Curves and the counting of passed marks are tested without a scene, and the skeleton and the
 * particle system bring their own data.
 */
#include "base/reflection/type_registry.h"
#include "engine/animation/animator.h"
#include "engine/animation/clip_players.h"
#include "engine/animation/particles.h"
#include "engine/animation/skeleton.h"
#include "engine/scene/instantiate.h"
#include "support/engine_test.h"

namespace brannock::engine {
namespace {

using testing::ElementsAre;

// Writes down the events it hears, so a test can compare their order and number as one text.
struct Ear : Behaviour {
    void Hear(const AnimationEvent& event) {
        // The text grows before the callback runs, so the callback already sees the event that
        // caused it.
        heard += event.stringParameter;
        onHeard.CallIfSet();
    }
    std::string heard;
    Action onHeard;
};

class AnimationTest : public EngineTest {
protected:
    AnimationTest() {
        // The clip names its receiver as text, so the method has to be registered under that name
        // before a prefab with an Ear is loaded.
        TypeRegistry::Instance().NativeClass<Ear, Behaviour>("Ear").Method("Hear", &Ear::Hear, {"event"});
        // Position keys are a time followed by x and y, so the lid climbs to 8 within a second and
        // stands at 6 after 0.75. The lid is switched off by the key at 1.
        m_resources.Write("Assets/Rise.anim", R"({"type": "AnimationClip",
            "tracks": [{"path": "Lid", "field": "position", "keys": [[0, 0, 0], [1, 0, 8]]},
                       {"path": "Lid", "field": "active", "keys": [[0, 1], [1, 0]]}],
            "events": [{"time": 0, "function": "Hear", "stringParameter": "<"},
                       {"time": 1, "function": "Hear", "stringParameter": ">"}]})");
    }

    // The argument follows Ear inside the components object, so it has to be JSON members without
    // outer braces. A second call writes over the same prefab file.
    SceneObject& Make(const std::string& components) {
        m_resources.Write("Assets/Thing.prefab",
                          R"({"children": [{"name": "Lid"}], "components": {"Ear": {}, )" + components + "}}");
        return *Instantiate(*Assets::Load("Assets/Thing.prefab").As<SceneObject>());
    }
};

TEST(Curve, IsHermiteBetweenItsKeysAndFlatOutside) {
    // The keys are given last first, so the curve has to sort them by time.
    const AnimationCurve eased{{1, 10}, {0, 0}};
    // With flat tangents the course is 3t² - 2t³: for 0.25 that is 0.1875 - 0.03125 = 0.15625,
    // times 10.
    EXPECT_FLOAT_EQ(eased.Evaluate(0.25f), 1.5625f);
    EXPECT_EQ(eased.Evaluate(7), 10);
    EXPECT_FLOAT_EQ(AnimationCurve::Linear(0, 0, 2, 4).Evaluate(0.5f), 1);
}

TEST(Curve, AMarkIsPassedExactlyOnceALapHoweverTheStepsFall) {
    // Some steps end exactly on a mark, some fall beside it, and 2.5 covers several laps at once.
    // Neighbouring steps share a time, and a mark lying there must be counted in just one of them.
    for (const float step : {0.25f, 0.3f, 1.f, 2.5f}) {
        for (const float mark : {0.f, 0.5f, 1.f}) {
            int once = 0, looped = 0;
            for (float time = 0; time < 4.9f; time += step) {
                // The last step is cut to end at 4.9, so each run covers the same span whatever
                // its step.
                once += TimesPassed(mark, time, std::min(time + step, 4.9f), 1, false);
                looped += TimesPassed(mark, time, std::min(time + step, 4.9f), 1, true);
            }
            EXPECT_EQ(once, 1) << step << " " << mark;
            // Up to 4.9 the end of a lap is reached at 1, 2, 3 and 4, while the marks 0 and 0.5
            // are met in five laps.
            EXPECT_EQ(looped, mark == 1 ? 4 : 5) << step << " " << mark;
        }
    }
}

TEST_F(AnimationTest, AClipMovesFieldsAndItsLastEventMayPlayItAgain) {
    SceneObject& thing = Make(R"("Animation": {"clips": {"rise": "Assets/Rise.anim"}, "playAutomatically": true})");
    const Ref<Ear> ear = thing.GetComponent<Ear>();
    Transform& lid = *thing.GetTransform().Find("Lid");
    // The condition holds only at the end of the first run, since the second run ends with "<><>".
    // The clip is thus started again from inside its own last event, and just once.
    ear->onHeard = [&] { ear->heard == "<>" && thing.GetComponent<Animation>()->Play("rise"); };
    Frames(3, 0.25);
    EXPECT_EQ(lid.LocalPosition().y, 6);
    EXPECT_TRUE(lid.GetSceneObject().IsActiveSelf());
    // Together with the first three this makes three seconds, more than two runs need, so a third
    // run would show in the text.
    Frames(9, 0.25);
    EXPECT_EQ(ear->heard, "<><>");
    EXPECT_FALSE(lid.GetSceneObject().IsActiveSelf() || thing.GetComponent<Animation>()->IsPlaying());
}

TEST_F(AnimationTest, AFrozenClipStandsStillAndOnlyAClipItHasCanBeFrozen) {
    SceneObject& thing = Make(R"("Animation": {"clips": {"rise": "Assets/Rise.anim"}})");
    Animation& animation = *thing.GetComponent<Animation>();
    // Freezing repeatedly is allowed. Playing the clip afterwards does not release it, which is
    // why the lid stays at 0.
    for (int i = 0; i < 3; ++i) animation.Freeze("rise");
    EXPECT_EQ(ErrorOf([&] { animation.Freeze("fall"); }), ErrorKind::NullReference);
    animation.Play("rise");
    Frames(3, 0.25);
    EXPECT_EQ(thing.GetTransform().Find("Lid")->LocalPosition().y, 0);
}

TEST_F(AnimationTest, AnAnimatorUsesATriggerUpAndComesBackAtTheClipsEnd) {
    // At speed 2 the clip lasts half a second, or two frames of 0.25. The way back to idle has no
    // parameter and is taken when the clip ends.
    SceneObject& thing = Make(R"("Animator": {"controller": {"layers": [{"states": {
        "idle": {"transitions": [{"to": "rise", "parameter": "go"}]},
        "rise": {"clip": "Assets/Rise.anim", "speed": 2, "transitions": [{"to": "idle"}]}}}]}})");
    const Ref<Animator> animator = thing.GetComponent<Animator>();
    animator->SetTrigger("go");
    Frames(1, 0.25);
    EXPECT_EQ(animator->CurrentState(0), "rise");
    Frames(8, 0.25);
    EXPECT_EQ(animator->CurrentState(0), "idle");
    // One pair of events means one run: a trigger that stayed set would have started the clip
    // again within these frames.
    EXPECT_EQ(thing.GetComponent<Ear>()->heard, "<>");

    // The object is destroyed from inside its own event, and the single long step also passes the
    // clip's second event. The animator has to notice that its object is gone and not reach
    // through it.
    thing.GetComponent<Ear>()->onHeard = [&] { DestroyImmediate(thing); };
    animator->Play("rise");
    Frames(1, 1);
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(AnimationTest, ADirectorStartsWhereItWasSetAndStopsOnce) {
    SceneObject& thing = Make(R"("PlayableDirector": {"timeline": "Assets/Rise.anim"})");
    const Ref<PlayableDirector> director = thing.GetComponent<PlayableDirector>();
    director->stopped.Add([&] { thing.GetComponent<Ear>()->heard += "stopped"; });
    // Set before Play, the start time skips the event at 0, so "<" is not heard. Half a second is
    // left, two of the six frames, and the others must not report the stop again.
    director->SetTime(0.5);
    director->Play();
    Frames(6, 0.25);
    EXPECT_EQ(thing.GetComponent<Ear>()->heard, ">stopped");
}

TEST_F(AnimationTest, ASkeletonCompletesAtEveryLoopAndPosesItsSlots) {
    SceneObject& thing = Make(R"("SkeletonAnimation": {"data": {
        "slots": {"body": {"region": [0, 0, 100, 100]}}, "skins": {"tall": {"body": [0, 0, 100, 300]}},
        "animations": {"hop": {"duration": 1, "events": [{"time": 0.5, "name": "top"}],
                               "tracks": [{"slot": "body", "property": "Position", "keys": [[0, 0, 0], [1, 0, 400]]}]}}}})");
    const Ref<SkeletonAnimation> skeleton = thing.GetComponent<SkeletonAnimation>();
    std::vector<std::string> heard;
    skeleton->completed.Add([&](TrackEntry& entry) { heard.push_back(entry.animationName); });
    skeleton->eventRaised.Add([&](TrackEntry&, const std::string& name) { heard.push_back(name); });
    skeleton->SetSkin("tall");
    skeleton->SetAnimation(0, "hop", true);
    // Nine frames are 2.25 seconds: "top" falls at 0.5 and 1.5, a loop completes at 1 and 2, and
    // the next "top" at 2.5 is not reached.
    Frames(9, 0.25);
    EXPECT_THAT(heard, ElementsAre("top", "hop", "top", "hop"));
    // A quarter into the third loop the slot has moved up by 100, and the tall skin reaches 150
    // above its centre. That makes 250, or 2.5 at 100 pixels to a unit; the default skin would end
    // at 1.5.
    EXPECT_FLOAT_EQ(skeleton->GetBounds().Max().y, 2.5f);
    EXPECT_EQ(ErrorOf([&] { skeleton->SetAnimation(0, "fly", true); }), ErrorKind::Argument);
}

TEST_F(AnimationTest, ParticlesLiveOutTheirTimeAfterTheEmissionEnds) {
    const auto system =
        Make(R"("ParticleSystem": {"burst": 5, "rate": 0, "duration": 0.25})").GetComponent<ParticleSystem>();
    // After 0.75 seconds the emission of 0.25 is long over, but the five particles of the burst
    // are still alive. The system counts as playing until the last of them is gone.
    Frames(3, 0.25);
    EXPECT_EQ(system->Particles().size(), 5);
    Frames(3, 0.25);
    EXPECT_FALSE(system->IsPlaying());
}

}  // namespace
}  // namespace brannock::engine
