/*
 * Builds small timelines in memory and checks which items fire, in which order and in what state
 * the cut-scene is left. The fixture holds one cut-scene of two seconds; probe items and the
 * cut-scene's finished event write to the same list, so one comparison covers order, count and
 * ending. Items are added before playback, and time moves on only as a test steps frames or
 * seconds. The last test takes another path: it boots the client and plays a cut-scene loaded from
 * a template, whose actors are found by path.
 */
#include "map/cutscene/cutscene.h"

#include "core/resources/resource_extensions.h"
#include "engine/audio/audio.h"
#include "engine/timeline/items.h"
#include "support/client_test.h"

namespace brannock::map {
namespace {

using namespace engine;
using testing::ElementsAre;

// The callback is called without a check for being set, so a probe needs one before the clock
// reaches it; At supplies it.
struct Probe : TimelineItem {
    void Trigger() override { onTrigger(); }
    Action onTrigger;
};

class CutsceneTest : public EngineTest {
protected:
    // The members are initialised before this body runs, so the cut-scene already exists here.
    // Firing times in the tests are chosen against the duration of 2.
    CutsceneTest() {
        m_cutscene->SetDuration(2);
        m_cutscene->CutsceneFinished.Add([this](Cutscene&) { m_heard.push_back("finished"); });
    }

    // On a track of a group of its own.
    template <class Item>
    Item& Add(float time, const Ref<SceneObject>& actor = nullptr) {
        // With a group and track for each item, the firing order across items has to come from
        // their times and not from their places on a shared track.
        const auto group = SceneObject::Create("Group", m_cutscene->GetTransform());
        if (actor) group->AddComponent<ActorTrackGroup>()->actor = actor->GetTransform();
        if (!actor) group->AddComponent<DirectorGroup>();
        const auto track = SceneObject::Create("Track", group->GetTransform())->AddComponent<TimelineTrack>();
        Item& item = *SceneObject::Create("Item", track->GetTransform())->AddComponent<Item>();
        item.firetime = time;
        return item;
    }
    Probe& At(float time, const std::string& name, const Action& then = {}) {
        Probe& probe = Add<Probe>(time);
        // Name and action are captured by copy because the probe fires long after At has returned.
        // The name is noted before the action runs, so an action that throws, stops or destroys
        // the cut-scene still leaves its mark.
        probe.onTrigger = [=, this] {
            m_heard.push_back(name);
            then.CallIfSet();
        };
        return probe;
    }

    Ref<Cutscene> m_cutscene = SceneObject::Create("T_1")->AddComponent<Cutscene>();
    std::vector<std::string> m_heard;
};

// The items are added out of order on purpose. The failing one and the cut lie a millisecond
// apart, so the error must not keep the next item from firing. Only 1.2 s are played, short of
// "later" at 1.5, so that item, "last" and the end are reached through the cut's jump alone.
TEST_F(CutsceneTest, ItemsFireOnceInOrderOfTimeEvenWhenOneStepsOrFails) {
    At(2, "last");
    At(0.502f, "cut", [&] { m_cutscene->CutToNextMilestone(); });
    At(0.501f, "fails", [] { throw Error("broken item"); });
    At(1.5f, "later");
    At(0, "first");
    m_cutscene->Play();
    Seconds(1.2);
    EXPECT_THAT(m_heard, ElementsAre("first", "fails", "cut", "later", "last", "finished"));
    EXPECT_EQ(m_log.Count("broken item"), 1);
}

// The second item is due a millisecond after the stop and must still be held back. A stop also
// counts as an ending, hence "finished".
TEST_F(CutsceneTest, NothingFiresAfterAnItemStopsOrDestroysIt) {
    At(0.501f, "stop", [&] { m_cutscene->Stop(); });
    At(0.502f, "never");
    m_cutscene->Play();
    Seconds(3);
    EXPECT_THAT(m_heard, ElementsAre("stop", "finished"));

    // Added behind the fixture's own listener, this one destroys the cut-scene from inside its
    // event. The second run adds "stop" and "finished" to the two entries of the first, which
    // makes four.
    m_cutscene->CutsceneFinished.Add([](Cutscene& ended) { DestroyImmediate(ended.GetSceneObject()); });
    m_cutscene->Play();
    Seconds(3);
    EXPECT_EQ(m_heard.size(), 4u);
}

TEST_F(CutsceneTest, TheStartTakesTwoFramesOnceAndCanBeCancelled) {
    m_cutscene->Play();
    m_cutscene->Stop();
    Frames(5);
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Inactive);

    m_cutscene->Play();
    Frames();
    // Play is called again while the first start is still pending. If that began the wait afresh
    // or started a second run, the clock would not stand at exactly 1 after the 64 frames below.
    m_cutscene->Play();
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Inactive);
    Frames(64);
    EXPECT_EQ(m_cutscene->RunningTime(), 1);

    // A second start while the first is under way is the same start, and one stop ends it.
    m_cutscene->Stop();
    m_cutscene->Play();
    Frames();
    m_cutscene->Play();
    m_cutscene->Stop();
    Frames(5);
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Inactive);
}

// The first skip fires "skin" on its way and halts at "name", which carries the flag and pauses
// again. No flagged item follows, so the second skip reaches the end within the call itself: no
// frame is stepped before the last check.
TEST_F(CutsceneTest, ADialogueSkipRunsToTheInterruptingItemAndThenToTheEnd) {
    const Action pause = [&] { m_cutscene->Pause(); };
    At(0.1f, "dialogue", pause);
    At(0.5f, "skin");
    At(1, "name", pause).intteruptSkipDialog = true;
    At(1.5f, "night");
    m_cutscene->Play();
    Seconds(3);
    EXPECT_TRUE(m_cutscene->OnClickSkipDialog());
    m_cutscene->SkipDialog();
    Seconds(3);
    EXPECT_THAT(m_heard, ElementsAre("dialogue", "skin", "name"));
    m_cutscene->SkipDialog();
    EXPECT_THAT(m_heard, ElementsAre("dialogue", "skin", "name", "night", "finished"));
}

// The clock stands at 0.1 when the skip begins. The stop at 0.5 must end both the cut-scene and
// the skip's run, so "later" stays silent and the ending is heard once.
TEST_F(CutsceneTest, ADialogueSkipEndsWhereAnItemStopsTheCutscene) {
    At(0.1f, "dialogue", [&] { m_cutscene->Pause(); });
    At(0.5f, "stop", [&] { m_cutscene->Stop(); });
    At(1, "later");
    m_cutscene->Play();
    Seconds(0.5);
    EXPECT_TRUE(m_cutscene->OnClickSkipDialog());
    m_cutscene->SkipDialog();
    Seconds(3);
    EXPECT_THAT(m_heard, ElementsAre("dialogue", "stop", "finished"));
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Inactive);
}

TEST_F(CutsceneTest, AResumeFiresNothingEarlierAndIsNotRevertedSinceItWasNeverStartedAfresh) {
    const auto actor = SceneObject::Create("Actor");
    auto& move = Add<MoveByPathAction>(0, actor);
    move.duration = 2;
    // Two legs of 2 units make 4 units in 2 s. At 1.5 s the actor has gone 3 units: 2 along x and
    // 1 along z, which gives (2, 0, 2).
    move.path = {{0, 0, 1}, {2, 0, 1}, {2, 0, 3}};
    move.revertsAtRuntime = true;
    At(0.5f, "before");
    At(1.5f, "after");
    // Setting the time poses the actor but fires no probe. After the resume "before" at 0.5 counts
    // as past, while "after", due exactly at the resume time, still fires.
    m_cutscene->SetRunningTime(1.5f);
    EXPECT_EQ(actor->GetTransform().Position(), Vector3(2, 0, 2));
    m_cutscene->SetState(CutsceneState::Paused);
    m_cutscene->Play();
    Seconds(0.6);
    EXPECT_THAT(m_heard, ElementsAre("after", "finished"));
    EXPECT_EQ(actor->GetTransform().Position(), Vector3(2, 0, 3));
}

TEST_F(CutsceneTest, ACountedResumeGoesOnOnceEveryPauseIsUsedUpAndStepsAtOnce) {
    int started = 0;
    m_cutscene->CutsceneStarted.Add([&](Cutscene&) { ++started; });
    m_cutscene->Play();
    Frames(4);
    m_cutscene->Pause();
    Frames();
    m_cutscene->pauseCount = 2;
    m_cutscene->Play(false);
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Paused) << "only a cloned cut-scene takes a counted resume";

    m_cutscene->SetCloned(true);
    const float pausedAt = m_cutscene->RunningTime();
    m_cutscene->Play(true);
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Paused);
    EXPECT_EQ(m_cutscene->pauseCount, 1);
    // The first counted resume only lowers the count from 2 to 1. This one uses up the last pause,
    // and the clock takes its first step inside the call, before a frame has passed.
    m_cutscene->Play(true);
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Playing);
    EXPECT_TRUE(m_cutscene->updating);
    EXPECT_EQ(m_cutscene->RunningTime(), pausedAt + float(kStep));
    Frames();
    EXPECT_EQ(m_cutscene->RunningTime(), pausedAt + float(2 * kStep));
    m_cutscene->Play(true);
    EXPECT_EQ(started, 2) << "a playing cut-scene takes no counted resume";
}

TEST_F(CutsceneTest, WaitsFromTheFirstArrivalToTheLastWithItsSoundHeld) {
    auto& sound = Add<AudioClipItem>(0);
    sound.duration = 2;
    const auto source = sound.GetSceneObject().AddComponent<AudioSource>();
    (source->clip = MakeRef<AudioClip>())->length = 9;
    m_cutscene->movingCount = 2;
    m_cutscene->isLooping = true;
    m_cutscene->Play();
    Seconds(1);
    m_cutscene->reduceMoving();
    Seconds(3);
    EXPECT_FALSE(source->IsPlaying());
    m_cutscene->reduceMoving();
    EXPECT_TRUE(source->IsPlaying());
    // Play goes on from about 1 s, so 1.5 s more pass the end at 2 and lead about half a second
    // into the next round. The clip is 9 long and would be near 2.5 by now had the loop not
    // restarted it.
    Seconds(1.5);
    EXPECT_THAT(m_heard, ElementsAre("finished"));
    EXPECT_EQ(m_cutscene->State(), CutsceneState::Playing);
    EXPECT_LT(source->Time(), 0.6f);
}

TEST_F(CutsceneTest, ReferencesAreKeptAsPathsAndFindHiddenCharacters) {
    const auto actors = SceneObject::Create("Actors");
    const auto hero = SceneObject::Create("101", actors->GetTransform());
    const auto prop = SceneObject::Create("Prop");
    auto& follow = Add<FollowAction>(0, prop);
    follow.target = hero->GetTransform();
    m_cutscene->SaveReference();
    // The group's actor comes first and the item's target second, each followed by an empty entry.
    // MapActors takes the last name of the path "/Actors/101" but leaves "Prop" out.
    EXPECT_THAT(m_cutscene->ActorIds, ElementsAre("/Prop", std::nullopt, "/Actors/101", std::nullopt));
    EXPECT_THAT(m_cutscene->MapActors, ElementsAre("101"));

    actors->GetTransform().SetParent(SceneObject::Create("MapRoot")->GetTransform());
    hero->SetActive(false);
    follow.target = nullptr;
    // A path names the parents too, so moving the actors under another root means writing the new
    // path before loading. The hero is inactive by now and must be found nevertheless.
    m_cutscene->ActorIds[2] = "/MapRoot/Actors/101";
    m_cutscene->LoadReference(true);
    EXPECT_EQ(follow.target, &hero->GetTransform());

    // "1001_Old" is cut down to "1001"; the name without digits, the six-digit one and the empty
    // one are dropped.
    m_cutscene->MapActors = {"101", "1001_Old", "Tom", "123456", ""};
    EXPECT_THAT(m_cutscene->filterMapActors(), ElementsAre("101", "1001"));
}

TEST_F(ClientTest, ACutsceneTemplateLendsItsActorToAParentWhileTheActionRuns) {
    m_resources.Write("Assets/Ride.prefab", R"({"components": {"Cutscene":
        {"duration": 2, "ActorIds": ["/Rider", null, "/Cart", null]}}, "children": [
        {"name": "Group", "components": {"ActorTrackGroup": {}}, "children": [
          {"name": "Track", "components": {"TimelineTrack": {}}, "children": [
            {"name": "Move", "components": {"Transform": {}, "LerpTransformAction": {"duration": 0.25, "revert": true}}},
            {"name": "Ride", "components": {"ParentAction": {"firetime": 0.5, "duration": 1}}}]}]}]})");
    Boot();
    Transform& rider = SceneObject::Create("Rider")->GetTransform();
    Transform& cart = SceneObject::Create("Cart")->GetTransform();
    rider.SetPosition({1, 0, 0});
    const auto cutscene = core::ResourceExtensions::LoadSceneObject("Assets/Ride.prefab")->GetComponent<Cutscene>();
    // The paths are resolved here, so the rider and the cart have to be in the scene beforehand.
    cutscene->LoadReference(true);
    cutscene->Play();
    // One second in, the move has ended at the origin and the ride, from 0.5 to 1.5, is still
    // running. The stop therefore has to undo both: the parent and the position (1, 0, 0).
    Seconds(1);
    EXPECT_EQ(rider.Parent(), &cart);
    EXPECT_EQ(rider.Position(), Vector3(0));
    cutscene->Stop();
    EXPECT_TRUE(rider.Parent().IsNull());
    EXPECT_EQ(rider.Position(), Vector3(1, 0, 0));
}

}  // namespace
}  // namespace brannock::map
