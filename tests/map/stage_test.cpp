/*
 * Runs the map stage end to end: cutscenes, the characters they move and swap, the forms that hold
 * them, idle picks and the change of day and night. A test writes prefabs, cutscene templates or
 * tables into a resource folder, boots the client, plays something and then lets simulated frames
 * or seconds pass before checking. Results are read from the live objects, from event lists, from
 * the log and from script through Eval. Here T_ names serve as main cutscenes, which replace one
 * another, and R_ names as side ones that play next to others.
 */
#include "core/config/game_config.h"
#include "core/events/game_events.h"
#include "core/scenes/scene_manager.h"
#include "engine/animation/animator.h"
#include "engine/input/input.h"
#include "engine/render/material.h"
#include "engine/render/renderer.h"
#include "map/camera/area_manager.h"
#include "map/camera/area_operations.h"
#include "map/characters/avatar.h"
#include "map/characters/map_actor.h"
#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/cutscene/day_cycle.h"
#include "map/cutscene/idle_cutscenes.h"
#include "map/cutscene/story_screens.h"
#include "map/house/map_manager.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"
#include "support/client_test.h"
#include "support/cutscene_templates.h"
#include "support/tables.h"

namespace brannock::map {
namespace {

using namespace CutsceneManager;
using testing::ElementsAre;
using testing::IsEmpty;

// Base of the map tests, adding shortcuts for starting cutscenes and for asking what is still
// running.
class Stage : public ClientTest {
protected:
    // ASSERT_TRUE needs a void function, and on failure it leaves this helper alone, not the test
    // that called it.
    void BootToIdle() {
        Boot();
        ASSERT_TRUE(RunUntil([] { return IsPlaying("R_lookAround"); }));
    }
    static MapViewRoot& Root() { return *MapManager::ViewRoot(); }
    // Relies on Play running the callback before it returns; otherwise the result is empty. The
    // Ref does not keep the cutscene alive: it tests false once the cutscene is destroyed, which
    // many tests use to see that one is gone.
    static Ref<Cutscene> Started(const std::string& name) {
        Ref<Cutscene> started;
        Play(name, false, 0, [&](const Ref<Cutscene>& cutscene) { started = cutscene; });
        return started;
    }
    bool Logged(const std::string& text) { return m_log.Count(text) > 0; }
    // An empty string means that nothing is tracked; several names would be joined by commas.
    std::string Tracked() { return Eval("native.CutsceneManager.PlayingCutscenes.Keys.join()"); }
};

TEST_F(Stage, MainCutscenesReplaceOneAnotherAndLeaveNoInstanceBehind) {
    WriteCutscene(m_resources, "T_a", R"("LinkCutscene": "T_link")");
    WriteCutscene(m_resources, "T_b", R"("MapActors": ["1", "1_Old", "77"])");
    BootToIdle();
    // Both are references to lists that go on filling, so they must be taken before the first
    // play.
    const auto &starts = Listen(60030), &ends = Listen(60031);

    // The three plays come in one frame, so T_a is replaced by itself and then by T_b before it
    // has run.
    const Ref<Cutscene> first = Started("T_a"), again = Started("T_a"), other = Started("T_b");
    Frames(3);
    EXPECT_FALSE(first || again);
    EXPECT_TRUE(isInMain());
    // T_link is missing here and in the starts below: a cutscene that is replaced does not start
    // the one linked to it.
    EXPECT_EQ(Tracked(), "T_b");
    // The cast of T_b also names 77 and 1_Old, and the character 1 must still be bound to the new
    // cutscene.
    EXPECT_EQ(Root().GetActor("1")->CurrentCutscene(), other);

    EXPECT_FALSE(Started("T_missing"));
    Seconds(1);
    EXPECT_FALSE(isInMain());
    EXPECT_FALSE(Started("T_missing") || isInMain());
    Frames(1);
    EXPECT_EQ(Eval("native.MapManager.camControl"), "true");
    // A missing template is announced as a start but has no matching end, so starts and ends
    // cannot be paired one to one.
    EXPECT_THAT(starts, ElementsAre("T_a", "T_a", "T_b", "T_missing", "T_missing"));
    EXPECT_THAT(ends, ElementsAre("T_a", "T_b"));
}

// A replayed template that holds no cut-scene is reported as one that failed to load.
TEST_F(Stage, AReplayOfATemplateWithoutACutsceneIsReportedAsAFailedLoad) {
    // The prefab is valid but holds just a name, so loading succeeds and the failure comes from
    // the absent cutscene.
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Cutscenes/day1/T_crate.prefab", R"({"name": "Crate"})");
    BootToIdle();
    core::GameConfig::Instance().SetDebugEnable(true);
    Eval("native.CutsceneManager.Replay('T_crate')");
    Seconds(1);
    EXPECT_EQ(m_log.Count("加载Replay剧情失败！ T_crate"), 1);
    // The failure must be noticed by a check, not by running into a null.
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(Stage, AMainCutscenePlayedOutsideTheMapStillRunsToItsEnd) {
    WriteCutscene(m_resources, "T_a", R"("duration": 0.5)");
    Boot();
    // The play below happens after the map is left, yet it must count as a main cutscene and end
    // by its own duration of 0.5 s.
    MapManager::ExitMap(true);
    EXPECT_TRUE(Started("T_a"));
    EXPECT_TRUE(isInMain());
    Seconds(1);
    EXPECT_FALSE(IsPlaying("T_a") || isInMain());
}

TEST_F(Stage, AFurnitureSkinThatACutsceneSetsAppearsOnceItHasCome) {
    WriteCutscene(m_resources, "T_gate", R"("duration": 0.2)", R"("SetObjSkinIdx": {"ObjId": "Gate", "Index": 2})");
    Boot();
    Play("T_gate");
    MapViewObject& gate = *Root().GetMapViewRoomByRoomID("Garden")->GetObj("Gate");
    // The skin arrives some time after the event, so the test waits for its index instead of
    // counting frames.
    ASSERT_TRUE(RunUntil([&] { return gate.SkinIndex() == 2; }));
    EXPECT_EQ(gate.SkinObject()->GetTransform().Find("animatorRoot")->GetComponent<engine::Animator>()->CurrentState(0),
              "appear");
}

TEST_F(Stage, ACameraShakenAgainMidShakeComesToRestWhereItWas) {
    // The second shake begins half a second after the first. If it took the displaced camera for
    // the resting place, the camera would end up shifted.
    WriteCutscene(m_resources, "T_shake", R"("duration": 3)",
                  R"("CameraShakeEvent": [{"firetime": 0.1}, {"firetime": 0.6}])");
    Boot();
    engine::Transform& camera = MapManager::mapCamera()->GetTransform();
    // Read before Play, while the camera is still unmoved.
    const Vector3 rest = camera.Position();
    Play("T_shake");
    Seconds(3);
    EXPECT_LT(glm::distance(camera.Position(), rest), 1e-4f);
}

TEST_F(Stage, AShakeOfTheInterfaceLeavesItsOtherTweensRunning) {
    WriteCutscene(m_resources, "T_shake", R"("duration": 2)",
                  R"("CameraShakeEvent": {"firetime": 0.1, "mShakeCamera": "UICamera"})");
    Boot();
    // Builds the path UICanvas/Common by hand, so that the tween below has an object to be bound
    // to.
    engine::SceneObject::Create("Common", engine::SceneObject::Create("UICanvas")->GetTransform());
    bool isFaded = false;
    // At 10 seconds this tween cannot finish by itself within the half second the test runs.
    const Ref<engine::Tween> fade =
        engine::Tween::Start(10, [](float) {}).SetTarget(engine::FindByScenePath("UICanvas/Common")).OnComplete([&] {
            isFaded = true;
        });
    Play("T_shake");
    Seconds(0.5);
    // Two ways of losing the tween are told apart: forcing it to its end would set isFaded, and
    // killing it would make it inactive.
    EXPECT_FALSE(isFaded);
    EXPECT_TRUE(fade->IsActive());
}

TEST_F(Stage, LeavingTheMapEndsItsCutscenesWithoutStartingWhatFollowsThem) {
    WriteCutscene(m_resources, "T_a", R"("MapActors": ["1"], "LinkCutscene": "T_link")");
    // At 30 seconds, T_link would still be tracked at the check below if leaving the map had
    // started it.
    WriteCutscene(m_resources, "T_link", R"("duration": 30)");
    BootToIdle();
    ASSERT_TRUE(Started("T_a"));
    Frames(3);
    MapManager::ExitMap(false);
    Frames(2);
    EXPECT_EQ(Tracked(), "");
}

TEST_F(Stage, AHeldCutsceneOperationPlaysItsCutsceneOnce) {
    WriteCutscene(m_resources, "T_a", R"("duration": 30)");
    Boot();
    const auto operation = MakeRef<AOPCutscene>();
    operation->cutsceneName = "T_a";
    AreaManager::Instance().SetAreaOP(operation);
    AreaManager::Instance().excuteAreaOP();
    EXPECT_TRUE(IsPlaying("T_a"));
    // The operation is used up by running it, so a second call would find nothing to play.
    EXPECT_FALSE(AreaManager::Instance().hasAreaOP());
}

TEST_F(Stage, ASideCutsceneStartsOverAndOnlyAMainOneResumes) {
    WriteCutscene(m_resources, "R_side", R"("duration": 30)");
    // The two dialogs lie on either side of the resume logic: with a start at 12.5, the one at 5
    // is long past and the one at 12.45 is just 0.05 s behind.
    WriteCutscene(m_resources, "T_a", R"("duration": 30)",
                  R"("DialogEvent": [{"firetime": 5, "DialogId": 1}, {"firetime": 12.45, "DialogId": 2}])");
    Boot();
    const auto& forms = Listen(60014);
    const Ref<Cutscene> first = Started("R_side");
    // The start time of 12.5 is ignored for a side cutscene, which begins again at 0.
    Play("R_side", true, 12.5f, [](const Ref<Cutscene>& second) { EXPECT_EQ(second->RunningTime(), 0); });
    Frames(5);
    // Playing R_side again destroys the first instance, though the name stays in play.
    EXPECT_FALSE(first);
    EXPECT_TRUE(IsPlaying("R_side"));

    Play("T_a", true, 12.5f);
    Seconds(1);
    // Dialog 1 is skipped, while dialog 2 still opens although its time is slightly before the
    // resume point.
    EXPECT_THAT(forms, ElementsAre("UIDialog,2,0,0,1,True"));
    // 99 lies beyond the duration of 30, so the cutscene is over at once and no main one is left.
    Play("T_a", true, 99);
    EXPECT_FALSE(isInMain());
    EXPECT_EQ(Eval("native.CutsceneManager.MainCutsene"), "null");
    Frames(2);
    // Ending while a dialog is open must not leave the character in its talking state.
    EXPECT_NE(Root().GetActor("1")->State(), EState::Talk);
}

// Plays one short cutscene per form. It must outlast its duration of 0.2 s while the form is open,
// and end once the hook of that form is called.
TEST_F(Stage, EachFormHoldsTheCutsceneUntilItsOwnHook) {
    const struct {
        // item is the event in the template, payload the text that event 60014 must carry, and
        // hook the script call that closes the form. The hook includes its class, since one of
        // them belongs to a different class.
        std::string item, payload, hook;
    } cases[] = {
        {R"("ShowRewardEvent": {"RewardID": 4})", "UIShowReward,4", "TSCutsceneeExtensions.UIShowRewardHideEnd()"},
        {R"("PopPhotoEvent": {"PhotoId": 5})", "UIPopPhoto,5,1", "TSCutsceneeExtensions.UIPopPhotoHideEnd()"},
        {R"("GiveBFGiftEvent": {})", "UIBoyFriends", "TSCutsceneeExtensions.UIEDUGuideGiveGiftHideEnd()"},
        {R"("ChoiceStoryEvent": {"StoryClip": "x"})", "CutsceneChangeToChoice,x",
         "TSCutsceneeExtensions.UICloseCallType(0)"},
        {R"("ChooseHeroEvent": {})", "UIChooseHero", "TSCutsceneeExtensions.UIChooseHeroHideEnd()"},
        {R"("TriggerSpecialVisitEvent": {"VisitTaskId": 6})", "TriggerSpecialVisitEvent,6",
         "TriggerSpecialVisitEvent.CloseCallBack()"}};
    Boot();
    const auto& forms = Listen(60014);
    for (const auto& [item, payload, hook] : cases) {
        // The list of opened forms grows from case to case, so its size gives a fresh name.
        const std::string name = fmt::format("T_{}", forms.size());
        WriteCutscene(m_resources, name, R"("duration": 0.2)", item);
        Play(name);
        Frames(5);
        // These hooks belong to other forms and must release nothing. UICloseCallType is told
        // apart by its argument: the choice form waits for 0, and 1 is sent here.
        Eval("native.TSCutsceneeExtensions.UICloseCallType(1); native.TSCutsceneeExtensions.UIDialogHideEnd()");
        Seconds(0.5f);
        // Stops the test here, because a cutscene that has already ended would make the hook check
        // below meaningless.
        ASSERT_TRUE(isInMain()) << payload;
        EXPECT_EQ(forms.back(), payload);
        Eval("native." + hook);
        Seconds(0.5f);
        EXPECT_FALSE(isInMain()) << payload;
    }
}

TEST_F(Stage, OverlaysCloseAtTheirEndOrWithTheCutscene) {
    // The spine overlay ends by itself after 0.1 s, the interlude would last 8 s, and the dream at
    // 7 s is never reached before StopAll. The wait at 0.5 s pauses the cutscene until a key is
    // pressed.
    WriteCutscene(m_resources, "T_a", R"("duration": 9)", R"(
        "ActorSpineEvent": {"duration": 0.1, "HeroID": 2, "exitType": "CenterFade"}, "InterludeEvent": {"duration": 8},
        "DreamEvent": {"firetime": 7}, "SendEvent": {"enventID": 5}, "WaitingForOperationEvent": {"firetime": 0.5})");
    Boot();
    const auto &opened = Listen(60014), &closed = Listen(60015);
    const Ref<Cutscene> cutscene = Started("T_a");
    Seconds(1);
    EXPECT_EQ(cutscene->State(), CutsceneState::Paused);
    engine::Input::PressKey("Space");
    Frames(2);
    EXPECT_EQ(cutscene->State(), CutsceneState::Playing);
    StopAll();
    Frames(1);
    EXPECT_THAT(opened, ElementsAre("UIActorSpine:2,idle,0,3", "UIInterlude"));
    // The first was closed by its own end and the second by StopAll, and neither is closed twice.
    EXPECT_THAT(closed, ElementsAre("UIActorSpine", "UIInterlude"));
}

TEST_F(Stage, AModelChangeRebindsTheActorAndAFailedOneStillGoesOn) {
    // The coat borrows the base character as its template, so it loads as a full character under
    // another model name.
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/2s/2_Coat/2_Coat.prefab",
                      R"({"template": "Assets/Brannock/Res/OrchelMap/Actors/2s/2/2.prefab"})");
    // The coat exists, but 2_None has no prefab; its failure must neither undo the first change
    // nor hold the cutscene.
    WriteCutscene(m_resources, "T_a", R"("duration": 1, "MapActors": ["2"])", R"("ChangeModleTMPEvent": [
        {"actorId": "2", "modleId": "2_Coat"}, {"firetime": 0.2, "actorId": "2", "modleId": "2_None"}])",
                  R"("Transform": {"position": [7, 0, 0]}, "MoveToTransfromEvent": {"firetime": 0.1})");
    Boot();
    Play("T_a");
    // Taken right after Play, while the old model still stands; the swap destroys it, which
    // empties this Ref.
    const Ref<MapViewActor> before = Root().GetActor("2");
    ASSERT_TRUE(RunUntil([] { return !isInMain(); }));
    EXPECT_FALSE(before);
    EXPECT_EQ(Root().GetActor("2")->ModelName(), "2_Coat");
    // The move to x = 7 has to reach the character now in place, not the destroyed one.
    EXPECT_EQ(Root().GetActor("2")->GetTransform().Position().x, 7);
    EXPECT_TRUE(Logged("change failure"));
}

TEST_F(Stage, ModelChangesUnderWayTogetherEachResumeTheirOwnCutscene) {
    for (const char* model : {"2_Coat", "2_Hat"}) {
        m_resources.Write(fmt::format("Assets/Brannock/Res/OrchelMap/Actors/2s/{0}/{0}.prefab", model),
                          R"({"template": "Assets/Brannock/Res/OrchelMap/Actors/2s/2/2.prefab"})");
    }
    WriteCutscene(m_resources, "R_coat", R"("duration": 0.5)",
                  R"("ChangeModleTMPEvent": {"actorId": "2", "modleId": "2_Coat"})");
    WriteCutscene(m_resources, "R_hat", R"("duration": 0.5)",
                  R"("ChangeModleTMPEvent": {"actorId": "2", "modleId": "2_Hat"})");
    Boot();
    // Both cutscenes change character 2 at the same time. If a finished change woke just the
    // latest one, the other would never end and RunUntil would fail.
    const Ref<Cutscene> coat = Started("R_coat"), hat = Started("R_hat");
    ASSERT_TRUE(coat && hat);
    EXPECT_TRUE(RunUntil([&] { return !coat && !hat; }));
}

TEST_F(Stage, ALoadThatFailedIsNobodyAndIsNotTriedAgain) {
    WriteSampleTables(m_resources.Root(), R"({"ConfRole": [{"id": "8", "ModelId": "8"}]})");
    Boot();
    // 8 has a role but no prefab, and 9 is given no role by this test. Neither 2/Hat nor 2_Old
    // gets a key of its own below; there is a single 2.
    for (const char* id : {"8", "9", "2/Hat", "2_Old"}) Root().LoadMapActor(id, true);
    EXPECT_TRUE(Logged("加载地图玩家失败："));
    // From here on a prefab for 8 exists, after its first load has failed.
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/8s/8/8.prefab",
                      R"({"template": "Assets/Brannock/Res/OrchelMap/Actors/2s/2/2.prefab"})");
    Root().LoadMapActor("8", true);
    // The keys are read first, before the unload and the exit can change them. The failed ids stay
    // as keys, so playing an animation, unloading and leaving the map must all cope with entries
    // that hold no character.
    EXPECT_EQ(Eval(R"(const map = native.MapManager, keys = map.viewRoot.actors.Keys.join();
                      map.viewRoot.PlayActorAnim('8', 'wave'), map.UnloadActor('9'), map.ExitMap(false);
                      `${keys} ${map.GetActor('8')} ${map.viewRoot.GetActorHead('8')}`)"),
              "1,8,9,2 null null");
}

TEST_F(Stage, ATemplateThatIsMissingOrNoCharacterLeavesOneLineAndNothingInTheScene) {
    WriteSampleTables(m_resources.Root(),
                      R"({"ConfRole": [{"id": "7", "ModelId": "7"}, {"id": "8", "ModelId": "8"}]})");
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/8s/8/8.prefab", R"({"name": "Crate"})");
    Boot();
    core::GameConfig::Instance().SetDebugEnable(true);
    // Counted after Boot, so characters loaded by the start itself do not upset the comparison.
    const size_t children = core::ReSceneManager::Instance().actorParent->Children().size();
    Root().LoadActorSync("7", true);
    EXPECT_EQ(m_log.Count("load map actor null ！！  path：Assets/Brannock/Res/OrchelMap/Actors/7s/7/7.prefab"), 1);
    // The lower loading layers must stay silent, so the missing file is reported once, by the map.
    for (const char* line : {"同步加载资源", "找不到Template:", "Can not load asset"}) EXPECT_EQ(m_log.Count(line), 0);

    Root().LoadActorSync("8", true);
    // Clears the failed entry, since a failed load is remembered and would not be tried again. The
    // second attempt then takes the other loading call, which brings the count to 2.
    Root().UnLoadActor("8");
    Root().LoadMapActor("8", true);
    EXPECT_EQ(m_log.Count("GetComponent actor null ！！  path：Assets/Brannock/Res/OrchelMap/Actors/8s/8/8.prefab"), 2);
    // Gives the rejected object a frame to leave the scene.
    Frames(1);
    EXPECT_EQ(core::ReSceneManager::Instance().actorParent->Children().size(), children);
    EXPECT_FALSE(engine::Scenes::Find("Crate") || engine::Scenes::Find("8"));
}

TEST_F(Stage, AModelSwapWithoutARoleOrACharacterAnswersFalseAndKeepsTheOneThere) {
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/2s/2_Bare/2_Bare.prefab", R"({"name": "Crate"})");
    m_resources.Write("Assets/Brannock/Res/OrchelMap/Actors/2s/2_Coat/2_Coat.prefab",
                      R"({"template": "Assets/Brannock/Res/OrchelMap/Actors/2s/2/2.prefab"})");
    Boot();
    core::GameConfig::Instance().SetDebugEnable(true);
    Root().LoadMapActor("2", true);
    const Ref<MapViewActor> before = Root().GetActor("2");
    ASSERT_TRUE(before);
    std::string answers;
    // The first pair has a model without a character, the second an id without a role.
    for (const auto& [actorId, modelId] : {std::pair("2", "2_Bare"), {"77", "2_Coat"}}) {
        Root().ChangeModel(actorId, modelId, [&](bool isChanged) { answers += ToText(isChanged) + ' '; });
    }
    // "False " has 6 characters, so two refusals give 12. With a "True " among them the text
    // reaches 11 at most and the wait fails.
    ASSERT_TRUE(RunUntil([&] { return answers.size() > 11; })) << answers;
    Frames(1);
    EXPECT_EQ(answers, "False False ");
    // The refused swap must keep the very same object, not a reloaded copy.
    EXPECT_EQ(Root().GetActor("2"), before);
    EXPECT_FALSE(Root().GetActor("77"));
    EXPECT_TRUE(Logged("can not find tableRole , actorId : 77"));
    EXPECT_FALSE(engine::Scenes::Find("Crate"));
}

TEST_F(Stage, NothingStaysTrackedOrPausedWhenACharacterOrTheAreaGoes) {
    // movingCount matches the two move actions. The cutscene pauses while the character walks, so
    // losing the walker could leave it paused for good.
    WriteCutscene(m_resources, "T_walk", R"("duration": 1, "MapActors": ["2"], "movingCount": 2)", "", R"(
        "Transform": {"position": [-21, 0, -2]}, "MoveToTargetAction": [{}, {"firetime": 0.1}])");
    WriteCutscene(m_resources, "T_talk", R"("MapActors": ["1"], "LinkCutscene": "T_walk")", R"("DialogEvent": {})");
    BootToIdle();
    // The idle cutscene is running when its character is hidden and unloaded, and it must go too.
    Root().GetActor("1")->SetActorActive(false);
    Root().UnLoadActor("1");
    EXPECT_EQ(Tracked(), "");

    const Ref<Cutscene> walk = Started("T_walk");
    Seconds(0.5f);
    EXPECT_EQ(walk->State(), CutsceneState::Paused);
    // Destroys the walker directly, without going through UnLoadActor; the cutscene must still
    // end.
    engine::DestroyImmediate(Root().GetActor("2")->GetSceneObject());
    Seconds(1.5f);
    EXPECT_EQ(Tracked(), "");

    // T_talk stops at its dialog, and T_walk would follow it if it ended normally.
    const Ref<Cutscene> talk = Started("T_talk");
    Frames(5);
    auto& scenes = core::ReSceneManager::Instance();
    scenes.LoadScene(
        1, false, {}, [&](bool) { scenes.RefreshActiveSceneState(1); }, nullptr, nullptr);
    Seconds(1);
    // This answer comes after the scene change has ended the cutscene. It must find nothing to
    // resume and must not start T_walk.
    Eval("native.TSCutsceneeExtensions.UIDialogHideEnd()");
    EXPECT_FALSE(talk || isInMain());
    EXPECT_EQ(Tracked(), "");
    EXPECT_THAT(scenes.actorParent->Children(), IsEmpty());

    // Returning to scene 0 has to bring the idle cutscene back.
    scenes.RefreshActiveSceneState(0);
    EXPECT_TRUE(RunUntil([] { return IsPlaying("R_lookAround"); }));
}

// A hidden character walks no further, and so would never arrive.
TEST_F(Stage, AWalkWhoseCharacterIsHiddenNoLongerHoldsItsCutscene) {
    WriteCutscene(m_resources, "T_walk", R"("duration": 1, "MapActors": ["2"], "movingCount": 2)", "", R"(
        "Transform": {"position": [-21, 0, -2]}, "MoveToTargetAction": [{}, {"firetime": 0.1}])");
    BootToIdle();
    const Ref<Cutscene> walk = Started("T_walk");
    Seconds(0.5f);
    // Makes sure the walk is really holding the cutscene before the character is hidden.
    ASSERT_EQ(walk->State(), CutsceneState::Paused);
    Root().GetActor("2")->GetSceneObject().SetActive(false);
    EXPECT_TRUE(RunUntil([&] { return !walk; }));
}

// The sample's characters have no shader switch: they fade without an error (one for every new player's first
// cut-scene); one that has it is given its second shader.
TEST_F(Stage, AFadeSwitchesTheShaderOfACharacterThatHasASwitchAndFadesEveryCharacter) {
    WriteCutscene(m_resources, "T_fade", R"("duration": 1, "MapActors": ["2"])", "",
                  R"("FadeTransparent": {"firetime": 0, "duration": 0.4, "From": 0, "To": 1})");
    BootToIdle();
    // This first run brings character 2 onto the map, where it stays afterwards, so that a body
    // can be attached to it.
    const Ref<Cutscene> cast = Started("T_fade");
    ASSERT_TRUE(RunUntil([&] { return !cast; }));
    engine::SceneObject& actor = Root().GetActor("2")->GetSceneObject();
    const auto body = engine::SceneObject::Create("Body", actor.GetTransform())->AddComponent<engine::SpriteRenderer>();
    body->SetSharedMaterial(MakeRef<engine::Material>(engine::Shader::Find("Sprite")));
    const Ref<engine::Shader> transparent = engine::Shader::Find("Brannock/Transparent");
    // The case without a switch has to come first, because the component added for the second is
    // not removed.
    for (const bool hasSwitch : {false, true}) {
        if (hasSwitch) {
            const auto shaders = actor.AddComponent<SwitchShader>();
            shaders->renderer = body;
            shaders->shaderB = transparent;
        }
        body->SetColor(body->GetColor().WithAlpha(0.5f));
        const Ref<Cutscene> fade = Started("T_fade");
        Seconds(0.2f);
        // 0.2 s into a fade of 0.4 s from 0 to 1 gives an alpha of about 0.5.
        EXPECT_NEAR(body->GetColor().a, 0.5f, 0.1f) << hasSwitch;
        ASSERT_TRUE(RunUntil([&] { return !fade; }));
        // The fade ends at 1 and not at the 0.5 the body had before, so To is an absolute alpha.
        EXPECT_FLOAT_EQ(body->GetColor().a, 1) << hasSwitch;
        EXPECT_EQ(body->SharedMaterial()->GetShader() == transparent, hasSwitch);
    }
    EXPECT_EQ(m_log.Count("Null reference"), 0);
}

TEST_F(Stage, IdleCutscenesLookAheadFromTheLastRewardedTask) {
    WriteSampleTables(m_resources.Root(), R"({
        "ConfTask": [{"id": 201, "DifferentHeroCutSceneID": [1, 4, 2]},
                     {"id": 204, "RandomCutSceneIds": [0, 1], "DifferentHeroCutSceneID": [2]}],
        "ConfHero": [{"id": 0, "LinkRoleId": 2}, {"id": 1, "LinkRoleId": 2}]})");
    Boot();
    auto& idle = RandomCutSceneManager::Instance();
    // Before a task is rewarded there is nothing to pick, which is answered with -1.
    EXPECT_EQ(idle.GetRandomCutSceneIdBaseActorId("2"), -1);
    const std::pair<std::string, std::vector<int>> cases[] = {
        {"29999", {1}}, {"101", {3, 4}}, {"103", {5, 6, 4}}, {"901", {1, 2}}, {"204", {}}};
    // The same manager takes the tasks in turn, so a list must replace the one before it: 204
    // gives an empty list right after {1, 2}. Task 204 names cutscenes 0 and 1 itself, but these
    // are not returned for it.
    for (const auto& [task, ids] : cases) {
        idle.OnTaskGetRewardDone(task);
        EXPECT_EQ(idle.GetRandomCutSceneIds(), ids) << task;
    }
}

TEST_F(Stage, DayNeedsNoNightBeforeAndTheCycleStopsWhereItIsTold) {
    Boot();
    auto& cycle = DayCycleController::Instance();
    const auto isNight = [] { return engine::Shader::IsGlobalKeywordEnabled("DARK_NIGHT_ON"); };
    bool isDay = false;
    // The callback must come even though it is day already, or whoever waits for it would hang.
    cycle.ChangeToDayMode(0.1f, [&] { isDay = true; });
    Seconds(0.2f);
    EXPECT_TRUE(isDay);

    cycle.EnableDayNightCycle(1);
    Seconds(2.5f);
    // With false the cycle runs on until night and stays there; with true, as further down, it is
    // day within one frame.
    cycle.DisableDayNightCycle(false);
    Seconds(3);
    EXPECT_TRUE(isNight());
    // A weight of 1 is the full night, so the cycle has not stopped half-way through the blend.
    EXPECT_EQ(cycle.Volume()->weight, 1);

    cycle.EnableDayNightCycle(1);
    Seconds(0.5f);
    cycle.DisableDayNightCycle(true);
    Frames(1);
    EXPECT_FALSE(isNight() || cycle.NightCamera()->IsEnabled());

    // A cycle started again half-way runs alone, so it too stops at the night it is told to.
    cycle.EnableDayNightCycle(1);
    Seconds(0.5f);
    cycle.EnableDayNightCycle(1);
    Seconds(0.5f);
    cycle.DisableDayNightCycle(false);
    Seconds(2);
    EXPECT_TRUE(isNight());
    EXPECT_EQ(cycle.Volume()->weight, 1);
    // Returns to day, so that the last part begins from a known state.
    cycle.DisableDayNightCycle(true);
    Frames(1);

    // Night asked for while the day still comes is where the house ends.
    cycle.ChangeToNightMode({}, 0.1f);
    Seconds(0.2f);
    // Both changes are asked for in the same frame, and the later one wins; two seconds are enough
    // for either to finish.
    cycle.ChangeToDayMode(1);
    cycle.ChangeToNightMode({}, 1);
    Seconds(2);
    EXPECT_TRUE(isNight() && cycle.NightCamera()->IsEnabled());
    EXPECT_EQ(cycle.Volume()->weight, 1);
}

TEST_F(Stage, NightsHearTheCameraSizeOnceAndNoneIsHeardByDay) {
    using core::GameEvents::CameraEvents::OnMainCameraSizeChangedEvent;
    Boot();
    auto& cycle = DayCycleController::Instance();
    // Other listeners may already be there, so the counts below are compared with this one.
    const size_t listeners = OnMainCameraSizeChangedEvent.Count();
    cycle.ChangeToNightMode({}, 0.1f);
    // The second request for night must not add a second listener.
    cycle.ChangeToNightMode({}, 0.1f);
    Seconds(0.2f);
    OnMainCameraSizeChangedEvent(7);
    EXPECT_EQ(cycle.NightCamera()->orthographicSize, 7);
    EXPECT_EQ(OnMainCameraSizeChangedEvent.Count(), listeners + 1);
    cycle.ChangeToDayMode(0.1f);
    Seconds(0.2f);
    EXPECT_EQ(OnMainCameraSizeChangedEvent.Count(), listeners);
}

TEST_F(Stage, ANightWithoutItsLayerFallsOnTheDefaultOne) {
    // This list names no layer for the night, so looking one up finds nothing.
    m_resources.Write("Settings/Layers.json", R"(["Default", "UI"])");
    Boot();
    DayCycleController::Instance().ChangeToNightMode({}, 0.1f);
    Seconds(0.2f);
    const auto rooms = Root().GetMapAllRoomObjects();
    // Without a room the loop below would pass without checking anything.
    ASSERT_FALSE(rooms.empty());
    for (const auto& room : rooms) EXPECT_EQ(room->Layer(), 0) << room->Name();
    // Layer 0 is the lowest bit of the mask; without it the night camera would not draw the rooms
    // moved there.
    EXPECT_EQ(DayCycleController::Instance().NightCamera()->cullingMask & 1, 1);
    EXPECT_EQ(m_log.Count("A layer lies between 0 and 31"), 0);
}

// Needs no client, as the path is worked out from the name alone.
TEST(Photos, LieFiveToAFolder) {
    using TSCutsceneeExtensions::getPhotoSpinePathByName;
    // The results fit (n - 10001) / 5 + 1 with division towards zero: 10011 gives 10 / 5 + 1 = 3,
    // 9999 gives 0 + 1 = 1, and 9991 gives -2 + 1 = -1, written as -001.
    EXPECT_EQ(getPhotoSpinePathByName("a_b_c_10011"),
              "Assets/Brannock/Res/Spine/PhotoSpines/Photo003/a_b_c_10011.asset");
    EXPECT_THAT(getPhotoSpinePathByName("a_b_c_9999"), testing::HasSubstr("Photo001/"));
    EXPECT_THAT(getPhotoSpinePathByName("a_b_c_9991"), testing::HasSubstr("Photo-001/"));
    // A name with three parts, or with a last part that is no number, gives an empty path.
    EXPECT_EQ(getPhotoSpinePathByName("a_b_10011") + getPhotoSpinePathByName("a_b_c_d"), "");
}

}  // namespace
}  // namespace brannock::map
