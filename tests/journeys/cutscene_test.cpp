/*
 * Plays scripts in the running game that move characters and play cutscenes, then compares the
 * lines they print. Both tests put kStage before their script for its shorthands. The scripts wait
 * on events and frames, so the printed order is the order in which things happened.
 */
#include "support/cutscene_templates.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;

// place rounds to one decimal, so tiny differences in where a walk ends do not change the printed
// line.
const std::string kStage = R"(
    const map = native.MapManager, player = native.CutsceneManager, hooks = native.TSCutsceneeExtensions;
    const actor = id => map.viewRoot.actors.get(id);
    const place = id => [map.GetActor(id).Position.x, map.GetActor(id).Position.z].map(n => n.toFixed(1)).join(' ');
)";

class CutsceneJourney : public Journey {};

// nearest is the smallest distance kept from a rectangle around (-18.7, -10.3), with half sizes
// 0.95 and 0.5; it would be negative inside. The starting point gives max(0.5 - 0.95, 1.8 - 0.5) =
// 1.3. The wait for 60034 is set up before the loop, so an event raised during the walk is not
// missed. The tap is aimed at a point 1 above the character's position, projected to the screen.
TEST_F(CutsceneJourney, ACharacterWalksRoundTheFurnitureToItsIdleSpotAndAnswersATap) {
    // The table stands in the straight line from the back of the kitchen to the garden.
    EXPECT_THAT(Lines(kStage + R"(
        map.makeActorSpeakAtPos('1', {x: -18.2, y: 0, z: -8.5}, {x: 0, y: 180, z: 0});
        map.makeActorWander('1');
        const started = event(60034);
        let nearest = Infinity, steps = 0;
        for (; actor('1').state == native.EState.Walk; ++steps, await frames(1)) {
            const {x, z} = map.GetActor('1').Position;
            nearest = Math.min(nearest, Math.max(Math.abs(x + 18.7) - 0.95, Math.abs(z + 10.3) - 0.5));
        }
        print(nearest > 0.1, steps > 100, place('1'), await started, actor('1').state == native.EState.Talk);

        const {x, z} = map.GetActor('1').Position, onScreen = map.mapCamera.WorldToScreenPoint({x, y: 1, z});
        native.Input.PressPointer({x: onScreen.x, y: onScreen.y});
        native.Input.ReleasePointer({x: onScreen.x, y: onScreen.y});
        print(await event(60100), await event(60034));)"),
                ElementsAre("true true -22.3 -14.6 R_lookAround true", "1 R_lookAround"));
}

TEST_F(CutsceneJourney, AStoryRunsThroughItsFormsASkinAndANightIntoTheNext) {
    // MapActors lists only "2", so "1" is hidden while the story plays. Event 60900 fires at 4.5,
    // between NightMode at 3.5 and DayMode at 5, so the gate is read on its night layer, 3, and on
    // layer 0 once the story is over. Dialogue 14 does not appear in the expected lines: the click
    // skip during 13 leads straight to the name form.
    WriteCutscene(m_overlay, "T_first", R"("duration": 6, "MapActors": ["2"], "LinkCutscene": "T_second")", R"(
        "DialogEvent": [{"firetime": 0.1, "DialogId": 12, "ChooseGroupID": 3}, {"firetime": 1, "DialogId": 13},
                        {"firetime": 2, "DialogId": 14}],
        "SetNameEvent": {"firetime": 3}, "SetSkinBySkinID": {"firetime": 3.1, "SkinId": 1, "Index": 1, "fadeTime": 5},
        "NightMode": {"firetime": 3.5}, "SendEvent": {"firetime": 4.5, "enventID": 60900}, "DayMode": {"firetime": 5})");
    // Started only through the LinkCutscene of T_first, so its 60030 must follow the 60031 of
    // T_first.
    WriteCutscene(m_overlay, "T_second", R"("duration": 0.2)");
    // The player keeps the camera until the opening zoom has ended, after the first dialogue has opened.
    EXPECT_THAT(Lines(kStage + R"(
        const gate = map.viewRoot.GetMapViewRoomByRoomID('Garden').GetObj('Gate');
        await until(() => player.IsPlaying('R_lookAround'));
        await frames(1);
        for (const id of [60014, 60030, 60031, 60034]) client.Event.Subscribe(id, (_, e) => print(id, e.MessageContent));
        player.Play('T_first', false, 0, null);
        await event(60014);
        print(['1', '2'].map(id => map.GetActor(id).SceneObject.ActiveSelf), map.camControl);
        hooks.UIDialogHideEnd();
        await event(60014);
        print(hooks.CheckUIDialogClickSkip(), hooks.UIDialogClickSkip());
        await event(60014);
        hooks.UISetNameHideEnd();
        await event(60900);
        print(gate.SkinObject.Name, 'layer', gate.SceneObject.Layer);
        await until(() => !player.isInMain);
        await seconds(1);
        print('layer', gate.SceneObject.Layer, map.camControl, map.camSize);)"),
                ElementsAre("60030 T_first", "60034 T_first", "60014 UIDialog,12,0,3,1,True", "[false,true] true",
                            "60014 UIDialog,13,0,0,1,True", "true true", "60014 UISetName", "Gate_1 layer 3",
                            "60031 T_first", "60030 T_second", "60034 T_second", "60031 T_second", "layer 0 true 5.5"));
}

}  // namespace
}  // namespace brannock
