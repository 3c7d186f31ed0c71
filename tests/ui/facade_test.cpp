/*
 * Drives the UI functions that scripts call, mostly through `Eval` in a booted client, on one
 * screen that every test loads anew. Scripts make handles for the screen's widgets and pass
 * callbacks from `hear`, which note their calls in the array `heard`; `Heard` empties it into a
 * string for comparison. Events, loads and tweens advance with `Frames` and `Seconds`, so an
 * expectation placed before such a wait is about what happens within the call itself. Touches go
 * through the same input as real ones, at places computed from the widgets.
 */
#include "base/reflection/convert.h"
#include "engine/animation/particles.h"
#include "engine/input/input.h"
#include "engine/scene/scene.h"
#include "engine/ui/selectable.h"
#include "support/client_test.h"
#include "support/touch.h"
#include "ui/components/display_kinds.h"
#include "ui/pointer/pointer_listeners.h"
#include "ui/sorting/depth.h"

namespace brannock {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

// The order of the children matters, since tests reach some by index: Button is 1 and Sprites 8,
// the last of nine. Door and Sprites have plain transforms without a rectangle, which the tests of
// refused calls and of replaced transforms rely on. Toggle and Swipe stand 200 to either side of
// Button, so that a tap meets one of them.
constexpr const char* kScreen = R"({"name": "Screen",
  "components": {"RectTransform": {}, "Canvas": {"sortingLayer": "UI", "sortingOrder": 30000}}, "children": [
    {"name": "Label", "components": {"RectTransform": {"sizeDelta": [100, 30], "anchoredPosition": [0, 300]},
      "Text": {"fontSize": 20, "text": "0"}, "Outline": {}, "TextNumberChange": {}, "TextTween": {}}},
    {"name": "Button", "components": {"RectTransform": {}, "Image": {}, "Button": {}, "UINeverGray": {},
      "ParticleSystem": {"playOnAwake": false}}},
    {"name": "Toggle", "components": {"RectTransform": {"anchoredPosition": [200, 0]}, "Image": {}, "Toggle": {}}},
    {"name": "Swipe", "components": {"RectTransform": {"anchoredPosition": [-200, 0]}, "Image": {}, "UIDragHandle": {}}},
    {"name": "Bar", "components": {"RectTransform": {"sizeDelta": [0, 10]}, "Image": {}, "Slider": {"maxValue": 100}}},
    {"name": "Grid", "components": {"RectTransform": {}, "GridLayoutGroup": {},
      "RecordTransformProertyGroup": {"list": [""]},
      "RecordTransformProertyElement": {"state": 1, "list": [{}, {"anchoredPosition": [7, 8, 0], "sizeDelta": [1, 1]}]}}},
    {"name": "Pet", "components": {"RectTransform": {}, "RectMask2D": {}, "SkeletonGraphic": {"raycastTarget": false, "data":
      {"animations": {"hop": {"duration": 0.25}, "nap": {"duration": 1}}}}}},
    {"name": "Door", "components": {"OnAnimationClipOverCallBack": {}, "Animation": {"clips": {"open": {"events": [
      {"time": 0.1, "function": "OnKeyFrameCallBack", "intParameter": 4, "stringParameter": "creak"},
      {"time": 0.2, "function": "OnAnimationOverCallBack"}]}}}}},
    {"name": "Sprites", "components": {"BrannockRenderLayerComponent": {}}, "children": [
      {"name": "A", "components": {"SpriteRenderer": {"sortingOrder": 5}}},
      {"name": "B", "components": {"SpriteRenderer": {"sortingOrder": 40}}},
      {"name": "Scroll", "components": {"RectTransform": {"sizeDelta": [100, 100]}, "RectMask2D": {},
        "ScrollRect": {"content": "Page", "movementType": "Clamped"}}, "children": [{"name": "Page", "components": {
          "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [400, 400]}}}]}]}]})";

// Writes the screen and a picture of 54 by 30 before booting, then sets up the script's helpers.
// Those are global variables, so they last from one `Eval` to the next, and a test may declare its
// own beside them. `hear` leaves out the first argument of a callback and joins the rest to the
// name: a call with 5 and false on `hear('toggle')` notes "toggle false". `make` looks up `root`
// at each call, so after `open` it works on the new screen.
class UiFacade : public ClientTest {
protected:
    UiFacade() {
        m_resources.Write("Assets/Screen.prefab", kScreen);
        m_resources.Write("Assets/Dot.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="54" height="30"/>)");
        Boot();
        Eval(R"(
            var ui = native.TSUIComponentExtension, helpers = native.TSUIExtensions, heard = [], root;
            var hear = name => (...args) => { heard.push([name, ...args.slice(1)].join(' ')); };
            var make = (kind, path) => ui.Make(root, ui['GAME_' + kind], path);
            var open = () => root = ui.Make(native.ResourceExtensions.LoadSceneObject('Assets/Screen.prefab'), 1000, '');
            open();)");
        Frames();
    }

    // Taking everything out means that each call gives just what was heard since the one before,
    // joined by commas.
    std::string Heard() { return Eval("heard.splice(0).join()"); }
    // The child has to exist, as the result of the search is used unchecked.
    static engine::SceneObject& Child(const std::string& name) { return *engine::Scenes::Find("Screen/" + name); }
};

TEST_F(UiFacade, BadInputGivesScriptErrors) {
    // Covers ids that do not exist, an index one past the last child (0 to 8 are valid), widgets
    // of another kind than the function needs, and transforms without a rectangle. Each must reach
    // the script as an error that it can catch, with a text that tells what was wrong.
    const std::pair<const char*, const char*> cases[] = {
        {"ui.Make(9999, 1101, '')", "找不到父级:9999"},
        {"ui.MakeChildByIndex(9999, ui.GAME_SCROLLVIEW, 0, '')", "UI组件：1108 未实现"},
        {"ui.MakeChildByIndex(root, 1000, 9, '')", "子节点索引越界：9,根节点名：Screen,子节点数量：9"},
        {"ui.SetInteractable(make('TEXT', 'Label'), true)", "对应的UI组件类型错误,实际类型为：GameText"},
        {"ui.SetLayoutSpacing(make('GRID_LAYOUTGROUP', 'Grid'), 1)", "GameGridLayoutGroup"},
        {"ui.MakeCollectionItemTemplate(make('COLLECTION', ''), 'Absent')", "找不到模板"},
        {"ui.SetText(9999, '')", ",stack:"},
        {"ui.SetAnchorMin(root, 0, 0)", ",stack:"},
        {"ui.SetAnchorMin(ui.GetGameUIComponentTransformId(make('UICOMPONENT', 'Door')), 0, 0)", ",stack:"}};
    // Doubled braces come out as single ones, so the call is wrapped in a script `try`. A call
    // that throws nothing gives its own value, which lacks the message, and the check fails.
    for (const auto& [call, message] : cases)
        EXPECT_THAT(Eval(fmt::format("try {{ {}; }} catch (e) {{ e.message }}", call)), HasSubstr(message)) << call;
    // Making a widget is gentler: a missing child and a child without the needed component both
    // give the handle 0 and no error.
    EXPECT_EQ(Eval("[make('TEXT', 'Absent'), make('TEXT', 'Button')].join()"), "0,0");
}

TEST_F(UiFacade, ANativeComponentReachesItsObjectAndKeepsItsChildren) {
    engine::SceneObject& screen = *engine::Scenes::Find("Screen");
    // `Make` is tried with an object, a component and a transform as the parent. The one made
    // under a component is entered in that component's dictionary by its unique id.
    const Ref<ui::GameUIComponent> panel = ui::GameUIComponent::Make<ui::GameUIComponent>(screen);
    const Ref<ui::GameText> label = ui::GameUIComponent::Make<ui::GameText>(*panel, "Label");
    ASSERT_TRUE(panel && label);
    // Button has no text component, so nothing is made.
    EXPECT_FALSE(ui::GameUIComponent::Make<ui::GameText>(screen.GetTransform(), "Button"));
    EXPECT_TRUE(panel->ChildComponentDict().Contains(label->UniqueID()));
    // An id that is not in the dictionary is ignored.
    panel->RemoveChild(12345);
    panel->RemoveChild(label->UniqueID());
    EXPECT_FALSE(panel->ChildComponentDict().Contains(label->UniqueID()));

    // Removal took the label out of the dictionary alone: the component still works on its widget
    // from here on.
    label->SetAnchoredPosition({5, 6});
    EXPECT_EQ(Child("Label").GetRectTransform().AnchoredPosition(), Vector2(5, 6));
    EXPECT_EQ(label->Rect().width, 100);
    label->SetAsLastSibling();
    EXPECT_EQ(&panel->GetChild(panel->ChildCount() - 1), &label->UIComponentTransform());
    // Without a rectangle, anchors are an error, while what every transform has, such as the
    // scale, can be read.
    const Ref<ui::GameUIComponent> door = ui::GameUIComponent::Make<ui::GameUIComponent>(screen, "Door");
    EXPECT_THROW(door->AnchorMin(), Error);
    EXPECT_EQ(door->LocalScale(), Vector3(1));

    // Switching off the parent leaves the label's own state on. Of the label's three answers, the
    // one about the hierarchy alone turns false.
    screen.SetActive(false);
    EXPECT_TRUE(label->IsActiveSelf());
    EXPECT_FALSE(label->activeInHierarchy());
    EXPECT_FALSE(panel->GetEnable());
    EXPECT_TRUE(label->GetEnable());
}

TEST_F(UiFacade, ATriggerListenerIsFoundThroughItsObjectOrAnyOfItsWidgets) {
    engine::SceneObject& button = Child("Button");
    ui::UIEventTriggerListener& listener = ui::UIEventTriggerListener::Get(button);
    // A second request finds the listener that the first one added, and asking through the image
    // leads to the same object.
    EXPECT_EQ(&ui::UIEventTriggerListener::Get(button), &listener);
    EXPECT_EQ(&ui::UIEventTriggerListener::Get(*button.GetComponent<engine::Image>()), &listener);
}

TEST_F(UiFacade, OpeningAFormIsAQueuedEventWhoseSenderIsItsId) {
    Eval(
        R"(native.BrannockGameClient.Event.Subscribe(60014, (sender, e) => heard.push(sender + ' ' + e.MessageContent));
            helpers.OpenUI('UIShop');)");
    // Nothing is heard within the call. The event waits in the queue until a frame delivers it.
    EXPECT_EQ(Heard(), "");
    Frames();
    EXPECT_EQ(Heard(), "60014 UIShop");
}

TEST_F(UiFacade, DestroyingFreesTheHandlesAfterARefusedTemplateAndOnDeadWidgets) {
    // The second template is refused because the first still stands. The owner ids are noted now,
    // as the handles that lead to them are about to go. Last, the screen's object is destroyed
    // beneath handles that are still in use.
    Eval(R"(var cells = make('COLLECTION', ''), cell = ui.MakeCollectionItemTemplate(cells, 'Label');
            try { ui.MakeCollectionItemTemplate(cells, 'Label'); } catch { heard.push('refused'); }
            var owner = ui.GetGameUIComponentOwnerId(root), made = ui.GetGameUIComponentOwnerId(cell);
            ui.AddOnClickListener(make('BUTTON', 'Button'), hear('click'));
            ui.Destroy(make('TOGGLE', 'Toggle'));
            native.EngineObject.Destroy(ui.GetUIComponentSceneObject(root));)");
    Frames();
    // Both handles now stand for widgets that are gone, and destroying them must still work and
    // let go of their ids.
    Eval("ui.Destroy(root); ui.Destroy(cell)");
    EXPECT_EQ(Heard(), "refused");
    EXPECT_EQ(
        Eval("[owner, made].map(id => native.TSEngineBridge.GetEngineObjectIdDataBySceneObjectId(id) + '').join()"),
        "null,null");
}

TEST_F(UiFacade, ACollectionMakesItsTemplateAnewOnceTheOldOneIsDestroyed) {
    // Destroying the first template frees the place, where a second would otherwise be refused as
    // in the test before. The new one is taken from another child and is kept inactive.
    Eval(R"(var cells = make('COLLECTION', '');
            ui.Destroy(ui.MakeCollectionItemTemplate(cells, 'Label'));
            var cell = ui.MakeCollectionItemTemplate(cells, 'Button'), made = ui.GetUIComponentSceneObject(cell);)");
    EXPECT_EQ(Eval("[cell > 0, made.Name, made.ActiveSelf].join()"), "true,Button,false");
}

TEST_F(UiFacade, ATransformHandleFollowsTheRectThatACanvasPutsInItsPlace) {
    // The handle is taken while Door has a plain transform. Making a root there adds a canvas,
    // which puts a rectangle in the transform's place, and the old handle has to lead to the new
    // one: the height of 4 set through it is read back from the object.
    Eval(R"(var door = make('UICOMPONENT', 'Door'), handle = ui.GetGameUIComponentTransformId(door);
            ui.Make(door, ui.GAME_UIROOT, '');
            ui.SetSizeDelta(handle, 3, 4);)");
    EXPECT_EQ(Eval("ui.GetUIComponentSceneObject(door).Transform.SizeDelta.y"), "4");
}

TEST_F(UiFacade, AChildPathNamesChildrenAndNeverTurnsBack) {
    // Followed step by step as folders, the first and third paths would arrive at Label. Here ".."
    // is no way up, so they give 0, and the plain name at the end shows that Label itself can be
    // made.
    EXPECT_EQ(Eval("['Sprites/A/../../Label', 'Absent/../Label', 'Sprites/../Label'].map(path => make('TEXT', path))"
                   ".concat(make('TEXT', 'Label') > 0).join()"),
              "0,0,0,true");
}

TEST_F(UiFacade, ANewScreenThatReusesTheIdsHearsNoOldCallback) {
    // A tween and a sprite load are both under way when the screen is destroyed. The new screen
    // may be given the same ids, so a callback matched by id alone would be called for a widget
    // that never asked for it.
    Eval(R"(var image = make('IMAGE', 'Button'), first = image;
            ui.TweenImageFillAmount(image, 0, 1, 0, hear('start'), hear('end'), hear('step'));
            ui.SetSprite(image, 'Assets/Dot.png', hear('loaded'));
            ui.Destroy(root);
            open();
            image = make('IMAGE', 'Button');)");
    // Time enough for the tween and the load to have reported, had they not been dropped with
    // their screen.
    Frames(3);
    EXPECT_EQ(Heard(), "");
}

TEST_F(UiFacade, ListenersAreRelayedOnceForEachAdding) {
    // Three addings and one removal leave two, hence two clicks from one tap. The silent setting
    // turns the toggle on without a report, so the tap turns it off and gives "toggle false". The
    // swipe's callback is written out because its direction comes as the first argument, which
    // `hear` would leave out.
    Eval(R"(var button = make('BUTTON', 'Button'), toggle = make('TOGGLE', 'Toggle'), click = hear('click');
            ui.AddOnClickListener(button, click);
            ui.RemoveOnClickListener(button, click);
            ui.AddOnClickListener(button, click);
            ui.AddOnClickListener(button, click);
            ui.AddOnToggleValueChangedCallback(toggle, hear('toggle'));
            ui.SetIsOnWithoutNotify(toggle, true);
            var swipe = make('UICOMPONENT', 'Swipe');
            ui.AddUIDragEvent(swipe, direction => heard.push('swipe ' + direction));
            ui.AddUIDragEndEvent(swipe, hear('end'));)");
    Tap(Child("Button"));
    Tap(Child("Toggle"));
    const Vector2 start = ScreenCentreOf(Child("Swipe"));
    // Ten moves of 10 pixels to the left are one swipe, reported once as direction 0, and then the
    // end.
    Drag(start, start - Vector2(100, 0));
    EXPECT_EQ(Heard(), "click,click,toggle false,swipe 0,end");
}

// Removing all listeners of one button also drops the relay of another over the same widget, until its next listener.
TEST_F(UiFacade, AButtonWhoseRelayOtherCodeDroppedHearsAgainOnItsNextListener) {
    Eval(R"(var first = make('BUTTON', 'Button'), second = make('BUTTON', 'Button');
            ui.AddOnClickListener(second, hear('kept'));
            ui.RemoveAllOnClickListener(first);)");
    // The second button still has its listener, but nothing passes the widget's click on to it.
    Tap(Child("Button"));
    EXPECT_EQ(Heard(), "");
    // Adding a listener puts the relay back, and with it the earlier listener hears again, before
    // the new one.
    Eval("ui.AddOnClickListener(second, hear('added'))");
    Tap(Child("Button"));
    EXPECT_EQ(Heard(), "kept,added");
}

// As a tap would, but also on a button that takes no input.
TEST_F(UiFacade, AnInvokedClickRunsTheBoundMethodAndTheListeners) {
    engine::Button& button = *Child("Button").GetComponent<engine::Button>();
    // The bound method is looked up by name on the target, where the particle system has a `Play`.
    // It does not play on waking, so playing at the end proves that the method ran.
    button.clickTarget = Child("Button");
    button.clickMethod = "Play";
    Eval(R"(var button = make('BUTTON', 'Button');
            ui.AddOnClickListener(button, hear('click'));
            ui.SetInteractable(button, false);
            ui.ButtonOnClickInvoke(button);)");
    EXPECT_EQ(Heard(), "click");
    EXPECT_TRUE(Child("Button").GetComponent<engine::ParticleSystem>()->IsPlaying());
}

TEST_F(UiFacade, TheEllipsisNeverCutsACharacter) {
    // Sets a text and reads back what the label then holds, cut or whole.
    Eval("var label = make('TEXT', 'Label'), cut = text => (ui.SetTextWithEllipsis(label, text), ui.GetText(label));");
    EXPECT_EQ(Eval("cut('Hi')"), "Hi");
    // At size 20 the six wide characters need about 120, more than the label's 100. Four are left
    // and the dots take the rest.
    EXPECT_EQ(Eval("cut('一二三四五六')"), "一二三四...");
    // Each of these characters is a pair of UTF-16 units. With the `u` flag the pattern matches
    // whole characters, so a half left before the dots would fail it.
    EXPECT_EQ(Eval(R"(/^(😀)+\.\.\.$/u.test(cut('😀'.repeat(40))) + '')"), "true");
}

TEST_F(UiFacade, ColoursSizesAndLayoutsFallBack) {
    // Red, then green, then a name that is no colour. Reading red as 1 afterwards shows that the
    // last call did not leave the green, whose red is 0. With no sprite yet there is no shape to
    // fit, and the size stays at 0 by 10.
    Eval(R"(var image = make('IMAGE', 'Bar'), size = () => ui.GetSizeDelta(ui.GetGameUIComponentTransformId(image));
            ui.SetImageColor(image, '#F00');
            ui.SetImageColor(image, 0, 1, 0);
            ui.SetImageColor(image, 'no colour');
            ui.SetScreenAdapt(image, 1080, 1920);)");
    EXPECT_EQ(Eval("[ui.GetImageColor(image).r, size().x, size().y].join()"), "1,0,10");
    // The picture of 54 by 30 is fitted to the width: 1080 / 54 is 20, and 30 times 20 gives the
    // height of 600.
    Eval("ui.SetSprite(image, 'Assets/Dot.png', () => ui.SetScreenAdapt(image, 1080, 1920))");
    Frames();
    EXPECT_EQ(Eval("size().y"), "600");
    // Grid has a grid layout, not a row or column. Under this kind of handle the spacing is passed
    // over and read as 0, where a handle of the grid kind gives the error seen in the first test.
    EXPECT_EQ(
        Eval("var line = make('VH_LAYOUTGROUP', 'Grid'); ui.SetLayoutSpacing(line, 3); ui.GetLayoutSpacing(line)"),
        "0");
    // Index 1 picks the second recorded entry. Its position of 7 is applied, but its size of 1 is
    // not: the width stays 100.
    Eval("ui.SetTransformPropertyIndex(line, 1); var rect = ui.GetGameUIComponentTransformId(line);");
    EXPECT_EQ(Eval("[ui.GetAnchoredPosition(rect).x, ui.GetSizeDelta(rect).x, new native.Int4(1, 2).field2].join()"),
              "7,100,2");
}

// These loads have no failure handling of their own, so the one line that names the file is the framework's.
TEST_F(UiFacade, AnAssetThatDoesNotLoadIsNamedOnceAndCallsNothingBack) {
    LogCapture log;
    // An opening brace alone is no readable asset, while the other path has no file at all. Each
    // is asked for twice, as a sprite and as a material, so two lines for each path mean one per
    // load.
    m_resources.Write("Assets/Cut.asset", "{");
    Eval(R"(var image = make('IMAGE', 'Button');
            for (const path of ['Assets/Cut.asset', 'Assets/None.png']) {
                ui.SetSprite(image, path, hear('sprite'));
                helpers.SetUiMaterial(ui.GetUIComponentSceneObject(image), path, hear('material'));
            })");
    Frames(2);
    EXPECT_EQ(Heard(), "");
    EXPECT_EQ(log.Count("Assets/Cut.asset"), 2);
    EXPECT_EQ(log.Count("Can not load asset 'Assets/None.png'."), 2);
}

TEST_F(UiFacade, AMaterialPathIsLoadedOnceEvenWhenItsAssetIsNoMaterial) {
    // The picture loads but is no material. Its path is remembered all the same, so that it is not
    // loaded again each time.
    Eval("var image = make('IMAGE', 'Bar'); ui.SetImageMaterial(image, 'Assets/Dot.png')");
    Frames();
    EXPECT_EQ(Eval("helpers.materials.Count"), "1");
    // No frame is run before the check: a remembered path calls back within the call itself, even
    // with nothing to show for it.
    Eval("helpers.SetUiMaterial(ui.GetUIComponentSceneObject(image), 'Assets/Dot.png', hear('none'))");
    EXPECT_EQ(Heard(), "none");
    // The same with a real material, which must also be answered at once after its first load.
    m_resources.Write("Assets/Glow.mat", R"({"type": "Material"})");
    Eval("ui.SetImageMaterial(image, 'Assets/Glow.mat')");
    Frames();
    Eval("helpers.SetUiMaterial(ui.GetUIComponentSceneObject(image), 'Assets/Glow.mat', hear('cached'))");
    EXPECT_EQ(Heard(), "cached");
    // No name at all clears the material at once, the gray one too.
    const auto material = [] { return Child("Bar").GetComponent<engine::Image>()->GetMaterial(); };
    // Both an empty name and null are tried. Turning the widget gray first gives it a material to
    // lose, which the assertion makes sure of.
    for (const char* name : {"''", "null"}) {
        Eval("ui.SetGray(image, true)");
        ASSERT_TRUE(material());
        Eval(fmt::format("ui.SetImageMaterial(image, {})", name));
        EXPECT_FALSE(material()) << name;
    }
}

TEST_F(UiFacade, TweensReportAndOnlyAFadeReplacesTheOneBefore) {
    // The second fade drops the first, whose callback is never heard. The slider is sent past its
    // maximum of 100 and still reports the 120 that was asked for. The count has a delay of 0.5 s,
    // so the label shows 0 after the first wait.
    Eval(R"(var group = make('CANVAS_GROUP', ''), label = make('TEXT', 'Label'), bar = make('SLIDER', 'Bar');
            ui.TweenCanvasGroupFade(group, 0, 1, 0.1, null, hear('first'), null);
            ui.TweenCanvasGroupFade(group, 0, 0.5, 9, null, hear('second'), null);
            ui.TweenSliderValue(bar, -5, 120, 0.25, hear('slid'), null);
            ui.TweenTxtNumberJumpFormat(label, 0, 10, 1, 'jumpNum/jumpNum', null, null, 1, 0.5);)");
    Seconds(0.25);
    EXPECT_EQ(Eval("ui.GetText(label)"), "0");
    Seconds(0.75);
    // Stopping with true completes the fade of 9 s at once, at its target of 0.5 and with its
    // callback. The count is then half a second into its one second from 0 to 10, and the format's
    // two places both show 5.
    EXPECT_EQ(Eval("ui.StopTweenCanvasGroupFade(group, true); [ui.GetAlpha(group), ui.GetText(label)].join()"),
              "0.5,5/5");
    EXPECT_EQ(Heard(), "slid 120,second");
    // Completing by hand skips the typing: the whole text is shown and the callback made within
    // the call.
    EXPECT_EQ(Eval("ui.TweenAmation(label, 1, 'Done', hear('typed')); ui.DOComplete(label); ui.GetText(label)"),
              "Done");
    EXPECT_EQ(Heard(), "typed");
    // A replay's callback takes the place of the one before, which has heard its own completion.
    Eval("ui.TweenAmation(label, 1, 'Again', hear('again')); ui.DOComplete(label)");
    EXPECT_EQ(Heard(), "again");
    // A replay before the end keeps the callback of the run that it cuts short; both hear the replay's end, once.
    Eval("ui.TweenAmation(label, 1, 'Cut', hear('cut')); ui.TweenAmation(label, 1, 'Last', hear('last'))");
    // The third replay brings no callback of its own, and the two that were heard at the last
    // completion must not be heard again.
    Eval("ui.DOComplete(label); ui.TweenAmation(label, 1, 'More', null); ui.DOComplete(label)");
    EXPECT_EQ(Heard(), "cut,last");
    // Of two counts on one text, the one asked for last writes it; both end when they are due.
    Eval(R"(ui.TweenTxtNumberJump(label, 0, 100, 1, null, hear('long'));
            ui.TweenTxtNumberJump(label, 200, 300, 0.5, null, hear('short'));)");
    Seconds(0.75);
    EXPECT_EQ(Eval("ui.GetText(label)"), "300");
    EXPECT_EQ(Heard(), "short");
    Seconds(0.5);
    EXPECT_EQ(Eval("ui.GetText(label)"), "300");
    EXPECT_EQ(Heard(), "long");
}

// Of two tweens of one value that run at once, the one asked for last decides where the value ends, though the other
// lasts longer, starts while it runs or came through another component of the widget.
TEST_F(UiFacade, TheTweenAskedForLastDecidesWhereTheValueEnds) {
    // `sameImage` and `sameList` are second handles over widgets that already have one, for the
    // cases in which the two tweens come through different components.
    Eval(R"(var image = make('IMAGE', 'Bar'), bar = make('SLIDER', 'Bar'), list = make('SCROLLRECT', 'Sprites/Scroll'),
            sprite = make('SPRITERENDERER', 'Sprites/A'), mask = make('RECTMASK2D', 'Pet'),
            sameImage = make('IMAGE', 'Bar'), sameList = make('SCROLLRECT', 'Sprites/Scroll');)");
    const struct {
        // `second` is null where the same call is made twice. The empty braces take the target and
        // the duration.
        const char *first, *second, *value;
    } cases[] = {
        {"ui.TweenImageFillAmount(image, 1, {}, null, null, null)", nullptr, "ui.GetFillAmount(image)"},
        {"ui.TweenImageFrade(image, 1, {}, null, null)", nullptr, "ui.GetImageColor(image).a"},
        {"ui.TweenSliderValue(bar, 1, {}, null, null)", nullptr, "ui.GetSliderValue(bar)"},
        {"ui.TweenVertivalScrollRect(list, 1, {}, null, null)", nullptr, "ui.GetVerticalNormalizedPosition(list)"},
        {"ui.TweenHorizontalScrollRect(list, 1, {}, null, null)", nullptr, "ui.GetHorizontalNormalizedPosition(list)"},
        {"ui.TweenSpriteRendererFade(sprite, {}, null, null)", nullptr, "ui.GetSpriteRendererColor(sprite).a"},
        {"ui.TweenReckMask2DPadding(mask, 1, {}, null, null)", nullptr, "ui.GetPadding(mask).z"},
        {"ui.TweenImageFillAmount(image, 1, {}, null, null, null)",
         "ui.TweenImageFillAmount(sameImage, 1, {}, null, null, null)", "ui.GetFillAmount(image)"},
        {"ui.TweenVertivalScrollRect(list, 1, {}, null, null)",
         "ui.TweenVertivalScrollRect(sameList, 1, {}, null, null)", "ui.GetVerticalNormalizedPosition(list)"},
        // The earlier one starts while the later one runs, and stays silent after it has ended.
        {"ui.TweenImageFillAmount(image, 1, {}, null, null, null, 0, 0.25)",
         "ui.TweenImageFillAmount(image, 1, {}, null, null, null)", "ui.GetFillAmount(image)"},
    };
    for (const auto& [first, second, value] : cases) {
        // The first tween heads for 0 in 2 s and the second for 0.5 in half a second. The format
        // is chosen while running, so it has to be marked as such for fmt.
        Eval(fmt::format(fmt::runtime(first), "0, 2"));
        Eval(fmt::format(fmt::runtime(second ? second : first), "0.5, 0.5"));
        Seconds(1);
        EXPECT_EQ(Eval(value), "0.5") << first << " then " << (second ? second : first);
        // This later read, at 2.5 s in all, is the stronger one: the first tween is over by now
        // and would have left the value at 0.
        Seconds(1.5);
        EXPECT_EQ(Eval(value), "0.5") << first << " then " << (second ? second : first);
    }
    // A later call still in its delay silences none: fade out now and back in after a second, count on likewise.
    Eval(R"(var label = make('TEXT', 'Label');
            ui.SetSpriteRendererColor(sprite, 1, 1, 1, 1);
            ui.TweenSpriteRendererFade(sprite, 0, 1, null, null, 1);
            ui.TweenSpriteRendererFade(sprite, 1, 1, null, null, 1, 1);
            ui.TweenTxtNumberJump(label, 0, 100, 1, null, null, 1);
            ui.TweenTxtNumberJump(label, 100, 200, 1, null, null, 1, 1);)");
    Seconds(0.5);
    EXPECT_EQ(Eval("[ui.GetSpriteRendererColor(sprite).a, ui.GetText(label)].join()"), "0.5,50");
    Seconds(2);
    EXPECT_EQ(Eval("[ui.GetSpriteRendererColor(sprite).a, ui.GetText(label)].join()"), "1,200");
    // Two calls on one value, and what it reads after each wait.
    const struct {
        const char *calls, *value;
        // Each wait adds to those before it: 0.5 and 1.5 read at 0.5 s and at 2 s. A null lets the
        // time pass without a check.
        std::vector<std::pair<double, const char*>> reads;
    } chains[] = {
        // An earlier count that starts while a later one runs stays silent: the label counts to the later one's end.
        {"ui.TweenTxtNumberJump(label, 0, 100, 1, null, null, 1, 0.25);"
         "ui.TweenTxtNumberJump(label, 500, 600, 1, null, null, 1)",
         "ui.GetText(label)",
         {{0.5, "550"}, {1.5, "600"}}},
        // One that starts after the later one has ended counts as it was asked, from its start number.
        {"ui.TweenTxtNumberJump(label, 0, 100, 1, null, null, 1, 2);"
         "ui.TweenTxtNumberJump(label, 500, 600, 0.5, null, null, 1)",
         "ui.GetText(label)",
         {{0.75, "600"}, {1.75, "50"}, {1, "100"}}},
        // One whose delay ends in the very frame in which the later one ends writes as asked: "to half now, and on to
        // 1 (or straight to 1) after half a second".
        {"ui.TweenImageFillAmount(image, 0.5, 1, 1, null, null, null, 1, 0.5);"
         "ui.TweenImageFillAmount(image, 0, 0.5, 0.5, null, null, null, 1)",
         "ui.GetFillAmount(image)",
         {{1, nullptr}, {1, "1"}}},
        {"ui.TweenImageFillAmount(image, 1, 1, 0, null, null, null, 1, 0.5);"
         "ui.TweenImageFillAmount(image, 0, 0.5, 0.5, null, null, null, 1)",
         "ui.GetFillAmount(image)",
         {{1, "1"}, {1, "1"}}},
        {"ui.TweenTxtNumberJump(label, 600, 700, 1, null, null, 1, 0.5);"
         "ui.TweenTxtNumberJump(label, 500, 600, 0.5, null, null, 1)",
         "ui.GetText(label)",
         {{1, "650"}, {1, "700"}}},
    };
    for (const auto& [calls, value, reads] : chains) {
        // The cases share one label and one image, so each has to be over at its last read, or it
        // would disturb the next.
        Eval(calls);
        for (const auto& [seconds, expected] : reads) {
            Seconds(seconds);
            if (expected) {
                EXPECT_EQ(Eval(value), expected) << calls << " after " << seconds << " s more";
            }
        }
    }
}

TEST_F(UiFacade, AnImageFadeAndAPaddingTweenMoveTheWholeValueTowardsWhatItHeldAtTheCall) {
    // The fade names an alpha and the other tween the third padding, but both carry the whole
    // value. The starting numbers, alpha 0 and padding 10, are shown at once, before any frame.
    Eval(R"(var image = make('IMAGE', 'Bar'), mask = make('RECTMASK2D', 'Pet');
            ui.SetImageColor(image, '#F00');
            ui.SetPadding(mask, 1, 2, 3, 4);
            ui.TweenImageFrade(image, 0, 0.5, 0.5, null, hear('faded'), 1);
            ui.TweenReckMask2DPadding(mask, 10, 20, 0.5, null, hear('padded'));
            var colour = () => { const c = ui.GetImageColor(image); return [c.r, c.g, c.b, c.a].join(); };
            var padding = () => { const p = ui.GetPadding(mask); return [p.x, p.y, p.z, p.w].join(); };)");
    EXPECT_EQ(Eval("[colour(), padding()].join(' ')"), "1,0,0,0 1,2,10,4");
    Seconds(0.25);
    // Halfway in time the fade, which is given the ease 1, is halfway at 0.25. The padding tween
    // names no ease and is already three quarters along: 10 + 7.5 is 17.5.
    EXPECT_EQ(Eval("[colour(), padding()].join(' ')"), "1,0,0,0.25 1,2,17.5,4");
    // Changed in the middle of both tweens. The changes do not last: at the end the red and the
    // paddings 1, 2 and 4 from before the call are back.
    Eval("ui.SetImageColor(image, 0, 1, 0); ui.SetPadding(mask, 5, 6, 7, 8);");
    Seconds(0.5);
    EXPECT_EQ(Eval("[colour(), padding()].join(' ')"), "1,0,0,0.5 1,2,20,4");
    EXPECT_EQ(Heard(), "faded,padded");
}

TEST_F(UiFacade, ACountShowsItsLimitUntilItEnds) {
    // After a quarter of the second, a quarter of the way from 20 to 40 is 25, shown before the
    // limit of 50. At the end the limit goes and the bare 40 stays.
    Eval(R"(var label = make('TEXT', 'Label');
            ui.SetTextNumberChangeValue(label, '20');
            ui.SetTextNumberChangeEndCallback(label, hear('end'));
            ui.SetTextNumberChangeTo(label, 40, 1, 50);)");
    Seconds(0.25);
    EXPECT_EQ(Eval("ui.GetText(label)"), "25/50");
    Seconds(1);
    EXPECT_EQ(Eval("ui.GetText(label)") + Heard(), "40end");
    // No time to count in, or less than none: the target is shown at once.
    for (const auto& [call, shown] : {std::pair{"ui.SetTextNumberChangeTo(label, 7)", "7"},
                                      std::pair{"ui.SetTextNumberChangeTo(label, 9, -1)", "9"}}) {
        EXPECT_EQ(Eval(fmt::format("{}; ui.GetText(label)", call)), shown);
        EXPECT_EQ(Heard(), "end") << call;
    }
    // The count starts from the number on the label. "many" is none, so there is nothing to count
    // from and the text stays.
    EXPECT_EQ(
        Eval("ui.SetTextNumberChangeValue(label, 'many'); ui.SetTextNumberChangeTo(label, 9, 1); ui.GetText(label)"),
        "many");
}

TEST_F(UiFacade, ClipsAndSkeletonsReportTheirEvents) {
    // The clip's events come at 0.1 s, with the number and the text from the prefab, and at 0.2 s.
    // The skeleton's loop of 0.25 s ends twice within 0.6 s. Playing it twice with the same
    // closure must not double the reports: two loops, two calls.
    Eval(R"(var door = make('ANIMATION', 'Door'), pet = make('SPINE', 'Pet'), done = hear('done');
            ui.SetOnAnimationOverCallBack(door, hear('over'));
            ui.SetAnmationKeyFrameCallBack(door, hear('key'));
            ui.PlayAnimation(door, 'open');
            ui.PlaySpineAnimation(pet, 'hop', true, done, false);
            ui.PlaySpineAnimation(pet, 'hop', true, done, false);)");
    Seconds(0.6);
    EXPECT_EQ(Heard(), "key 4 creak,over,done hop,done hop");
    // A replay with a fresh closure hears each loop once, and the closure before it no more.
    Eval("ui.PlaySpineAnimation(pet, 'hop', true, hear('again'), false)");
    Seconds(0.3);
    EXPECT_EQ(Heard(), "again hop");
    // A replay before the end keeps the callback of the play that it cuts short, which hears the replay's end first.
    Eval(R"(ui.PlaySpineAnimation(pet, 'hop', false, hear('cut'), false);
            ui.PlaySpineAnimation(pet, 'hop', false, hear('last'), false);)");
    Seconds(0.3);
    EXPECT_EQ(Heard(), "cut hop,last hop");
    // Two loops fit into the wait but the start is reported once. With null for the callback, no
    // completion is heard, not even by closures from the plays before.
    Eval("ui.AddStart(pet, hear('start')); ui.PlaySpineAnimation(pet, 'hop', true, null, true)");
    Seconds(0.6);
    EXPECT_EQ(Heard(), "start hop");
}

// Each hears what it played last, although the skeleton's listener keeps only the first relay for a name.
TEST_F(UiFacade, EverySkeletonComponentOverOneObjectHearsItsCompletions) {
    // Two components over one skeleton. The second play takes over from the first, so the one
    // completion that comes belongs to the second.
    Eval(R"(var first = make('SPINE', 'Pet'), second = make('SPINE', 'Pet');
            ui.PlaySpineAnimation(first, 'hop', false, hear('first'), false);
            ui.PlaySpineAnimation(second, 'hop', false, hear('second'), false);)");
    Seconds(0.5);
    EXPECT_EQ(Heard(), "second hop");
    // Null brings no new callback, and the first component's own from before has not been heard
    // yet, so it is heard now. The second component stays silent.
    Eval("ui.PlaySpineAnimation(first, 'hop', false, null, false)");
    Seconds(0.5);
    EXPECT_EQ(Heard(), "first hop");
}

TEST_F(UiFacade, AFadedTreeIsRestoredAndAShakeEndsWhereItBegan) {
    // `look` gives the label's red, whether its outline is on, and the button's red. The button is
    // marked with `UINeverGray`, so the fade to black passes over it and its red stays 1. The
    // shake is asked for on child 1, the same button, and is looked at in the last lines.
    Eval(R"(var label = make('TEXT', 'Label'), outline = make('OUTLINE', 'Label'), button = make('IMAGE', 'Button');
            var look = () => [ui.GetColor(label).r, ui.GetEnable(outline), ui.GetImageColor(button).r].join();
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(root), {r: 0, g: 0, b: 0, a: 1}, 0, false);
            helpers.DoShakePosition(ui.GetChild(root, 1), 0.5, 0, 30);)");
    EXPECT_EQ(Eval("look()"), "0,false,1");
    // A second fade before the restore leaves the restore the colours and outline from before the first.
    Eval("helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(root), {r: 0.5, g: 0, b: 0, a: 1}, 0, false)");
    EXPECT_EQ(Eval("look()"), "0.5,false,1");
    EXPECT_EQ(Eval("helpers.ResetUIWidgetGraphic(); look()"), "1,true,1");
    // After a restore, the next fade records what is shown then.
    Eval(R"(ui.SetTextColor(label, '#000000');
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(root), {r: 0.5, g: 0, b: 0, a: 1}, 0, false);
            helpers.ResetUIWidgetGraphic();)");
    EXPECT_EQ(Eval("look()"), "0,true,1");
    // One that the first fade made fully clear is passed over by the second, and the restore still shows it again.
    Eval(R"(var clear = () => [ui.GetColor(label).a, ui.GetEnable(outline), ui.GetImageColor(button).a].join();
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(root), {r: 0, g: 0, b: 0, a: 0}, 0, false);
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(root), {r: 0.5, g: 0, b: 0, a: 1}, 0, false);)");
    EXPECT_EQ(Eval("clear()"), "0,false,1");
    EXPECT_EQ(Eval("helpers.ResetUIWidgetGraphic(); clear()"), "1,true,1");
    // The restored label must also take touches again, not just be visible.
    EXPECT_TRUE(Child("Label").GetComponent<engine::Graphic>()->RaycastTarget());
    // A fade of another tree drops the record of the one before: the restore brings back only the last tree.
    Eval(R"(var toggle = make('IMAGE', 'Toggle');
            var lookAtBoth = () => [ui.GetColor(label).r, ui.GetEnable(outline), ui.GetImageColor(toggle).r].join();
            ui.SetTextColor(label, '#FFFFFF');
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(label), {r: 0, g: 0, b: 0, a: 1}, 0, false);
            helpers.FadeUIWidgetGraphic(ui.GetUIComponentSceneObject(toggle), {r: 0, g: 0, b: 0, a: 1}, 0, false);)");
    EXPECT_EQ(Eval("lookAtBoth()"), "0,false,0");
    EXPECT_EQ(Eval("helpers.ResetUIWidgetGraphic(); lookAtBoth()"), "0,false,1");
    // A few frames into its half second the shake has the button off its place. Once the time is
    // up it must be back exactly where it was, with no remainder.
    Frames(3);
    EXPECT_NE(Child("Button").GetTransform().LocalPosition(), Vector3(0));
    Seconds(0.5);
    EXPECT_EQ(Child("Button").GetTransform().LocalPosition(), Vector3(0));
}

TEST_F(UiFacade, SortingOrdersAreRebasedAndPacked) {
    // Child 8 is Sprites. Saving records each renderer's order with the base of 10, and setting
    // the queue adds 300 to that: 5 becomes 315 and 40 becomes 350.
    Eval(R"(var layer = ui.GetChild(root, 8).SceneObject.GetComponent('BrannockRenderLayerComponent');
            var orders = () => [...layer.SpriteRenderers].map(renderer => renderer.SortingOrder).join();
            layer.SaveSpriteRenderer(10);
            layer.SetRenderQueue(300);)");
    EXPECT_EQ(Eval("orders()"), "315,350");
    // A renderer destroyed since it was recorded leaves the others to be rebased.
    Destroy(Child("Sprites/A").GetComponent<engine::SpriteRenderer>());
    // The frame lets the destruction take effect, so that the record holds a renderer that is
    // gone. B is still rebased: 0 + 10 + 40 is 50.
    Frames();
    Eval("layer.SetRenderQueue(0); layer.SetSpriteRenderColor({r: 1, g: 0, b: 0, a: 1})");
    EXPECT_EQ(Child("Sprites/B").GetComponent<engine::SpriteRenderer>()->SortingOrder(), 50);
    // A gets a new renderer, and saving again takes it into the record, so that `orders` lists two
    // once more.
    Child("Sprites/A").AddComponent<engine::SpriteRenderer>();
    Eval("layer.SaveSpriteRenderer(0)");

    const auto depth = Child("Sprites").AddComponent<ui::UIDepth>();
    // Set by name through reflection, as a prefab's data would be, so that the depth is applied to
    // renderers and not to a canvas.
    TypeOf<ui::UIDepth>().FindMember("isUI")->Set(depth.Get(), Value::Bool(false));
    depth->SetDepth(100);
    // Packed: the two renderers take the numbers right below 100, with B still in front of A.
    EXPECT_EQ(Eval("orders()"), "98,99");
    depth->SetDepth(7);
    depth->RemoveCanvas();
    EXPECT_EQ(Eval("orders()"), "100,100");
}

TEST_F(UiFacade, ALongPressIsAClickButNotAQuickOne) {
    std::vector<std::string> calls;
    // The three callbacks write into one list, so the order between them is checked as well.
    // `ToText` writes a boolean as True or False.
    auto& listener = ui::EventTriggerListenerEx::Get(Child("Swipe"));
    listener.onClick = [&](auto&) { calls.push_back("click"); };
    listener.onClickDk = [&](auto&, auto&) { calls.push_back("quick"); };
    listener.onLongPress = [&](auto&, bool isOn) { calls.push_back(ToText(isOn)); };

    const Vector2 centre = ScreenCentreOf(Child("Swipe"));
    Tap(centre);
    // Pressed and let go by hand, since `Tap` would lift in the next frame. Held for 0.3 s, it
    // counts as a long press: True comes during the hold, and the release gives a click without a
    // quick one.
    engine::Input::PressPointer(centre);
    Seconds(0.3);
    engine::Input::ReleasePointer(centre);
    Frames();
    // A drag that begins on the widget adds neither kind of click.
    Drag(centre, centre + Vector2(40, 0));
    EXPECT_THAT(calls, ElementsAre("click", "quick", "True", "click", "False"));
}

TEST_F(UiFacade, GestureListenersHearNewestFirstAndMayRemoveOneAnother) {
    // The listener `b` is added twice and heard once. The newest, `c`, is called first and removes
    // `a`, which has not had its turn yet and must then not be called in the same round. The
    // checker looks for objects of the type Button and is told to ignore the one that the screen
    // has.
    Eval(R"(var input = client.Input, a = hear('a'), b = hear('b');
            var c = () => { heard.push('c'); input.RemoveTouchUICallback(a); };
            [a, b, b, c].forEach(listener => input.AddTouchUICallback(listener));
            var checker = ui.GetUIComponentSceneObject(root).AddComponent('RaycastChecker');
            checker.AddType('Button');
            checker.AddIgnoreObject(ui.GetChild(root, 1).SceneObject);
            checker.SetCallBack(isIgnored => heard.push(isIgnored));)");
    // Toggle is no Button, so the checker says nothing and the list holds the touch listeners
    // alone.
    Tap(Child("Toggle"));
    EXPECT_EQ(Heard(), "c,b");
    Tap(Child("Button"));
    // Just the beginning is compared, because `b` and `c` are still listening and note this tap
    // too.
    EXPECT_THAT(Heard(), StartsWith("false,true"));
}

}  // namespace
}  // namespace brannock
