/*
 * Plays the sample game as a person would, finding buttons on the screen, pressing them and
 * waiting for what appears. A script is made of the shared player code, a click and a type by
 * finger or mouse, and the test's own steps, and it runs beside the sample's bundle. Finger input
 * is injected inside the client; mouse input is printed as xdotool commands, which the test
 * carries out on a virtual display.
 */
#include <csignal>

#include "base/text.h"
#include "core/scripting/hot_fix_component.h"
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

// Someone who plays by what is on the screen. The test supplies `click(point)` and `type(text)`.
const std::string kPlayer = R"(
    const root = native.SceneObject.Find('Brannock/UIRoot'), camera = root.GetComponent('Canvas').WorldCamera;
    const tasks = native.GameTaskManager.Instance, player = native.TSDataExtensions.UserInfo();
    const part = path => root.Transform.Find(path), isShown = path => part(path)?.SceneObject.ActiveInHierarchy;
    const read = path => part(path).GetComponent('Text').Text;
    const bar = () => ['Stars', 'Coins'].map(goods => read(`Hud/Bar/${goods}/Count`)).join(' ');
    const BUBBLE = 'Hud/Controls/Bubbles/Bubble';

    async function tap(path) {
        await until(() => isShown(path));
        await frames(2);
        const point = camera.WorldToScreenPoint(part(path).Position);
        await click({x: Math.round(point.x), y: Math.round(point.y)});
        await frames(3);
    }
    async function winStar() {
        const stars = player.StarCount;
        await until(() => player.Life > 0);
        await tap('Hud/Controls/Play');
        await until(() => player.StarCount > stars);
    }
    async function buyCoins() {
        const coins = player.Coins;
        await tap('Hud/Controls/Shop');
        await until(() => read('Shop/Panel/Buy/Label'));
        await tap('Shop/Panel/Buy');
        await until(() => player.Coins > coins);
    }
    // Answers each form of a scene, until the controls are back.
    async function watch(skin) {
        const open = () => ['Name', 'Skins', 'Dialogue', 'Notice', 'Hud/Controls'].find(isShown);
        for (let form; await until(() => form = open()), form != 'Hud/Controls';) {
            if (form == 'Name') {
                await type('Ada');
                await until(() => read('Name/Panel/Field/Text').startsWith('Ada'));
            }
            if (form == 'Skins') await tap(`Skins/Panel/Skin${skin}`);
            if (form == 'Notice') print(read('Notice/Panel/Title'));
            await tap(form == 'Dialogue' ? 'Dialogue/Panel' : `${form}/Panel/Confirm`);
        }
    }
    async function doTask(skin) {
        while (isShown(`${BUBBLE}/Star`) && player.StarCount < read(`${BUBBLE}/Star/Cost`)) await winStar();
        await tap(`${BUBBLE}/Name`);
        if (isShown(BUBBLE)) {
            await until(() => read(`${BUBBLE}/Status`) == 'Go!');
            await tap(`${BUBBLE}/Name`);
        }
        await watch(skin);
    }
)";

// The pointer stays down for heldFrames frames, one for a tap; the test of both chapters passes 60
// for its long press.
const std::string kFinger = R"(
    async function click(point, heldFrames = 1) {
        native.Input.PressPointer(point);
        await frames(heldFrames);
        native.Input.ReleasePointer(point);
    }
    const type = native.Input.TypeText;
)";

// Prints what xdotool is to do. A click has arrived once the pointer has been down and is up again.
const std::string kMouse = R"(
    async function click({x, y}) {
        print(`xdotool mousemove --window %1 ${x} ${native.Screen.Height - y} mousedown 1`);
        await until(() => native.Input.TouchCount == 1);
        print('xdotool mouseup 1');
        await until(() => native.Input.TouchCount == 0);
    }
    const type = text => print(`xdotool type --window 0 ${text}`);
)";

// Runs within one test keep the same data, so a second PlayByFinger takes up the game where the
// first left it.
class Sample : public Journey {
protected:
    // Runs `main` beside the sample's own bundle, whose update takes its turn among the waits.
    void ScriptBesideBundle(const std::string& main) {
        // Found from the test program's own path and not from the working directory: the sample
        // folder lies beside the folder that holds the program.
        const Path sample = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../sample";
        // The bundle sits in braces so that its top-level const and let names cannot clash with
        // the player's. SetScriptUpdate is replaced before the bundle's code runs. Since `void
        // update()` is undefined, until never sees a true value and goes on calling the update at
        // each check.
        Script(kPlayer + main, R"(
            const hotFix = client.HotFix;
            hotFix.SetScriptUpdate = update => until(() => void update());
            {)" + ReadFile(sample / core::HotFixComponent::SCRIPT_ASSET_PATH) +
                                   "}");
    }

    static void ExpectGoodEnd(const ClientProcess::Result& result) {
        EXPECT_EQ(result.status, 0);
        EXPECT_THAT(result.log, HasSubstr("journey done"));
        EXPECT_THAT(result.log, Not(testing::AnyOf(HasSubstr("[error]"), HasSubstr("[exception]"))));
    }

    std::vector<std::string> PlayByFinger(const std::string& main) {
        ScriptBesideBundle(kFinger + main);
        const ClientProcess::Result result = Play();
        ExpectGoodEnd(result);
        return result.lines;
    }
};

// Eleven of goods 13 are given up front and StarCount ends at 0, so the story leaves no star over.
// Skin 1 is set as the choice of the automatic play, and the six groups must show it.
TEST_F(Sample, AutoPlayRunsTheWholeStory) {
    EXPECT_THAT(PlayByFinger(R"(
        player.ChangeGoodsCount(13, 11, 0);
        Object.assign(native.AutoPlotTools.Instance, {IsStartAutoPlot: true, nowChooseSkinIndex: 1});
        await until(() => tasks.IsAllTaskOver() && !part(BUBBLE));
        print(player.StarCount, [1, 2, 3, 4, 5, 6].map(group => native.MapManager.GetSkinIndex(group)).join());)"),
                ElementsAre("0 1,1,1,1,1,1"));
}

// doTask wins stars until the bubble's cost is met, taps the bubble and lets watch answer the
// forms that open. A Notice prints its title, which is where 'Day 1 is done' and 'The end' come
// from. The tap after the first task comes with too few stars and brings up the hint. The story is
// played with skin 2, so the restart picks 1 before 2 and makes both picks a change.
TEST_F(Sample, BothChaptersArePlayedByPointer) {
    EXPECT_THAT(
        PlayByFinger(R"(
        await doTask();
        await tap(`${BUBBLE}/Name`);
        print(read('Hint/Label'));
        await buyCoins();
        while (!tasks.IsAllTaskOver()) await doTask(2);
        const skins = [1, 2, 3, 4, 5, 6].map(group => native.MapManager.GetSkinIndex(group));
        print(player.UserData.NickName, bar(), skins.join());)"),
        ElementsAre("Not enough stars. Press Play to win one.", "Day 1 is done", "The end", "Ada 0 400 2,2,2,2,2,2"));

    // After a restart, a long press on the gate changes it, and what was bought costs nothing.
    EXPECT_THAT(PlayByFinger(R"(
        const map = native.MapManager;
        for (const skin of [1, 2]) {
            const {x, y, z} = map.GetPosBaseObjId(101, 'Gate');
            await click(map.mapCamera.WorldToScreenPoint({x, y: y / 2, z}), 60);
            await watch(skin);
            print(map.GetSkinIndex('Gate'), bar());
        })"),
                ElementsAre("1 0 400", "2 0 400"));
}

TEST_F(Sample, ATaskLeftInItsSceneIsNotPaidTwice) {
    // The first run stops as soon as the skin form is open, with the task paid for but its scene
    // unfinished. The second finds the status 'Go!' and has just the scene to play, which leaves 0
    // stars and 500 coins.
    PlayByFinger("await doTask(); await winStar(); await tap(`${BUBBLE}/Name`); await until(() => isShown('Skins'));");
    EXPECT_THAT(
        PlayByFinger("print(read(`${BUBBLE}/Status`)); await doTask(1); print(tasks.CheckTaskIsDone(101), bar());"),
        ElementsAre("Go!", "true 0 500"));
}

TEST_F(Sample, TheFirstTaskIsPlayedByMouseInAWindow) {
    // With -displayfd 1, Xvfb picks a free display and writes its number to standard output, where
    // NextLine reads it. -noreset keeps the server from resetting when its last client
    // disconnects.
    ClientProcess server({"-displayfd", "1", "-screen", "0", "640x480x24", "-noreset", "-nolisten", "tcp"}, "Xvfb");
    const std::optional<std::string> display = server.NextLine();
    ASSERT_TRUE(display) << server.Wait().log;
    // Set in this process so that the client and xdotool, started later, inherit it.
    setenv("DISPLAY", (":" + *display).c_str(), true);
    // Graphics and sound drivers differ between machines, and the window system's libraries keep memory to the end.
    setenv("SDL_RENDER_DRIVER", "software", true);
    setenv("SDL_FRAMEBUFFER_ACCELERATION", "0", true);
    setenv("SDL_AUDIODRIVER", "dummy", true);
    setenv("LSAN_OPTIONS", "detect_leaks=0", true);

    // The window grows from 180x320 to 216x384, and the script waits until the client has noticed,
    // because the points to click depend on the size. kMouse turns y over, as the game counts from
    // the bottom and xdotool from the top: y 100 in a height of 384 becomes 284.
    ScriptBesideBundle(kMouse + R"(
        print('xdotool windowfocus --sync %1 windowsize %1 216 384');
        await until(() => native.Screen.Width == 216);
        await winStar();
        await doTask();
        print(player.UserData.NickName, bar(), read(`${BUBBLE}/Name`));

        const size = native.MapManager.camSize;
        print('xdotool mousemove --window %1 108 120 click 4');
        await until(() => native.MapManager.camSize < size - 0.1);)");
    // The frame limit must not run out while the client waits for the mouse.
    const auto client = Start({"--window", "--screen", "180x320", "--fixed-step", "0.1", "--frames", "100000000"});
    std::vector<std::string> said;
    // Lines for xdotool are carried out and the others kept for the comparison, until the client's
    // output ends.
    while (const std::optional<std::string> line = client->NextLine()) {
        if (line->starts_with("xdotool ")) {
            // Searching for the window first lets %1 stand for it: 'xdotool mouseup 1' becomes the
            // arguments search, --name, Brannock, mouseup and 1. The part taken from the line
            // begins with its space, which separates it from the window's name.
            const auto words = Split("search --name Brannock" + line->substr(line->find(' ')), ' ');
            // Waiting for xdotool to finish before reading on keeps the mouse actions in the order
            // the script printed them.
            ASSERT_EQ(ClientProcess(words, "xdotool").Wait().status, 0) << *line;
        } else {
            said.push_back(*line);
        }
    }
    // The script's last step waits for the wheel to shrink camSize by more than 0.1, so a good end
    // also proves the zoom, although nothing is printed for it.
    ExpectGoodEnd(client->Wait());
    EXPECT_THAT(said, ElementsAre("Ada 1 500 Mend the garden gate"));

    server.Signal(SIGTERM);
    server.Wait();
}

}  // namespace
}  // namespace brannock
