/*
 * Builds small interfaces from JSON and checks where they land, what they draw and how they answer
 * touches. Open writes a prefab and a scene, loads the scene, hangs a copy of the prefab under its
 * canvas and steps the engine, so a test finds its nodes laid out. Tests then change components or
 * send input and compare the result with expected numbers. On the 1080 by 1920 screen one canvas
 * unit is one pixel and the centre is (540, 960). The fixture's destructor fails a test that
 * leaves lines in the log.
 */
#include "base/reflection/convert.h"
#include "engine/application.h"
#include "engine/input/collider.h"
#include "engine/input/gestures.h"
#include "engine/render/font.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/scroll_rect.h"
#include "support/engine_test.h"
#include "support/touch.h"

namespace brannock::engine {
namespace {

using testing::ElementsAre;

MATCHER_P2(IsAt, x, y, "") { return glm::distance(Vector2(arg), Vector2(x, y)) < 0.05f; }

// A canvas of 1080 by 1920, seen through a perspective camera unless a test says otherwise.
class Ui : public EngineTest {
protected:
    Ui() {
        Screen::SetSize(1080, 1920);
        // The picture is 40 by 20, its left half red and its right half transparent, so a hit test
        // can tell the halves apart by alpha.
        m_resources.Write("Assets/Half.png", R"(<svg xmlns="http://www.w3.org/2000/svg" width="40" height="20">
            <rect width="20" height="20" fill="red"/></svg>)");
        m_resources.Write("Assets/Half.png.json", R"({"border": [4, 4, 4, 4]})");
    }
    ~Ui() override { EXPECT_THAT(m_log.Lines(), testing::IsEmpty()); }

    // Opens a copy of a form with these children.
    void Open(const std::string& children) {
        // The children are the inside of a JSON array, comma separated and without brackets.
        m_resources.Write("Assets/Form.prefab",
                          R"({"components": {"RectTransform": {}}, "children": [)" + children + "]}");
        m_resources.Write("Assets/Ui.scene", R"({"objects": [
            {"name": "Eye", "tag": "MainCamera", "components": {"Camera": {}, "TouchGestures": {}}},
            {"name": "Canvas", "components": {"RectTransform": {}, "CanvasScaler": {},
                                              "Canvas": {"renderMode": "Camera", "worldCamera": "/Eye"}}}]})");
        Scenes::Load("Assets/Ui.scene");
        m_canvas = Scenes::FindComponent<Canvas>();
        m_form = Instantiate(*Assets::Load("Assets/Form.prefab").As<SceneObject>(), m_canvas->GetTransform());
        Frames();
    }
    SceneObject& Node(std::string_view path) { return m_form->GetTransform().Find(path)->GetSceneObject(); }
    template <class T>
    T& Get(std::string_view path) {
        return *Node(path).GetComponent<T>();
    }
    Vector2 SizeOf(std::string_view path) { return Get<RectTransform>(path).GetRect().Size(); }
    Vector2 PlaceOf(std::string_view path) { return Get<RectTransform>(path).AnchoredPosition(); }
    std::string Hit(Vector2 point) {
        const auto hits = RaycastGraphics(point);
        return hits.empty() ? "" : hits.front()->Name();
    }

    Ref<Canvas> m_canvas;
    Ref<SceneObject> m_form;
};

TEST_F(Ui, CanvasCoversTheScreenInEveryMode) {
    Open("");
    // Half the width of 1080 halves the scale, so the canvas becomes 1200 / 0.5 = 2400 units high.
    Screen::SetSize(540, 1200);
    Camera::Main()->GetTransform().SetEulerAngles({30, 45, 0});
    for (const auto mode : {Canvas::RenderMode::Camera, Canvas::RenderMode::Overlay}) {
        for (const bool isOrthographic : {false, true}) {
            m_canvas->SetRenderMode(mode);
            Camera::Main()->isOrthographic = isOrthographic;
            Frames();
            const RectTransform& rect = m_canvas->GetSceneObject().GetRectTransform();
            EXPECT_THAT(rect.GetRect().Size(), IsAt(1080, 2400));
            // Corner 2 is the top right one. The point (0, 600) below is halfway up the left edge,
            // which is (-540, 0) from the centre.
            EXPECT_THAT(WorldToScreenPoint(m_canvas->EventCamera(), rect.WorldCorners()[2]), IsAt(540, 1200));
            EXPECT_THAT(ScreenToLocalPoint(rect, {0, 600}, m_canvas->EventCamera()).value(), IsAt(-540, 0));
        }
    }
}

TEST_F(Ui, HitsFollowSortingMasksGroupsAndAlpha) {
    Open(
        R"({"name": "Top", "components": {"RectTransform": {"sizeDelta": [20, 20]}, "Image": {}, "GraphicRaycaster": {},
                                           "Canvas": {"overrideSorting": true, "sortingOrder": 1}}},
            {"name": "Mask", "components": {"RectTransform": {}, "RectMask2D": {}, "CanvasGroup": {"alpha": 0.5}},
             "children": [{"name": "Big", "components": {"RectTransform": {"sizeDelta": [400, 400]},
                                                         "Image": {"sprite": "Assets/Half.png"}}}]})");
    // Top has a canvas of its own, so this list holds just Big. The group's alpha reaches Big from
    // its parent, and the mask's 100 by 100 square around (540, 960) begins at (490, 910).
    const std::vector<CanvasItem> items = ListGraphics(*m_canvas);
    ASSERT_EQ(items.size(), 1u);
    EXPECT_EQ(items[0].alpha, 0.5f);
    EXPECT_THAT(items[0].clip->Min(), IsAt(490, 910));

    EXPECT_EQ(Hit({535, 960}), "Top");
    EXPECT_EQ(Hit({580, 960}), "Big");
    // Big spans 340 to 740, but the mask ends at 590.
    EXPECT_EQ(Hit({600, 960}), "");
    // The point 580 lies (580 - 340) / 400 = 0.6 of the way across Big, in the sprite's
    // transparent half. The point 535 lies at 0.49, in the red half, so it still hits further
    // down.
    Get<Image>("Mask/Big").SetMinimumHitAlpha(0.1f);
    EXPECT_EQ(Hit({580, 960}), "");
    Get<GraphicRaycaster>("Top").SetEnabled(false);
    EXPECT_EQ(Hit({535, 960}), "Big");
    Get<CanvasGroup>("Mask").blocksRaycasts = false;
    EXPECT_EQ(Hit({535, 960}), "");
}

TEST_F(Ui, ImagesBuildTheirGeometry) {
    Open(
        R"({"name": "I", "components": {"RectTransform": {}, "Image": {"sprite": "Assets/Half.png", "fillAmount": 0.25},
                                         "Outline": {"enabled": false}}})");
    Image& image = Get<Image>("I");
    using enum Image::DrawType;
    // The rect is 100 by 100. Sliced gives 3 by 3 quads, Tiled repeats the 40 by 20 sprite in 3
    // columns, the last one cut, and 5 rows, and Filled keeps a quarter of the width.
    for (const auto& [type, quads, width] : {std::tuple(Sliced, 9, 100), {Tiled, 15, 100}, {Filled, 1, 25}}) {
        image.SetDrawType(type);
        EXPECT_EQ(image.GetGeometry().VertexCount(), quads * 4);
        EXPECT_THAT(image.GetGeometry().GetBounds().size, IsAt(width, 100));
    }
    image.SetNativeSize();
    Get<Outline>("I").SetEnabled(true);
    // The type is still Filled, so the native 40 by 20 shrinks to 10 by 20, and the outline adds
    // one unit on each side.
    EXPECT_THAT(image.GetGeometry().GetBounds().size, IsAt(12, 22));

    m_resources.Write("Assets/Bad.png", "no picture");
    EXPECT_THAT(MessageOf([] { Assets::Load("Assets/Bad.png"); }), testing::HasSubstr("Assets/Bad.png"));
}

TEST_F(Ui, TextWrapsAndIsCutAtWholeLines) {
    const struct {
        const char* text;
        // Counts characters of the source text, with tags and line breaks. In the coloured case
        // that is 11 for the opening tag, 2, then 8 for the closing tag and 1 more, 22 in all.
        int visible;
    } cases[] = {{"", 0},           {"one", 3},        {"one three", 4}, {"WWWWWWWW", 3},
                 {"一二三四五", 3}, {"一二三，四", 2}, {"a\nb", 2},      {"<color=red>一二</color>三四", 22}};
    // The box holds one line, with room for three characters of 20 units. A word wider than the
    // line is broken inside. The comma may not begin a line, so the character before it moves down
    // too and two stay.
    for (const auto& [text, visible] : cases) {
        EXPECT_EQ(LayOutText(text, {.fontSize = 20}, {0, 0, 65, 30}).visibleLength, visible) << text;
    }
    // A height of 10 cannot hold a whole line of size 20, so nothing shows. With bestFit the font
    // shrinks until all five characters fit.
    EXPECT_EQ(LayOutText("a", {.fontSize = 20}, {0, 0, 65, 10}).visibleLength, 0);
    EXPECT_EQ(LayOutText("一二三四五", {.fontSize = 20, .bestFit = true}, {0, 0, 65, 30}).visibleLength, 5);

    Geometry geometry;
    LayOutText("一 <color=#f00>二</color>", {.fontSize = 20}, {0, 0, 65, 30}).AddTo(geometry, {0, 0, 1, 0.5f}, 1);
    // Two glyphs of four vertices each; the space adds none. The second glyph starts at vertex 4
    // and takes its colour from the tag but its alpha from the colour passed in.
    ASSERT_EQ(geometry.VertexCount(), 8);
    EXPECT_EQ(geometry.vertices[4].color, (Color{1, 0, 0, 0.5f}));
    EXPECT_NEAR(geometry.vertices[0].position.y, 30, 1);
    float ink = 0;
    // Samples the texture along the first glyph's diagonal; a glyph that was never drawn there
    // would sum to zero.
    for (float t = 0; t < 1; t += 0.02f) {
        ink += geometry.texture->AlphaAt(Lerp(geometry.vertices[0].uv, geometry.vertices[2].uv, t));
    }
    EXPECT_GT(ink, 0);
}

TEST_F(Ui, GroupsFollowTheirContentAndRestOtherwise) {
    struct Probe : Behaviour, LayoutSource {
        LayoutSize Measure(int) override {
            ++count;
            return LayoutSize();
        }
        int count = 0;
    };
    Open(R"({"name": "C", "components": {"RectTransform": {"sizeDelta": [110, 0]},
        "ContentSizeFitter": {"verticalFit": "PreferredSize"},
        "VerticalLayoutGroup": {"spacing": 5, "padding": {"left": 10, "top": 2}, "childControlWidth": true,
                                "childControlHeight": true, "childForceExpandWidth": true}}, "children": [
        {"name": "Text", "components": {"RectTransform": {}, "Text": {"text": "一二", "fontSize": 20}}},
        {"name": "Grid", "components": {"RectTransform": {}, "GridLayoutGroup": {"cellSize": [40, 30], "spacing": [10, 10]}},
         "children": [{"name": "Cell", "components": {"RectTransform": {}}}]}]})");
    const float line = 20 * Font::LineHeight();
    EXPECT_THAT(SizeOf("C"), IsAt(110, 2 + std::ceil(line) + 5 + 30));

    Get<Text>("C/Text").SetText("一二三四五六");
    for (const char* name : {"Second", "Third"})
        Instantiate(Node("C/Grid/Cell"), Node("C/Grid").GetTransform())->SetName(name);
    RebuildLayout(Get<RectTransform>("C"));
    // The text gets 110 - 10 = 100 units, room for five characters of 20, so the sixth opens a
    // second line. The grid fits two columns (40 + 10 + 40 = 90) and needs two rows, 30 + 10 + 30
    // = 70.
    EXPECT_THAT(SizeOf("C"), IsAt(110, 2 + std::ceil(2 * line) + 5 + 70));
    // Places are cell centres measured from the grid's top left: 40 + 10 + 20 = 70 across for
    // Second, 30 + 10 + 15 = 55 down for Third.
    EXPECT_THAT(PlaceOf("C/Grid/Second"), IsAt(70, -15));
    EXPECT_THAT(PlaceOf("C/Grid/Third"), IsAt(20, -55));

    const auto probe = Node("C/Text").AddComponent<Probe>();
    Frames(3);
    // Frames in which nothing changed must not measure the layout again.
    EXPECT_EQ(probe->count, 0);
    Node("C/Grid").SetActive(false);
    Frames();
    // The inactive grid takes the spacing before it along.
    EXPECT_THAT(SizeOf("C"), IsAt(110, 2 + std::ceil(2 * line)));
}

TEST_F(Ui, RowsShareRoomByWeight) {
    Open(R"({"name": "R", "components": {"RectTransform": {"sizeDelta": [400, 100]},
        "HorizontalLayoutGroup": {"childControlWidth": true, "childAlignment": "LowerRight"}}, "children": [
        {"name": "A", "components": {"RectTransform": {"sizeDelta": [0, 20]}, "LayoutElement": {"minWidth": 50, "preferredWidth": 150}}},
        {"name": "B", "components": {"RectTransform": {}, "LayoutElement": {"minWidth": 50}}}]})");
    // A gets its preferred 150 and B its minimum 50. These 200 units are pushed to the right end,
    // so A spans 200 to 350 with its centre at 275. Being 20 high and resting on the bottom, its
    // centre is 90 down.
    EXPECT_THAT(PlaceOf("R/A"), IsAt(275, -90));
    Get<LayoutElement>("R/B").SetSize(0, {50, -1, 1});
    Frames();
    // B now has a flexible weight and takes what A leaves, 400 - 150 = 250.
    EXPECT_THAT(SizeOf("R/B"), IsAt(250, 100));
    Get<RectTransform>("R").SetSizeDelta({150, 100});
    Frames();
    // The minimums use 100 of the 150. A alone wants more than its minimum, so it gets the other
    // 50 as well.
    EXPECT_THAT(SizeOf("R/A"), IsAt(100, 20));
}

// A window 400 high over content 900 high that hangs from the top edge, so the content's y runs
// from 0 at the start to 900 - 400 = 500 at the end.
constexpr const char* kList = R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [400, 400]},
    "RectMask2D": {}, "ScrollRect": {"content": "Content", "horizontal": false}}, "children": [
    {"name": "Content", "components": {"Image": {}, "Button": {},
     "RectTransform": {"anchorMin": [0, 1], "anchorMax": [1, 1], "pivot": [0.5, 1], "sizeDelta": [0, 900]}}}]})";

TEST_F(Ui, AListGlidesToItsEndAndTakesTheClickAway) {
    Open(kList);
    ScrollRect& list = Get<ScrollRect>("List");
    int clicks = 0, reports = 0;
    Get<Button>("List/Content").onClick.Add([&] { ++clicks; });
    list.onValueChanged.Add([&](Vector2) { ++reports; });

    for (const auto type : {ScrollRect::MovementType::Elastic, ScrollRect::MovementType::Clamped}) {
        list.movementType = type;
        list.SetVerticalNormalizedPosition(1);
        Drag({540, 800}, {560, 1100});
        // The finger moves 300 up and the content may trail it a little; the rest of the way to
        // 500 is covered after the release. The 20 sideways must leave x at 0, as horizontal is
        // off.
        EXPECT_GT(PlaceOf("List/Content").y, 270);
        Seconds(3);
        EXPECT_THAT(PlaceOf("List/Content"), IsAt(0, 500));
    }
    EXPECT_EQ(clicks, 0);

    reports = 0;
    Tap({540, 960});
    EXPECT_EQ(clicks, 1);
    // Two changes within one frame are reported once, and the later one stands.
    list.SetVerticalNormalizedPosition(0.2f);
    list.SetVerticalNormalizedPosition(0.5f);
    Frames(5);
    EXPECT_EQ(reports, 1);
    EXPECT_FLOAT_EQ(list.VerticalNormalizedPosition(), 0.5f);
}

TEST_F(Ui, AClickMayDestroyItsScreen) {
    Open(kList);
    Button& button = Get<Button>("List/Content");
    button.onClick.Add([&] { DestroyImmediate(m_form); });
    button.SetInteractable(false);
    Tap({540, 960});
    ASSERT_TRUE(m_form);

    button.SetInteractable(true);
    // Press and release arrive with no frame between them and still have to make a click. That
    // click destroys the button, so the reference must not be used afterwards.
    Input::PressPointer({540, 960});
    Input::ReleasePointer({540, 960});
    Frames(3);
    EXPECT_FALSE(m_form);
    Tap({540, 960});
}

TEST_F(Ui, TogglesSlidersAndFieldsAnswer) {
    Open(
        R"({"name": "A", "components": {"RectTransform": {"anchoredPosition": [0, 200]}, "Image": {}, "ToggleGroup": {},
                                         "Toggle": {"isOn": true, "group": ""}}},
        {"name": "B", "components": {"RectTransform": {"anchoredPosition": [0, 400]}, "Image": {}, "Toggle": {"group": "../A"}}},
        {"name": "Slider", "components": {"RectTransform": {"sizeDelta": [400, 50]}, "Image": {},
                                          "Slider": {"maxValue": 100, "wholeNumbers": true, "fillRect": "Fill"}},
         "children": [{"name": "Fill", "components": {"RectTransform": {"sizeDelta": [0, 0]}}}]},
        {"name": "Field", "components": {"RectTransform": {"anchoredPosition": [0, -200]}, "Text": {},
                                         "InputField": {"textComponent": "", "characterLimit": 2}}})");
    std::vector<std::string> heard;
    for (const std::string name : {"A", "B"}) {
        // Takes name by value, since the loop variable is gone by the time the toggle changes.
        Get<Toggle>(name).onValueChanged.Add([&, name](bool isOn) { heard.push_back(name + ToText(isOn)); });
    }
    Get<InputField>("Field").onValueChanged.Add([&](const std::string& text) { heard.push_back(text); });
    Get<InputField>("Field").onEndEdit.Add([&](const std::string& text) { heard.push_back("end " + text); });

    Tap(Node("B"));
    Tap(Node("B"));
    Tap(Node("Field"));
    Input::TypeText("a好c\bx");
    Drag({400, 960}, {640, 990});
    // The group turns A off before B reports itself on, and the second tap changes nothing because
    // one toggle stays on. The limit counts characters, not bytes: c would be the third and is
    // dropped without an event, then the backspace removes 好. Pressing the slider ends the edit.
    EXPECT_THAT(heard, ElementsAre("AFalse", "BTrue", "a", "a好", "a", "ax", "end ax"));
    EXPECT_EQ(Get<Text>("Field").GetText(), "ax");
    // The slider spans 340 to 740, so 640 is 300 / 400 = 0.75 of its range.
    EXPECT_EQ(Get<Slider>("Slider").GetValue(), 75);
    EXPECT_THAT(SizeOf("Slider/Fill"), IsAt(300, 50));
}

TEST_F(Ui, GesturesPickTheWorldUnlessAGraphicCoversIt) {
    Open(R"({"name": "Hud", "components": {"RectTransform": {"anchoredPosition": [0, 200]}, "Image": {}}})");
    const auto far = SceneObject::Create("Far"), near = SceneObject::Create("Near");
    far->GetTransform().SetPosition({0, 0, 20});
    // A wide wall behind the sphere. Both lie under the screen's centre, so the first tap has to
    // pick the nearer one.
    far->AddComponent<BoxCollider>()->size = {100, 100, 1};
    near->GetTransform().SetPosition({0, 0, 10});
    near->AddComponent<SphereCollider>();

    using enum GestureKind;
    std::vector<GestureKind> heard;
    TouchGestures& gestures = *TouchGestures::Instance();
    for (const auto kind : {TouchStart, TouchUp, SimpleTap, DragStart, GestureKind::Drag, DragEnd, GestureKind::Pinch,
                            PinchEnd, UIElementTouchUp}) {
        gestures.On(kind).Add([&, kind](const Gesture&) { heard.push_back(kind); });
    }

    Tap({540, 960});
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(TouchStart, SimpleTap, TouchUp));
    EXPECT_EQ(gestures.Current().pickedObject, near);
    // The namespace is needed here because the enumerators brought in above hide the touch helpers
    // of the same name.
    brannock::Drag({100, 100}, {200, 100}, 1);
    EXPECT_THAT(std::exchange(heard, {}), ElementsAre(TouchStart, DragStart, GestureKind::Drag, DragEnd, TouchUp));
    EXPECT_EQ(gestures.Current().pickedObject, far);
    brannock::Pinch({540, 300}, 100, 160, 1);
    // Two fingers give two starts and two ups but no drag, and PinchEnd follows the last up. Their
    // distance grows from 100 to 160, hence the delta of 60.
    EXPECT_THAT(std::exchange(heard, {}),
                ElementsAre(TouchStart, TouchStart, GestureKind::Pinch, TouchUp, TouchUp, PinchEnd));
    EXPECT_EQ(gestures.Current().deltaPinch, 60);
    Tap(Node("Hud"));
    // The image keeps the touch from the wall behind it, so there is no tap and nothing is picked.
    EXPECT_THAT(heard, ElementsAre(TouchStart, UIElementTouchUp));
    EXPECT_FALSE(gestures.Current().pickedObject);
}

TEST_F(Ui, ARendererIsSeenOnlyWithinACamerasViewAndLayers) {
    struct Watcher : VisibilityWatcher {
        void OnBecameVisible() override { heard += '+'; }
        void OnBecameInvisible() override { heard += '-'; }
        std::string heard;
    };
    Open("");
    const auto object = SceneObject::Create("Bubble");
    object->AddComponent<SpriteRenderer>()->SetSprite(Assets::Load("Assets/Half.png", &TypeOf<Sprite>()).As<Sprite>());
    const auto watcher = object->AddComponent<Watcher>();
    // In front of the camera, behind it, just inside the side of the view, just outside it, and in
    // front again. Each change of state adds one sign.
    for (const Vector3& position : {Vector3(0, 0, 5), {0, 0, -5}, {1.7f, 0, 5}, {1.9f, 0, 5}, {0, 0, 5}}) {
        object->GetTransform().SetPosition(position);
        Frames(2);
    }
    // A mask of 2 leaves out the layer the object is on, so it drops out of sight without moving.
    Camera::Main()->cullingMask = 2;
    Frames();
    EXPECT_EQ(watcher->heard, "+-+-+-");
}

}  // namespace
}  // namespace brannock::engine
