/*
 * Plays the house through its map: building and choosing skins, moving the camera by touch, and
 * travelling to another area and back. The scripts begin with the helpers of kHouse and print
 * states, which the tests compare as text. Where one test runs the client more than once, the
 * later run goes on from the data folder of the earlier one, so the order of those runs is part of
 * the test. One test also compares pictures that the client takes at the end of a run.
 */
#include "base/number.h"
#include "base/text.h"
#include "engine/render/texture.h"
#include "support/journey.h"

namespace brannock {
namespace {

using engine::Texture;
using testing::ElementsAre;

// Helpers put in front of a script. `place` gives the camera's x, z and size with one decimal.
// `slide` moves each finger from its first point to its second in equal steps, one a frame, and
// prints the place twice: while the fingers are still down, and two seconds after they are lifted,
// when any spring back is over.
const std::string kHouse = R"(
    const map = native.MapManager, scenes = native.ReSceneManager.Instance, input = native.Input;
    const gate = () => map.viewRoot.GetMapViewRoomByRoomID('Garden').GetObj('Gate');
    const place = () => [map.camLocalPos.x, map.camLocalPos.z, map.camSize].map(n => n.toFixed(1)).join(' ');
    async function slide(fingers, steps) {
        const at = ([from, to], t) => ({x: from[0] + (to[0] - from[0]) * t, y: from[1] + (to[1] - from[1]) * t});
        fingers.forEach((finger, id) => input.PressPointer(at(finger, 0), id));
        for (let step = 1; step <= steps; ++step) {
            await frames(1);
            fingers.forEach((finger, id) => input.MovePointer(at(finger, step / steps), id));
        }
        await frames(2);
        print(place());
        fingers.forEach((finger, id) => input.ReleasePointer(at(finger, 1), id));
        await seconds(2);
        print(place());
    }
)";

class HouseJourney : public Journey {};

TEST_F(HouseJourney, ATaskBuildsTheGateAndTheSkinChosenByALongPressOutlastsARestart) {
    // The gate's skin goes from -1 to 0 by the tasks and to 1 by the handler of the long press.
    // The pointer goes down on a point 0.5 above the gate's position and is held for three seconds
    // without a release.
    EXPECT_THAT(Lines(kHouse + R"(
        print(map.IsMapLoadDone, map.viewRoot.GetRoomLoadedCount(), gate().SkinObject.Name);
        const tasks = native.GameTaskManager.Instance;
        native.TSDataExtensions.UserInfo().ChangeGoodsCount(13, 1, 0);
        for (const id of [29999, 101]) tasks.UpdateTask(id), tasks.OnGetRewardOver(id), tasks.OnConfirmOver(id);
        map.RefreshAllMapObj();
        await frames(2);
        print(gate().SkinObject.Name);

        client.Event.Subscribe(native.OpenSetSkinUIEventArgs.EventId, (sender, e) => {
            print('pressed', e.MapObjID, e.SkinID);
            map.ChangeSkinIndex(e.SkinID, 1);
            map.SetSkin(e.SkinID, 1, () => print(gate().SkinObject.Name));
        });
        const {x, y, z} = gate().Transform.Position;
        const onScreen = map.mapCamera.WorldToScreenPoint({x, y: y + 0.5, z});
        input.PressPointer({x: onScreen.x, y: onScreen.y});
        await seconds(3);
        print(place());)"),
                ElementsAre("true 3 Gate_-1", "Gate_0", "pressed Gate 1", "Gate_1", "-21.0 -17.0 6.0"));
    // No task and no press in this run: the skin can only come from what the first one saved.
    EXPECT_THAT(Lines(kHouse + "print(gate().SkinObject.Name);"), ElementsAre("Gate_1"));
}

// The mean colour of a square of the picture around a point given from its bottom left, as "x y".
Vector3 MeanColour(const Path& picture, const std::string& point) {
    const Ref<Texture> shot = Texture::Decode(ReadFile(picture));
    const std::vector<std::string> at = Split(point, ' ');
    // The point counts y from the bottom while the rows of the picture count from the top: in a
    // picture 1000 high, y = 100 is row 899.
    const int x = Parse<int>(at.at(0)), y = shot->Height() - 1 - Parse<int>(at.at(1));
    constexpr int kHalf = 12;
    Vector3 sum;
    // The square is read without clipping, so the point must lie at least 12 pixels inside the
    // picture on all sides.
    for (int row = y - kHalf; row < y + kHalf; ++row) {
        for (int column = x - kHalf; column < x + kHalf; ++column) {
            const uint8_t* pixel = &shot->Pixels()[(row * shot->Width() + column) * Texture::kBytesPerPixel];
            sum += Vector3(pixel[0], pixel[1], pixel[2]);
        }
    }
    // The square is 24 by 24 pixels, and 4 * 12 * 12 is the same 576.
    return sum / float(4 * kHalf * kHalf);
}

TEST_F(HouseJourney, SweepingTheChimneyShowsTheFireplaceOfItsStage) {
    // Each run ends with a picture of the fireplace, seen from the same place, after the tasks it is given. A task
    // is played as the sample plays it: its scene runs before its reward is taken, and the chimney's selects the
    // stage that the fireplace shows.
    const auto play = [&](const std::string& taskIds, const Path& picture) {
        // Returns the skin's name and the point on the screen as three words. The script waits for
        // event 60031 from before the cutscene starts, so even an immediate end is heard, and the
        // two handlers answer the panels that would hold a scene up. The speed goes back to 1
        // before the camera is placed.
        const std::vector<std::string> lines = Lines(kHouse + R"(
            const fireplace = () => map.viewRoot.GetMapViewRoomByRoomID('Parlour').GetObj('Fireplace');
            const tasks = native.GameTaskManager.Instance;
            const hooks = native.TSCutsceneeExtensions;
            client.Event.Subscribe(native.OpenSetSkinUIEventArgs.EventId, () => hooks.UISetSkin2CutsceneHideEnd());
            client.Event.Subscribe(60014, () => hooks.UIDialogHideEnd());
            client.Base.GameSpeed = 8;
            native.TSDataExtensions.UserInfo().ChangeGoodsCount(13, 1, 0);
            for (const id of [)" + taskIds + R"(]) {
                tasks.UpdateTask(id);
                const ended = event(60031);
                native.CutsceneManager.Play('T_task' + id, false, 0, null);
                await ended;
                tasks.OnGetRewardOver(id), tasks.OnConfirmOver(id);
            }
            client.Base.GameSpeed = 1;
            map.RefreshAllMapObj();
            const {x, y, z} = fireplace().Transform.Position;
            map.LookAtPos(x, y, z, 0);
            await frames(5);
            const onScreen = map.mapCamera.WorldToScreenPoint({x, y: y + 0.6, z});
            print(fireplace().SkinObject.Name, Math.round(onScreen.x), Math.round(onScreen.y));)",
                                                     {"--screenshot", picture});
        EXPECT_EQ(lines.size(), 1u);
        // The check above does not stop the test, so a failed run still has to return three words
        // for the calls of at().
        return lines.empty() ? std::vector<std::string>{"", "0", "0"} : Split(lines[0], ' ');
    };
    const Path before = m_data / "before.png", after = m_data / "after.png";
    const auto unswept = play("29999, 101", before);
    // Must come after the other run, whose finished tasks it finds in the data folder.
    const auto swept = play("102", after);
    EXPECT_EQ(unswept.at(0), "Fireplace_-2");
    EXPECT_EQ(swept.at(0), "Fireplace_-1");
    // The colours can be compared only at the same pixel; a camera that stood elsewhere ends the
    // test here.
    ASSERT_EQ(unswept.at(1) + unswept.at(2), swept.at(1) + swept.at(2));
    const Vector3 sooty = MeanColour(before, unswept.at(1) + " " + unswept.at(2)),
                  clean = MeanColour(after, swept.at(1) + " " + swept.at(2));
    // The distance is taken over three channels of 0 to 255: a change of 12 in each gives about
    // 20.8 and just passes.
    EXPECT_GT(glm::length(clean - sooty), 20) << sooty.x << " " << clean.x;
}

TEST_F(HouseJourney, DragsAndPinchesStopAtTheBorderAndSpringBackIntoTheRange) {
    // Each slide prints two places. The drag is held at -18.3 -10.3 and settles at -19.3 -8.8. The
    // pinch spreads two fingers from 80 to 980 apart, which takes the size from 8.5 down to 3.5,
    // and letting go brings it back to 4.0 without moving the camera.
    EXPECT_THAT(Lines(kHouse + R"(
        await slide([[[1000, 100], [100, 1800]]], 10);
        await slide([[[500, 900], [50, 900]], [[580, 900], [1030, 900]]], 10);)"),
                ElementsAre("-18.3 -10.3 8.5", "-19.3 -8.8 8.5", "-19.3 -8.8 3.5", "-19.3 -8.8 4.0"));
}

TEST_F(HouseJourney, ThePlayerGoesByTheBigMapToTheOrchardAndHome) {
    // `go` enters at once when LoadScene returns true and otherwise leaves that to the callback.
    // The waits for the event and for the loaded map are set up before the steps that cause them,
    // so neither can be missed. At the end, === shows that the house is the very object left
    // behind, switched off on the big map and active again.
    EXPECT_THAT(Lines(kHouse + R"(
        const go = area => new Promise((resolve, reject) => {
            const enter = () => (scenes.RefreshActiveSceneState(area), scenes.ReSetMapCamera(0), resolve());
            if (scenes.LoadScene(area, true, null, enter, reject, null)) enter();
        });
        const home = map.viewRoot, chooser = native.CameraSceneMapManager.Instance;
        await go(100);
        print(native.AreaManager.Instance.currentRootName, home.SceneObject.ActiveSelf, chooser.CalculateEnterRoomId());
        const {x, y, z} = map.GetBigMapRoomPosition(1);
        map.LookAtPos(x, y, z, 0);
        const asked = event(63005);
        chooser.EnterHouse(chooser.CalculateEnterRoomId());
        const loaded = new Promise(resolve => map.SetOnMapAndActorLoadDone(resolve));
        await go(Number(await asked));
        await loaded;
        print(map.viewRoot.MapId, map.viewRoot.GetRoomLoadedCount());
        await go(0);
        print(map.viewRoot === home, home.SceneObject.ActiveSelf, place(), map.camControl);)"),
                ElementsAre("BigMapRoot false 0", "OrchardRoot 1", "true true -21.0 -6.0 8.5 true"));
}

}  // namespace
}  // namespace brannock
