/*
 * Opens a form from a prefab written for the test, fills its list, fades it in and works its
 * controls with a simulated pointer. The script reaches every control through handles that ui.Make
 * returns for a path below the form, and callbacks must hand back the same handles. Everything
 * runs in one script, so each part builds on the one before: the list is filled and laid out
 * before it is scrolled, and the form is destroyed last.
 */
#include "support/journey.h"

namespace brannock {
namespace {

using testing::ElementsAre;

using UiJourney = Journey;

// On the 1080 by 1920 screen: the button at (540, 1560), the list around the middle, the slider from (340, 360) on.
constexpr const char* kForm = R"({"name": "Form", "layer": "UI",
  "components": {"RectTransform": {}, "Canvas": {"overrideSorting": true, "sortingLayer": "UI", "sortingOrder": 30000}},
  "children": [
    {"name": "Close", "components": {"RectTransform": {"anchoredPosition": [0, 600]}, "Image": {}, "Button": {}}},
    {"name": "List", "components": {"RectTransform": {"sizeDelta": [400, 400]}, "Image": {}, "RectMask2D": {},
      "ScrollRect": {"content": "Cells", "horizontal": false, "movementType": "Clamped", "inertia": false}},
     "children": [{"name": "Cells", "components": {
        "RectTransform": {"anchorMin": [0.5, 1], "anchorMax": [0.5, 1], "pivot": [0.5, 1]},
        "VerticalLayoutGroup": {}, "ContentSizeFitter": {"verticalFit": "PreferredSize"}},
       "children": [{"name": "Cell", "components": {"RectTransform": {}}, "children": [
         {"name": "Label", "components": {"RectTransform": {}, "Text": {}}}]}]}]},
    {"name": "Volume", "components": {"RectTransform": {"anchoredPosition": [0, -600], "sizeDelta": [400, 40]},
      "Image": {}, "Slider": {"fillRect": "Fill", "maxValue": 100, "wholeNumbers": true}},
     "children": [{"name": "Fill", "components": {"RectTransform": {"sizeDelta": [0, 0]}}}]}]})";

// drag() spreads its movement over ten frames, so the input is handled as a real gesture, and
// waits three more frames for callbacks to arrive. With a distance of 0 it becomes a click. The
// close button has two listeners, of which the first destroys the form; the second must still run
// with a matching handle, and the form must be gone when the script looks for it afterwards.
TEST_F(UiJourney, AFormIsOpenedFilledFadedInAndWorkedByThePointer) {
    // The prefab has to be in the overlay before the run starts, because the script loads it by
    // this path.
    m_overlay.Write("Assets/Form.prefab", kForm);
    // The numbers follow from the layout. Eight cells of the default height 100 make 800, and the
    // centre of the last lies at -(7 * 100 + 50) = -750. The list shows 400 of them, so a drag of
    // 700 passes the end and is clamped at position 0. The slider begins at x = 340 and is 400
    // wide; released at 350 + 290 = 640, it stands at 300 / 400, or 75 of 100. The fade reports
    // its start at alpha 0 and its end at 1.
    EXPECT_THAT(Lines(R"(
        const {TSUIComponentExtension: ui, TSEngineBridge: bridge, SceneObject, Input} = native;
        const drag = async (x, y, dx, dy) => {
            Input.PressPointer({x, y});
            for (let i = 1; i <= 10; ++i) {
                await frames(1);
                Input.MovePointer({x: x + dx * i / 10, y: y + dy * i / 10});
            }
            await frames(1);
            Input.ReleasePointer({x: x + dx, y: y + dy});
            await frames(3);
        };

        const object = SceneObject.Instantiate(native.TSResourceExtension.LoadAssetSync('Assets/Form.prefab'),
                                               SceneObject.Find('Brannock/UIRoot').Transform);
        const form = ui.Make(object, ui.GAME_UIROOT, '');
        print(ui.GetWorldCamera(form).SceneObject.Tag);

        const cells = ui.Make(form, ui.GAME_COLLECTION, 'List/Cells');
        const template = ui.MakeCollectionItemTemplate(cells, 'Cell');
        let cell;
        for (let i = 0; i < 8; ++i) {
            cell = ui.Clone(template);
            bridge.SetActive(ui.GetGameUIComponentOwnerId(cell), true);
            ui.SetText(ui.Make(cell, ui.GAME_TEXT, 'Label'), 'Cell ' + i);
        }
        const content = ui.GetGameUIComponentTransformId(cells);
        ui.ForceRebuildLayoutImmediate(content);
        print(ui.Rect(content).height, ui.GetAnchoredPosition(ui.GetGameUIComponentTransformId(cell)).y);

        const group = ui.Make(form, ui.GAME_CANVAS_GROUP, '');
        const faded = await new Promise(done => ui.TweenCanvasGroupFade(
            group, 0, 1, 0.2, id => print('fading', id === group, ui.GetAlpha(id)), done, null));
        print('faded', faded === group, ui.GetAlpha(group));

        const list = ui.Make(form, ui.GAME_SCROLLRECT, 'List');
        let scrolled;
        ui.AddScrollRectValueChangedCallback(list, (id, x, y) => scrolled = [id === list, Math.round(y * 100)]);
        await drag(540, 800, 0, 700);
        print('scrolled', ...scrolled);

        const slider = ui.Make(form, ui.GAME_SLIDER, 'Volume');
        await drag(350, 360, 290, 0);
        print('volume', ui.GetSliderValue(slider));

        const close = ui.Make(form, ui.GAME_BUTTON, 'Close');
        ui.AddOnClickListener(close, () => ui.Destroy(form));
        ui.AddOnClickListener(close, id => print('clicked', id === close));
        await drag(540, 1560, 0, 0);
        print(SceneObject.Find('Brannock/UIRoot/Form(Clone)'));)"),
                ElementsAre("UI Camera", "800 -750", "fading true 0", "faded true 1", "scrolled true 0", "volume 75",
                            "clicked true", "null"));
}

}  // namespace
}  // namespace brannock
