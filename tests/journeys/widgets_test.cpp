/*
 * Plays touches and script calls on small forms built from prefab text and compares the lines the
 * script prints with those expected, so order counts as well as content. Each test hands Work the
 * form's children and a script; Work writes the prefab, sets its own helpers before the script and
 * returns what was printed.
 */
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;

class WidgetsJourney : public Journey {
protected:
    // Opens a form with these children in the middle of the screen, (540, 960), and plays the script on it.
    std::vector<std::string> Work(const std::string& children, const std::string& script) {
        // The children go between the brackets of a JSON array, so they are passed as bare objects
        // with commas between them. The canvas sorts itself at 30000, which keeps canvases of a
        // lower order from covering the widgets.
        m_overlay.Write("Assets/Form.prefab", R"({"layer": "UI", "components": {"RectTransform": {},
            "Canvas": {"overrideSorting": true, "sortingLayer": "UI", "sortingOrder": 30000}}, "children": [)" +
                                                  children + "]}");
        // The test's script is appended to this prelude and shares its scope, so it cannot declare
        // form, node or touch again. With dx = 250 the pointer moves 25 a frame for ten frames and
        // is released where it stopped; dx = 0 makes a tap.
        return Lines(R"(
            const {TSUIComponentExtension: ui, SceneObject, Input} = native;
            const form = SceneObject.Instantiate(native.TSResourceExtension.LoadAssetSync('Assets/Form.prefab'),
                                                 SceneObject.Find('Brannock/UIRoot').Transform);
            const node = path => form.Transform.Find(path);
            const touch = async (x, y, dx = 0) => {
                Input.PressPointer({x, y});
                for (let i = 1; i <= 10; ++i) {
                    await frames(1);
                    Input.MovePointer({x: x + dx * i / 10, y});
                }
                await frames(1);
                Input.ReleasePointer({x: x + dx, y});
                await seconds(0.5);
            };
            await frames(2);)" +
                     script);
    }
};

// B starts in the centre, as item 1. A drag of 250 to the right brings in A, item 0, from -300,
// and the row reads 0, 300, 600. The button moves on to item 1 and the row is back at -300, 0,
// 300.
TEST_F(WidgetsJourney, TheCarouselCentresAnItemAfterADragOrAButton) {
    // Next lies 400 below the centre, so the last tap is at y = 960 - 400 = 560.
    EXPECT_THAT(Work(R"({"name": "Ring", "components": {"RectTransform": {"sizeDelta": [1000, 300]}, "Image": {},
          "EnhanceCircleScrollView": {"listEnhanceItems": ["A", "B", "C"],
            "positionXCurve": {"keys": [[-1, -1, 1, 1], [2, 2, 1, 1]]}, "scaleCurve": {"keys": [[0, 1, 0, 0]]}}},
          "children": [
            {"name": "A", "components": {"RectTransform": {"anchoredPosition": [-300, 0]}, "EnhanceCircleItem": {}}},
            {"name": "B", "components": {"RectTransform": {}, "EnhanceCircleItem": {}}},
            {"name": "C", "components": {"RectTransform": {"anchoredPosition": [300, 0]}, "EnhanceCircleItem": {}}}]},
        {"name": "Next", "components": {"RectTransform": {"anchoredPosition": [0, -400]}, "Image": {},
                                        "Button": {"clickTarget": "../Ring", "clickMethod": "OnBtnRightClick"}}})",
                     R"(
        const ring = node('Ring').SceneObject.GetComponent('EnhanceCircleScrollView');
        const places = () => ['A', 'B', 'C'].map(name => Math.round(node('Ring/' + name).LocalPosition.x) | 0).join();
        ring.InitData(1, index => print('centre', index, places()), () => print('drag'));
        await touch(540, 960, 250);
        ring.lerpDuration = 0;
        await touch(540, 560);)"),
                ElementsAre("drag", "centre 0 0,300,600", "centre 1 -300,0,300"));
}

// With no target the mask stops the tap; with one it lets through what falls in the hole: 580 is
// inside, 600 outside. While IsRaycast is true even the centre of the hole is blocked.
TEST_F(WidgetsJourney, TheGuideMaskLetsATapThroughItsHoleOnly) {
    // Nothing scales the Door back, so a tap that got through early would turn the later answers
    // true as well.
    EXPECT_THAT(Work(R"(
        {"name": "Door", "components": {"RectTransform": {"sizeDelta": [600, 600]}, "Image": {},
                                        "TweenScale": {"To": [2, 2, 2], "m_triggerType": "OnClick"}}},
        {"name": "Hole", "components": {"RectTransform": {}}},
        {"name": "Veil", "components": {"RectTransform": {"sizeDelta": [1080, 1920]}, "RectMask": {}}})",
                     R"(
        const mask = node('Veil').SceneObject.GetComponent('RectMask');
        const opens = async x => { await touch(x, 960); print(node('Door').LocalScale.x === 2); };
        await opens(540);
        mask.SetTarget(node('Hole'));
        await opens(600);
        mask.IsRaycast = true;
        await opens(540);
        mask.IsRaycast = false;
        await opens(580);)"),
                ElementsAre("false", "false", "false", "true"));
}

TEST_F(WidgetsJourney, ScriptsChooseAmongATemplatesLooks) {
    // The item list has two names, so index 7 is out of range and falls back to defaultItem, Tin.
    // Label has no children in the template; the 1 printed last counts one made at run time.
    EXPECT_THAT(Work(R"(
        {"name": "Medal", "components": {"RectTransform": {}, "Image": {}, "DisplayGroup": {"list": [""]},
           "DisplayGroupItem": {"list": ["Gold", "Tin"], "defaultItem": "Tin"},
           "UISpriteSolidColor": {"m_lerSolidColorMaterial": {"type": "Material"}}},
         "children": [{"name": "Gold"}, {"name": "Tin"}]},
        {"name": "Label", "components": {"RectTransform": {}, "EmojiText": {}, "TextStatusChange": {"list": [
           {"fontSize": 20, "outLineData": {"effectDistance": [1, 1]}}]}}})",
                     R"(
        const root = ui.Make(form, ui.GAME_UIROOT, '');
        const medal = ui.Make(root, ui.GAME_IMAGE, 'Medal'), label = ui.Make(root, ui.GAME_TEXT, 'Label');
        const shown = () => print(['Gold', 'Tin'].filter(name => node('Medal/' + name).SceneObject.ActiveSelf).join());
        ui.SetDisplayGroupShowIndex(medal, 0);
        shown();
        ui.SetDisplayGroupItemShowIndex(medal, 7);
        shown();
        ui.SetPopSolidColor(medal);
        ui.SetSolidLerpFactor(medal, 0.5);
        ui.TextStatusChange(label, 0);
        const chat = node('Label').SceneObject.GetComponent('EmojiText');
        chat.text = 'Hi 🙂';
        await frames(2);
        print(node('Medal').SceneObject.GetComponent('Image').Material.GetFloat('_SolidColorFactor'));
        print(ui.GetFrontSize(label), chat.RealText, node('Label').ChildCount);)"),
                ElementsAre("Gold", "Tin", "0.5", "20 Hi 🙂 1"));
}

}  // namespace
}  // namespace brannock
