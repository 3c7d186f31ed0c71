/*
 * Drives the scrolling list components in a booted client with frames, drags and taps, and checks
 * which cells are shown, where they lie and what the callbacks hear. A test writes its component
 * settings as JSON, opens a form and hands the list its callbacks before it shows anything. Loop
 * lists reuse their cells and name them after what they show, so the helpers look cells up by name
 * among the active children of the content. In those lists the expected positions follow from
 * cells of 100 in a view of 300.
 */
#include <fmt/format.h>

#include "form_fixture.h"
#include "ui/lists/carousel.h"
#include "ui/lists/center_on_child.h"
#include "ui/lists/expand_scroll_views.h"
#include "ui/lists/flip_page_scroll_view.h"

namespace brannock::ui {
namespace {

using engine::SceneObject;
using testing::ElementsAre;
using testing::UnorderedElementsAre;

// Builds the forms and reads the outcome back. Live, DepthOf and ContentHeight rely on the form
// that OpenList makes, with its content at List/Cells.
class Lists : public FormTest {
protected:
    // A view of 300 by 300 over cells of 100 by 100.
    template <class List>
    List& OpenList(const std::string& components, const std::string& besideCell = "") {
        // The components text is the last member of its object and must not end in a comma, while
        // besideCell follows the Cell object and must begin with one. The content hangs from its
        // top left corner, so it grows downwards as it gets taller.
        Open(R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [300, 300]}, "Image": {},
            "RectMask2D": {}, "ScrollRect": {"content": "Cells", "movementType": "Clamped"}, )" +
             components + R"(},
          "children": [{"name": "m_ObjNavigation", "components": {"RectTransform": {}}},
            {"name": "Cells", "components": {
              "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 300]}},
             "children": [{"name": "Cell", "components": {"RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1]},
                                                         "Image": {}, "Button": {}}})" +
             besideCell + "]}]}");
        return Get<List>("List");
    }

    // Five items 200 apart on a ring 1000 wide, whose curve places them linearly.
    EnhanceCircleScrollView& OpenRing(const std::string& settings) {
        std::string items;
        for (int i = 0; i < 5; ++i) {
            // The places come out as -400, -200, 0, 200 and 400, so C, at index 2, starts in the
            // middle. Doubled braces are how fmt writes a literal one.
            items += fmt::format(R"({}{{"name": "{}", "components": {{"RectTransform": {{"anchoredPosition": [{}, 0]}},
                "EnhanceCircleItem": {{}}}}}})",
                                 i == 0 ? "" : ",", char('A' + i), 200 * i - 400);
        }
        // The settings text stands between two members, so it is either empty or ends in a comma.
        Open(R"({"name": "Ring", "components": {"RectTransform": {"sizeDelta": [1000, 300]}, "Image": {},
              "EnhanceCircleScrollView": {"listEnhanceItems": ["A", "B", "C", "D", "E"], )" +
             settings + R"( "positionXCurve": {"keys": [[-1, -1, 1, 1], [2, 2, 1, 1]]}}}, "children": [)" + items +
             "]}");
        return Get<EnhanceCircleScrollView>("Ring");
    }
    // The names come in sibling order, which need not be the order of the cells once objects are
    // reused. Tests that scroll or fold therefore compare them unordered.
    std::vector<std::string> Shown(std::string_view parent = "List/Cells") {
        std::vector<std::string> names;
        for (const auto& child : RectOf(parent).Children()) {
            if (child->GetSceneObject().IsActiveSelf()) names.push_back(child->Name());
        }
        return names;
    }
    // A pooled object keeps the name that it last had.
    SceneObject& Live(std::string_view name) {
        // Hidden objects are passed over, so a stale name on a pooled one cannot match.
        for (const auto& child : RectOf("List/Cells").Children()) {
            if (child->GetSceneObject().IsActiveSelf() && child->Name() == name) return child->GetSceneObject();
        }
        throw Error(fmt::format("{} is not shown", name));
    }
    // The y axis points up and cells hang from the top of the content, so the sign is turned to
    // make depth grow downwards.
    float DepthOf(std::string_view name) { return -Live(name).GetRectTransform().AnchoredPosition().y; }
    float ContentHeight() { return RectOf("List/Cells").GetRect().height; }
};

TEST_F(Lists, ALongListIsDraggedEndToEndOnAScreenfulOfCells) {
    auto& list = OpenList<UILoopScrollView>(R"("UILoopScrollView": {"m_Direction": "Vertical", "m_Row": 2,
        "m_Spacing": 10, "m_PointingFirstArrow": "m_ObjNavigation"})");
    std::vector<int> filled;
    list.Init([&](SceneObject&, int index) { filled.push_back(index); });
    list.ShowList(99);
    // With a spacing of 10 the lines start at 0, 110 and 220, and the fourth would start at 330,
    // below the view of 300. Three lines of two make six cells.
    EXPECT_THAT(filled, ElementsAre(0, 1, 2, 3, 4, 5));
    EXPECT_EQ(Live("3").GetRectTransform().AnchoredPosition(), Vector2(110, -110));
    EXPECT_FALSE(Node("List/m_ObjNavigation").IsActiveSelf());

    // 99 cells in two columns take 50 lines, the last from 5390 to 5490. Fourteen drags of 500 are
    // more than enough to reach the end, where the view starts near 5190. The line of cells 94 and
    // 95 runs from 5170 to 5270 and so still shows.
    for (int i = 0; i < 14; ++i) Drag(kMiddle, kMiddle + Vector2(0, 500));
    EXPECT_THAT(Shown(), UnorderedElementsAre("94", "95", "96", "97", "98"));
    // The count includes the six cells of the first show, so cells that stay in view during a drag
    // are not filled again.
    EXPECT_EQ(filled.size(), 99u);
    EXPECT_TRUE(std::ranges::is_sorted(filled));
    EXPECT_TRUE(Node("List/m_ObjNavigation").IsActiveSelf());
    for (int i = 0; i < 14; ++i) Drag(kMiddle, kMiddle - Vector2(0, 500));
    EXPECT_THAT(Shown(), UnorderedElementsAre("0", "1", "2", "3", "4", "5"));
    // A view of 300 can touch at most four lines that are 110 apart, which makes eight cells.
    // Hidden children count here too, so the pool must not grow during the way back.
    EXPECT_LE(RectOf("List/Cells").ChildCount(), 8);

    filled.clear();
    // UpdateCell counts from 1, while the callback gets an index from 0. Number 99 is valid but
    // out of view, so it fills nothing, and 100 is past the end.
    list.UpdateCell(1);
    list.UpdateCell(99);
    EXPECT_THAT(filled, ElementsAre(0));
    EXPECT_EQ(ErrorOf([&] { list.UpdateCell(100); }), ErrorKind::IndexOutOfRange);
    EXPECT_EQ(ErrorOf([&] { list.ShowList(-1); }), ErrorKind::Argument);
    // A row count of zero is rejected by the next show, not when it is set, so it is put back
    // before the list is used again.
    list.m_Row = 0;
    EXPECT_EQ(ErrorOf([&] { list.ShowList(1); }), ErrorKind::Argument);
    list.m_Row = 2;
    list.ShowList(0);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    // An empty list keeps its content as tall as the view.
    EXPECT_EQ(ContentHeight(), 300);
}

TEST_F(Lists, ACallbackMayShowTheListAnew) {
    auto& list = OpenList<UILoopScrollView>(R"("UILoopScrollView": {})");
    list.Init([&](SceneObject&, int index) {
        // The inner show has index 0 only, so it does not come back here. The outer show of 50
        // must then stop, or its further cells would appear beside the new one.
        if (index == 1) list.ShowList(1);
    });
    list.ShowList(50);
    EXPECT_THAT(Shown(), ElementsAre("0"));
}

TEST_F(Lists, ACellTemplateFromAnAssetIsOnlyCopied) {
    m_resources.Write("Assets/Cell.prefab",
                      R"({"name": "Cell", "components": {"RectTransform": {"sizeDelta": [100, 100]},
        "Image": {}}})");
    auto& list = OpenList<UILoopScrollView>(
        R"("UILoopScrollView": {"m_Direction": "Vertical", "m_CellSceneObject": "Assets/Cell.prefab"})");
    list.Init(nullptr);
    list.ShowList(2);
    // The content's own child is no template here, and stays as it was.
    EXPECT_THAT(Shown(), ElementsAre("Cell", "0", "1"));
    const auto asset = engine::Assets::Load("Assets/Cell.prefab").As<SceneObject>();
    // A cell taken straight from the asset, without a copy, would have given it a scene and a
    // parent.
    EXPECT_FALSE(asset->GetScene());
    EXPECT_FALSE(asset->GetTransform().Parent());
}

TEST_F(Lists, GroupsFoldAndEachStartsANewLine) {
    auto& list = OpenList<ExpandLoopScrollView>(
        R"("ExpandLoopScrollView": {"m_Direction": "Vertical", "m_Row": 2, "m_IsExpand": true})",
        R"(, {"name": "Button", "components": {"Image": {}, "Button": {},
              "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 20]}},
              "children": [{"name": "background", "components": {"RectTransform": {"sizeDelta": [300, 20]}}}]})");
    std::vector<std::string> heard;
    list.OnInitButtonClickCallBack(
        nullptr, [&](SceneObject&, auto&&, int group, int cell) { heard.push_back(fmt::format("{}/{}", group, cell)); },
        [&](int group, bool isOpen, SceneObject&) { heard.push_back(fmt::format("{} {}", group, isOpen)); });
    const auto background = [&] { return Live("0").GetTransform().Find("background").As<engine::RectTransform>(); };
    list.ShowList("3|3|1");
    // A button is 20 high and a line of two cells 100. The first two groups take 20 + 200 each,
    // which puts the third button at 440, and the third group adds 20 + 100 for a total of 560.
    // The background covers its whole group, hence 220.
    EXPECT_EQ(DepthOf("2"), 440);
    EXPECT_EQ(ContentHeight(), 560);
    EXPECT_EQ(background()->SizeDelta().y, 220);

    Tap(Live("0"));
    // With the first group folded, the buttons move to 0, 20 and 240. The third group's cell
    // starts at 260, just inside the view of 300.
    EXPECT_THAT(Shown(), UnorderedElementsAre("0", "1", "2", "1-0", "1-1", "1-2", "2-0"));
    EXPECT_EQ(background()->SizeDelta().y, 20);
    Tap(Live("1-2"));
    // Callbacks count groups and cells from 1, names count from 0, so the cell 1-2 is heard as
    // 2/3.
    EXPECT_THAT(heard, ElementsAre("1 false", "2/3"));

    list.ShowList("3|1|0");
    // The first group is still folded from the tap above: 20 for it, 20 + 100 for the second and
    // 20 for the empty third. Open, it would add another 200.
    EXPECT_EQ(ContentHeight(), 160);
    // The list shown before is released first.
    EXPECT_EQ(ErrorOf([&] { list.ShowList("1||2"); }), ErrorKind::Format);
    EXPECT_THAT(Shown(), testing::IsEmpty());
    // Each group has a button of its own after that.
    list.ShowList("0|0|0|0|0|0");
    EXPECT_THAT(Shown(), UnorderedElementsAre("0", "1", "2", "3", "4", "5"));
}

// One group at a time: its button, its cells and the call for its button come before the next group is placed.
TEST_F(Lists, EachGroupIsFilledBeforeTheNextIsPlaced) {
    auto& list = OpenList<ExpandLoopScrollView>(
        R"("ExpandLoopScrollView": {"m_Direction": "Vertical", "m_Row": 2, "m_IsExpand": true})",
        R"(, {"name": "Button", "components": {"Image": {}, "Button": {},
              "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 20]}}})");
    std::vector<std::string> heard;
    list.OnInit([&](SceneObject&, auto&&, int group, int cell) {
        // DepthOf throws for a name that is not shown, so the second group's button is looked for
        // first.
        const bool isPlaced = std::ranges::count(Shown(), "1") == 1;
        heard.push_back(fmt::format("{}/{} {}", group, cell, isPlaced ? ToText(DepthOf("1")) : "-"));
    });
    list.ShowList("1|1");
    // A cell number of -1 stands for the group's button. The second button lies at 20 + 100 = 120.
    EXPECT_THAT(heard, ElementsAre("1/1 -", "1/-1 -", "2/1 120", "2/-1 120"));
    heard.clear();
    Tap(Live("0"));
    Tap(Live("0"));
    // Folding calls for the button alone, after the second group has moved up to 20. Opening fills
    // the cell while that group is still at 20, and calls for the button once it is back at 120.
    EXPECT_THAT(heard, ElementsAre("1/-1 20", "1/1 20", "1/-1 120"));
}

// The cells that a fold or a scroll takes out of view, in any group, serve for those that it brings in.
TEST_F(Lists, GroupsNeedNoMoreCellsThanAScreenful) {
    auto& list = OpenList<ExpandLoopScrollView>(
        R"("ExpandLoopScrollView": {"m_Direction": "Vertical", "m_Row": 3, "m_IsExpand": true})",
        R"(, {"name": "Button", "components": {"Image": {}, "Button": {},
              "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 20]}}})");
    list.OnInit(nullptr);
    // Opening the first group pushes the second one's last line out as it takes a line of its own.
    list.ShowList("3|12");
    // Folded, the second group shows lines at 40, 140 and 240, nine cells. Open again, the first
    // group takes one line and the second keeps those at 140 and 240, nine once more. The line
    // pushed to 340 has to be released in time to serve the first group, or the child count would
    // pass 11.
    Tap(Live("0"));
    Tap(Live("0"));
    EXPECT_EQ(Shown().size(), 2u + 9);
    EXPECT_EQ(RectOf("List/Cells").ChildCount(), 2 + 9);
    // From the end to the top at once: the last group's cells leave, and the first group's come.
    list.ShowList("12|12|12");
    auto& scroll = Get<engine::ScrollRect>("List");
    scroll.SetVerticalNormalizedPosition(0);
    Frames(1);
    // Each group is 20 + 400 high, so the content is 1260 and the view starts at 960. The three
    // buttons, at 0, 420 and 840, lie above that and are counted as shown all the same.
    EXPECT_EQ(Shown().size(), 3u + 12);
    scroll.SetVerticalNormalizedPosition(1);
    Frames(1);
    EXPECT_EQ(RectOf("List/Cells").ChildCount(), 3 + 12);
}

TEST_F(Lists, AGroupCallbackMayShowTheGroupsAnew) {
    auto& list = OpenList<ExpandLoopScrollView>(
        R"("ExpandLoopScrollView": {"m_Direction": "Vertical", "m_Row": 2, "m_IsExpand": true})",
        R"(, {"name": "Button", "components": {"Image": {}, "Button": {},
              "RectTransform": {"anchorMin": [0, 1], "anchorMax": [0, 1], "pivot": [0, 1], "sizeDelta": [300, 20]}}})");
    // The first group's second cell, then the first group's button (-1), shows one group of one cell.
    std::optional<int> trigger;
    list.OnInit([&](SceneObject&, auto&&, int group, int cell) {
        // An empty trigger differs from any cell number, so the callback does nothing once it has
        // fired.
        if (group != 1 || cell != trigger) return;
        // Cleared before the inner show, which calls for the first group's button as well and
        // would otherwise start itself again without end when the trigger is -1.
        trigger.reset();
        list.ShowList("1");
    });
    for (const int cell : {2, -1}) {
        trigger = cell;
        list.ShowList("3|3|1");
        EXPECT_THAT(Shown(), UnorderedElementsAre("0", "0-0")) << cell;
    }
}

// Its layout is vertical even when the template does not say so.
TEST_F(Lists, TheTipsPanelOpensUnderTheClickedRowAndClosesAtTheSecondClick) {
    auto& list = OpenList<ExpandTipsLoopScrollView>(
        R"("ExpandTipsLoopScrollView": {"m_Row": 2, "m_ExpandTips": "Cells/Tips", "m_TipsSpacing": 5})",
        R"(, {"name": "Tips", "components": {"RectTransform": {"sizeDelta": [10, 40]}}})");
    list.Init(nullptr);
    list.ShowList(6);
    EXPECT_EQ(DepthOf("2"), 100);
    Tap(Live("1"));
    // The panel lies 5 below the first row, at 105. It is 40 high with another 5 under it, so the
    // second row moves from 100 to 150.
    EXPECT_EQ(DepthOf("Tips"), 105);
    EXPECT_EQ(DepthOf("2"), 150);
    Tap(Live("2"));
    // The panel moves under the second row, which returns to 100 and ends at 200.
    EXPECT_EQ(DepthOf("Tips"), 205);
    EXPECT_EQ(DepthOf("2"), 100);
    Tap(Live("2"));
    EXPECT_FALSE(Node("List/Cells/Tips").IsActiveSelf());
    EXPECT_EQ(ContentHeight(), 300);
}

TEST_F(Lists, ACallbackMayShowTheTipsListAnewAsTheTipsClose) {
    // A panel of 150 pushes the third row from 200 to 350 or beyond, out of the view, so closing
    // it has cells to bring back.
    auto& list = OpenList<ExpandTipsLoopScrollView>(
        R"("ExpandTipsLoopScrollView": {"m_Direction": "Vertical", "m_Row": 2, "m_ExpandTips": "Cells/Tips"})",
        R"(, {"name": "Tips", "components": {"RectTransform": {"sizeDelta": [10, 150]}}})");
    bool isClosing = false, hasShownAnew = false;
    list.Init([&](SceneObject&, int) {
        // The flag is cleared as it is read, so only the first call during the closing shows the
        // list anew, and the calls from that inner show return here.
        if (!std::exchange(isClosing, false)) return;
        hasShownAnew = true;
        list.ShowList(40);
    });
    const auto layout = [&] {
        std::map<std::string, Vector2> places;
        for (const std::string& name : Shown()) places[name] = Live(name).GetRectTransform().AnchoredPosition();
        return places;
    };
    list.ShowList(8);
    Tap(Live("1"));
    isClosing = true;
    Tap(Live("1"));
    EXPECT_TRUE(hasShownAnew);
    // Each cell where a show of its own puts it.
    const auto shown = layout();
    // The same show, now made outside a callback, gives the places to compare with. Anything left
    // over from the interrupted closing would differ.
    list.ShowList(40);
    EXPECT_EQ(shown, layout());
}

TEST_F(Lists, ACarouselDraggedToTheEndOfItsClampGlidesToTheClamp) {
    auto& ring = OpenRing("");
    ring.InitData(2, {}, {});
    EXPECT_FLOAT_EQ(ring.CurHorizontalValue(), 0.5f);
    ring.OnDragEnhanceViewBegin({});
    // The move is far longer than the ring needs, so the value stops at 1, where A, at index 0, is
    // the chosen item.
    ring.OnDragEnhanceViewMove({1000, 0});
    EXPECT_FLOAT_EQ(ring.CurHorizontalValue(), 1);
    ring.OnDragEnhanceViewEnd();
    EXPECT_FLOAT_EQ(ring.CurHorizontalValue(), 1);
    EXPECT_EQ(ring.GetCurSelectingItem()->OriginalSiblingIndex, 0);
}

// A glide of no time at all lands on the chosen item at its first frame, and tells so.
TEST_F(Lists, ACarouselWithoutAGlideTimeLandsAtOnce) {
    auto& ring = OpenRing(R"("lerpDuration": 0,)");
    std::vector<int> finished;
    ring.InitData(2, [&](int index) { finished.push_back(index); }, {});
    const auto x = [&](const std::string& name) { return RectOf("Ring/" + name).AnchoredPosition().x; };
    // Each item moves up one place, as far as the glide of some time takes it.
    std::map<std::string, float> places;
    for (const char* name : {"A", "B", "C", "D", "E"}) places[name] = x(name);
    ring.OnBtnRightClick();
    Frames(1);
    EXPECT_EQ(finished, std::vector<int>{3});
    EXPECT_EQ(ring.GetCurSelectingItem()->OriginalSiblingIndex, 3);
    // The step goes from index 2 to 3, so D takes the place that C had in the middle, and C the
    // one that B had.
    EXPECT_NEAR(x("D"), places["C"], 0.01);
    EXPECT_NEAR(x("C"), places["B"], 0.01);
}

TEST_F(Lists, APagedListSwitchedOffInTheMiddleOfADragGlidesAgainOnceBack) {
    auto& list = OpenList<FlipPageLoopScrollView>(R"("FlipPageLoopScrollView": {"m_OnePageCount": 3})");
    // Its owner sets it up in a later frame.
    EXPECT_THAT(m_log.Lines(), testing::Not(testing::Contains(testing::HasSubstr("Null reference"))));
    list.Init(nullptr);
    list.ShowList(8);
    list.MoveToPosition(0.3f);
    // No end of the drag follows. The list has to drop the drag when it is switched off and on, or
    // the content would stay where MoveToPosition left it.
    list.OnBeginDrag({});
    Node("List").SetActive(false);
    Node("List").SetActive(true);
    Seconds(3);
    EXPECT_NEAR(RectOf("List/Cells").AnchoredPosition().x, 0, 0.1);
}

TEST_F(Lists, PagesSnapAndAShorterShowClampsThePage) {
    auto& list = OpenList<FlipPageLoopScrollView>(
        R"("FlipPageLoopScrollView": {"m_OnePageCount": 3, "m_IsOpenNavIcon": true, "m_SelectIcon": {"type": "Sprite"}})");
    std::vector<int> pages;
    list.m_FuncOnClickCallBack = [&](int page) { pages.push_back(page); };
    const auto settled = [&] {
        Seconds(3);
        return RectOf("List/Cells").AnchoredPosition().x;
    };
    list.Init(nullptr);
    list.ShowList(8);
    Drag(kMiddle, kMiddle - Vector2(300, 0));
    // Pages are one cell apart, not one view. Without m_IsMaxRange even a drag of 300 turns a
    // single page, to -100.
    EXPECT_NEAR(settled(), -100, 0.1);
    list.m_IsMaxRange = true;
    Drag(kMiddle, kMiddle - Vector2(320, 0));
    // With m_IsMaxRange a drag may pass several pages: from -100 it reaches about -420, and the
    // nearest page is at -400.
    EXPECT_NEAR(settled(), -400, 0.1);

    // Each show glides to where the current page lies among the new pages.
    list.ShowList(5);
    // Five cells with three in view leave the places 0, -100 and -200, so the page at -400 is
    // clamped to the last one.
    EXPECT_NEAR(settled(), -200, 0.1);
    // Icons follow the number of cells, five, and not the three pages.
    EXPECT_EQ(Shown("List/m_ObjNavigation").size(), 5u);
    EXPECT_TRUE(Get<engine::Image>("List/m_ObjNavigation/icon2").GetSprite());
    EXPECT_FALSE(Get<engine::Image>("List/m_ObjNavigation/icon0").GetSprite());
    EXPECT_EQ(ErrorOf([&] { list.SetToPageIndex(4); }), ErrorKind::IndexOutOfRange);
    list.ShowList(8);
    EXPECT_NEAR(settled(), -200, 0.1);
    // Pages are reported from 1. The first show gives 1, the drags 2 and 5, the clamp 3, and the
    // last show 3 again because the page is kept. The rejected SetToPageIndex reports nothing.
    EXPECT_THAT(pages, ElementsAre(1, 2, 5, 3, 3));
}

TEST_F(Lists, TheNearestChildIsCentredAfterADrag) {
    // The pivot at the left edge makes the view run from 540 to 840 across the screen, which is
    // why the drag below starts to the right of kMiddle.
    Open(R"({"name": "List", "components": {"RectTransform": {"sizeDelta": [300, 100], "pivot": [0, 0.5]}, "Image": {},
                                            "ScrollRect": {"content": "Row"},
                                            "CenterOnChild_UGUI": {"Dir": "Vertical", "MaskOpacity": 0.5, "OpacitySpeed": 3,
                                                                   "_childrenPos": []}},
        "children": [{"name": "Row", "components": {"RectTransform": {}, "HorizontalLayoutGroup": {"spacing": 10}},
          "children": [{"components": {"RectTransform": {}}},
                       {"name": "Wide", "components": {"RectTransform": {"sizeDelta": [200, 100]}}},
                       {"components": {"RectTransform": {}}}]}]})");
    auto& view = Get<CenterOnChild_UGUI>("List");
    // With nothing measured there is no child to centre.
    EXPECT_THROW(view.Init(0), Error);
    EXPECT_THAT(m_log.Lines(), testing::Contains(testing::HasSubstr("正在使用HorizontalLayoutGroup")));

    std::vector<int> reports;
    view._centerChanged = [&](int index) { reports.push_back(index); };
    // The direction now agrees with the row's layout group, so Init can measure the children.
    view.Dir = ScrollDir_UGUI::Horizontal;
    view.Init(0);
    // Each value is the x of the row that brings a child's middle to the view's middle at 150. The
    // children are 100, 200 and 100 wide with gaps of 10, so their middles lie at 50, 210 and 370:
    // 150 - 50 = 100, 150 - 210 = -60 and 150 - 370 = -220.
    EXPECT_THAT(view._childrenPos, ElementsAre(100, -60, -220));
    Seconds(1);
    EXPECT_THAT(reports, ElementsAre(0));
    // The drag of 140 to the left takes the row from 100 to about -40, which is 20 from the second
    // child's place and 140 from the first's.
    Drag(kMiddle + Vector2(250, 0), kMiddle + Vector2(110, 0));
    Seconds(2);
    EXPECT_NEAR(RectOf("List/Row").LocalPosition().x, -60, 0.02);
    EXPECT_EQ(reports.back(), 1);
    EXPECT_NEAR(view.CurCenterChildItem()->GetTransform().LocalScale().x, 1, 0.001);
    EXPECT_NEAR(RectOf("List/Row").GetChild(0).LocalScale().x, 0.6, 0.001);
}

}  // namespace
}  // namespace brannock::ui
