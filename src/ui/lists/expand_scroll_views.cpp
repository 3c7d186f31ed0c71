/*
 * Lays out two recycling lists whose content opens up. The first keeps a button and a block of
 * cells for each group: LayOut works out where every block begins, and cells are taken only for
 * the indexes that InView finds. A show, a fold and a scroll all go through FillView, which takes
 * cells from the pool and calls the owner back. The second keeps the base's stored positions and
 * moves them around a panel when a cell is clicked. Callbacks may show the list again, so each
 * layout raises m_revision, and a loop that sees it change stops.
 */
#include "ui/lists/expand_scroll_views.h"

#include <ranges>

#include "base/reflection/type_registry.h"
#include "core/utils/scene_object_util.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {
namespace {

// A vertical group whose cells take no more than this keeps its plain background.
constexpr float kLeastBackgroundGrowth = 3;

// Callers test the result, since a button may come without a background.
Ref<engine::RectTransform> BackgroundOf(engine::SceneObject& button) {
    return button.GetTransform().Find("background").As<engine::RectTransform>();
}

// The first index below `count` for which the test fails; it must hold for all before that one and none after.
int FirstFailing(int count, auto test) {
    // A binary search over the indexes themselves, so no list of positions has to be kept: 1000
    // cells take about ten calls of the test. The result is `count` when the test holds
    // throughout.
    const auto indexes = std::views::iota(0, count);
    return static_cast<int>(std::ranges::partition_point(indexes, test) - indexes.begin());
}

// With both anchors at one point, the rect has a size of its own instead of stretching with its
// parent.
void Pin(engine::RectTransform& rect, Vector2 anchor, Vector2 pivot) {
    rect.SetPivot(pivot);
    rect.SetAnchorMin(anchor);
    rect.SetAnchorMax(anchor);
}

}  // namespace

void ExpandLoopScrollView::OnInitButtonClickCallBack(const GroupCellCallback& fill, const GroupCellCallback& onClick,
                                                     const ButtonCallback& onButtonClick) {
    m_FuncOnButtonClickCallBack = onButtonClick;
    OnInitClickCallBack(fill, onClick);
}

// The fill callback is replaced even by an empty one, while an empty `onClick` leaves the earlier
// one in place.
void ExpandLoopScrollView::OnInitClickCallBack(const GroupCellCallback& fill, const GroupCellCallback& onClick) {
    m_fillGroup = fill;
    if (onClick) m_onCellClick = onClick;
    if (m_ContentRectTrans) return;

    // Has to come first, since it sets the content rect that is searched next.
    Init(nullptr);
    const Ref<engine::Transform> child = m_ContentRectTrans->Find("Button");
    if (!m_ExpandButton && child) m_ExpandButton = child->GetSceneObject();
    if (!m_ExpandButton) return;
    // PlaceButton later keeps only the coordinate across the list and works out the one along it.
    m_buttonPosition = m_ExpandButton->GetRectTransform().AnchoredPosition();
    m_buttonSize = m_ExpandButton->GetRectTransform().GetRect().Size();
    if (const auto background = BackgroundOf(*m_ExpandButton)) m_BackgroundOriginSize = background->SizeDelta();
    buttonPoolsObj.Stock(*m_ExpandButton);
}

void ExpandLoopScrollView::ShowList(std::string_view numStr) {
    for (ExpandInfo& info : m_ExpandInfos) {
        // Let go, so that a show whose text fails leaves nothing to return a second time.
        buttonPoolsObj.Return(std::exchange(info.button, nullptr));
        // The empty span contains no index, so every live cell goes back to the pool.
        ReleaseOutside(info.cells, {});
        // With a count of 0 nothing of the group is in view, so a scroll that comes before the new
        // layout takes no cells for it.
        info.cells.count = 0;
    }
    // Built apart from m_ExpandInfos, which is replaced only once the whole text has been read.
    std::vector<ExpandInfo> groups;
    for (const std::string& count : Split(numStr, '|')) {
        groups.push_back({.isExpand = m_IsExpand, .cellCount = Parse<int>(count)});
        LinesOf(groups.back().cellCount);  // A negative count is refused.
    }
    // Folds are matched by place and by the number of groups alone: "3|0" after "5|5" keeps both,
    // while "3|0|5" after "5|5" starts all three at m_IsExpand.
    if (groups.size() == m_ExpandInfos.size()) {
        for (size_t i = 0; i < groups.size(); ++i) groups[i].isExpand = m_ExpandInfos[i].isExpand;
    }
    m_ExpandInfos = std::move(groups);
    const float length = LayOut();
    // Read after LayOut, which raises it.
    const unsigned revision = m_revision;
    // Group by group: its button, its cells, then the call for the button.
    for (int group = 0; group < std::ssize(m_ExpandInfos); ++group) {
        m_ExpandInfos[group].button = TakeButton(group);
        PlaceButton(m_ExpandInfos[group]);
        // A callback that showed the list has replaced the groups and set a content length, so
        // neither this loop nor its `length` applies any more.
        if (!FillGroup(group)) return;
        SizeBackground(m_ExpandInfos[group]);
        if (!FillButton(group, revision)) return;
    }
    // At every show, so that it fits the groups shown now.
    SetContentLength(ContentLength() = length);
}

Ref<engine::SceneObject> ExpandLoopScrollView::TakeButton(int group) {
    const Ref<engine::SceneObject> button = buttonPoolsObj.Take(*m_ContentRectTrans);
    // OnClickButton reads the group back from this name, so a reused button answers for its
    // present group.
    button->SetName(ToText(group));
    // Behind the cells, which lie on its background.
    if (ListenOnce(*button, &ExpandLoopScrollView::OnClickButton)) button->GetTransform().SetAsFirstSibling();
    return button;
}

// Groups before the toggled one keep their places, so both passes start at it. Since LayOut gives
// a folded group a count of 0, the first pass releases all its cells. The 1 is taken off in a
// wider type, so that the smallest int does not overflow.
void ExpandLoopScrollView::OnClickExpand(int group) {
    const int toggled = static_cast<int>(CheckIndex(group - 1LL, m_ExpandInfos.size()));
    m_ExpandInfos[toggled].isExpand = !m_ExpandInfos[toggled].isExpand;
    SetContentLength(ContentLength() = LayOut());
    const unsigned revision = m_revision;
    // The cells that leave the view go first, so that they serve for those that come.
    for (int later = toggled; later < std::ssize(m_ExpandInfos); ++later) {
        Block& cells = m_ExpandInfos[later].cells;
        ReleaseOutside(cells, InView(cells));
    }
    for (int later = toggled; later < std::ssize(m_ExpandInfos); ++later) {
        PlaceButton(m_ExpandInfos[later]);
        // FillView passes over indexes that have a cell, so those that stay must be moved here to
        // the group's new start.
        MoveLiveCells(m_ExpandInfos[later].cells);
        if (!FillGroup(later)) return;
    }
    // The other backgrounds depend on their own groups' cells alone, which a fold here does not
    // change.
    SizeBackground(m_ExpandInfos[toggled]);
    FillButton(toggled, revision);
}

// Where each group's cells begin, and how many of them there are, so that each group starts a new line. The length
// of the whole list.
float ExpandLoopScrollView::LayOut() {
    ++m_revision;
    float length = 0;
    for (ExpandInfo& group : m_ExpandInfos) {
        // With m_Spacing 10, a button 40 long, a pitch of 60 and one cell to a line, open groups
        // of 3 and 2 cells start at 60 and 290, and the whole length is 400.
        length += m_Spacing + m_buttonSize[Axis()];
        group.cells.start = length + m_Spacing;
        // The size stays in cellCount for when the group opens again; whatever measures or fills
        // the block goes by this count.
        group.cells.count = group.isExpand ? group.cellCount : 0;
        length += CellsLength(group);
    }
    return length;
}

float ExpandLoopScrollView::CellsLength(const ExpandInfo& group) const {
    return Pitch() * static_cast<float>(LinesOf(group.cells.count));
}

// Above the group's cells.
void ExpandLoopScrollView::PlaceButton(const ExpandInfo& group) const {
    Vector2 position = m_buttonPosition;
    // Undoes the steps of LayOut: a block that starts at 290, with a spacing of 10 and a button 40
    // long, has its button at 240. That becomes -240 in a vertical list, where y falls on the way
    // down.
    const float distance = group.cells.start - m_Spacing - m_buttonSize[Axis()];
    position[Axis()] = m_Direction == Scroll_Direction::Vertical ? -distance : distance;
    group.button->GetRectTransform().SetAnchoredPosition(position);
}

float ExpandLoopScrollView::DistanceTo(const Block& block, int index) const {
    return block.start + Pitch() * static_cast<float>(index / CellsPerLine());
}

Vector2 ExpandLoopScrollView::PositionOf(const Block& block, int index) const {
    // Comes before the remainder below, because it goes through CellsPerLine, which throws on a
    // row below 1 before anything is divided by it.
    const float along = DistanceTo(block, index);
    // Both coordinates get the offset across the list, then the one along it is replaced. With
    // m_Row 3, cells 100 wide, m_Spacing 10, a pitch of 60 and a start of 60, index 7 is second on
    // the third line of a vertical list, at (110, -180).
    Vector2 distance = (CellSize() + m_Spacing) * static_cast<float>(index % m_Row);
    distance[Axis()] = along;
    return {distance.x, -distance.y};
}

ExpandLoopScrollView::Span ExpandLoopScrollView::InView(const Block& block) const {
    if (block.count == 0) return {};
    const Vector2 position = m_ContentRectTrans->AnchoredPosition();
    // Content moves up as a vertical list scrolls and left as a horizontal one does, hence the
    // sign.
    const float scrolled = m_Direction == Scroll_Direction::Vertical ? position.y : -position.x;
    const float cell = CellSize()[Axis()], view = ViewSize()[Axis()];
    // The end is exclusive. For ten cells 50 long at a pitch of 60 and a start of 0, one to a
    // line, scrolled by 130 in a view of 200, index 2 lies at -10 and index 6 at 230, so the span
    // is 2 to 6. A block wholly before the view gives `count` twice, one wholly after it 0 twice.
    return {FirstFailing(block.count, [&](int index) { return DistanceTo(block, index) - scrolled < -cell; }),
            FirstFailing(block.count, [&](int index) { return DistanceTo(block, index) - scrolled <= view; })};
}

void ExpandLoopScrollView::ReleaseOutside(Block& block, Span kept) {
    std::vector<Ref<engine::SceneObject>> released;
    std::erase_if(block.live, [&](const auto& entry) {
        // An index whose cell is gone is dropped even when it is in view, so that FillView gives
        // it another.
        if (kept.Contains(entry.first) && entry.second) return false;
        released.push_back(entry.second);
        return true;
    });
    // Apart from the walk, since switching a cell off runs its behaviours.
    for (const Ref<engine::SceneObject>& cell : released) SetPoolsObj(cell);
}

void ExpandLoopScrollView::MoveLiveCells(const Block& block) const {
    for (const auto& [index, cell] : block.live) {
        if (cell) cell->GetRectTransform().SetAnchoredPosition(PositionOf(block, index));
    }
}

bool ExpandLoopScrollView::FillView(Block& block, const CellCallback& fill) {
    // Read before the release, because behaviours that run when a cell is switched off may show
    // the list too.
    const unsigned revision = m_revision;
    const Span view = InView(block);
    // First, so that the cells that leave serve for those that come, whichever way the list moves.
    ReleaseOutside(block, view);
    for (int index = view.first; index < view.end && revision == m_revision; ++index) {
        if (block.live.contains(index)) continue;
        // Recorded before the callback, so that a show from inside it finds this cell and returns
        // it to the pool.
        const Ref<engine::SceneObject> cell = block.live[index] = GetPoolsObj();
        cell->GetRectTransform().SetAnchoredPosition(PositionOf(block, index));
        fill(*cell, index);
    }
    return revision == m_revision;
}

void ExpandLoopScrollView::SizeBackground(const ExpandInfo& group) const {
    const Ref<engine::RectTransform> background = BackgroundOf(*group.button);
    if (!background) return;
    const float cellsLength = CellsLength(group);
    // Always worked out from the template's size, so repeated calls do not add up, and a reused
    // button loses the size its last group gave it. An original 40 with cells of 180 and a margin
    // of 5 gives 225.
    Vector2 size = m_BackgroundOriginSize;
    if (group.isExpand && (m_Direction == Scroll_Direction::Horizontal || cellsLength > kLeastBackgroundGrowth)) {
        size[Axis()] += cellsLength + m_BackgroundMargin;
    }
    background->SetSizeDelta(size);
}

// False when the callback laid the list out anew.
bool ExpandLoopScrollView::FillGroup(int group) {
    return FillView(m_ExpandInfos[group].cells, [&](engine::SceneObject& cell, int index) {
        // Counted from 0, unlike the callback's numbers. OnClickCell splits this name to learn
        // which cell was clicked.
        cell.SetName(fmt::format("{}-{}", group, index));
        ListenOnce(cell, &ExpandLoopScrollView::OnClickCell);
        m_fillGroup.CallIfSet(*m_ExpandInfos[group].button, cell, group + 1, index + 1);
    });
}

// False when the callback showed or destroyed the list, laid out at `revision`.
bool ExpandLoopScrollView::FillButton(int group, unsigned revision) {
    m_fillGroup.CallIfSet(*m_ExpandInfos[group].button, nullptr, group + 1, -1);
    return revision == m_revision;
}

// Cells that stay in view are neither moved nor filled again, since the content carries them
// along.
void ExpandLoopScrollView::ScrollRectListener(Vector2) {
    // The cells that leave the view go first, so that they serve for those that come, whichever way it scrolls.
    for (ExpandInfo& group : m_ExpandInfos) ReleaseOutside(group.cells, InView(group.cells));
    for (int group = 0; group < std::ssize(m_ExpandInfos); ++group) {
        if (!FillGroup(group)) return;
    }
}

bool ExpandLoopScrollView::ListenOnce(engine::SceneObject& object,
                                      void (ExpandLoopScrollView::*onClick)(engine::SceneObject&)) {
    const Ref<engine::Button> button = object.GetComponent<engine::Button>();
    // Objects come back from the pool with their listener still on, and a second one would make
    // each click count twice.
    if (!button || !m_IsAddedListener.insert(object).second) return false;
    // Captures the object and not its index: the handlers read its name at the click, when it may
    // serve another index than it did here.
    button->onClick.Add([self = Ref(this), clicked = Ref(&object), onClick] { (*self.*onClick)(*clicked); });
    return true;
}

void ExpandLoopScrollView::OnClickButton(engine::SceneObject& button) {
    const int group = Parse<int>(button.Name());
    OnClickExpand(group + 1);
    // The group is looked up again, because callbacks run by OnClickExpand may have laid out other
    // groups. The state passed is the one after the toggle.
    m_FuncOnButtonClickCallBack.CallIfSet(group + 1, At(m_ExpandInfos, group).isExpand, button);
}

void ExpandLoopScrollView::OnClickCell(engine::SceneObject& cell) {
    const std::vector<std::string> indexes = Split(cell.Name(), '-');
    // A cell named "2-4" is reported as group 3, number 5.
    const int group = Parse<int>(At(indexes, 0)), index = Parse<int>(At(indexes, 1));
    m_onCellClick.CallIfSet(*At(m_ExpandInfos, group).button, cell, group + 1, index + 1);
}

void ExpandLoopScrollView::DropReferences() {
    // Raises m_revision as well, so a fill loop whose callback destroyed the list stops before it
    // touches the groups cleared below.
    UILoopScrollView::DropReferences();
    m_fillGroup = m_onCellClick = nullptr;
    m_FuncOnButtonClickCallBack = nullptr;
    m_ExpandInfos.clear();
    buttonPoolsObj = {};
    m_IsAddedListener.clear();
}

void ExpandTipsLoopScrollView::InitClickCallBack(const CellCallback& fill, const CellCallback& onClick) {
    // Its layout is vertical, whatever the template says.
    m_Direction = Scroll_Direction::Vertical;
    UILoopScrollView::InitClickCallBack(fill, onClick);
    m_ExpandTips->SetActive(false);
    engine::RectTransform& panel = m_ExpandTips->GetRectTransform();
    Pin(panel, {0, 1}, {0, 1});
    panel.SetAnchoredPosition({0, 0});
    // Needs the pinned anchors, and comes before the height is read. The template's own height is
    // kept.
    panel.SetSizeDelta({m_ContentRectTrans->GetRect().width, panel.SizeDelta().y});
    m_ExpandTipsHeight = panel.GetRect().height;
    // Pivoted at its middle and anchored to the panel's left edge, so its x is the distance from
    // that edge to its centre.
    if (m_Arrow) Pin(m_Arrow->GetRectTransform(), {0, 0.5f}, Vector2(0.5f));
}

void ExpandTipsLoopScrollView::ShowList(int num, bool bResetPos) {
    UILoopScrollView::ShowList(num, bResetPos);
    m_openIndex.reset();
    // Makes the next show build every entry anew; entries it kept would still have the positions
    // that PlaceBeside gave them.
    m_IsClearList = true;
    m_ExpandTips->SetActive(false);
}

Ref<engine::SceneObject> ExpandTipsLoopScrollView::GetPoolsObj() {
    const Ref<engine::SceneObject> cell = UILoopScrollView::GetPoolsObj();
    if (isAddedListener.insert(cell).second) {
        cell->GetOrAddComponent<engine::Button>()->onClick.Add([self = Ref(this), cell] { self->OnClickCell(*cell); });
    }
    return cell;
}

void ExpandTipsLoopScrollView::OnClickCell(engine::SceneObject& cell) {
    const int index = Parse<int>(cell.Name());
    // An empty m_openIndex differs from every index. With the panel under cell 4, a click on 4
    // closes it, and one on 7 moves it there at once.
    const bool opens = m_openIndex != index;
    m_openIndex = opens ? std::optional(index) : std::nullopt;
    const int line = index / CellsPerLine();

    m_ExpandTips->SetActive(opens);
    // For cell 5 with three to a line, a pitch of 60 and m_TipsSpacing 10, the line is 1 and the
    // panel's top is at -130.
    m_ExpandTips->GetTransform().SetLocalPosition({0, -(m_TipsSpacing + Pitch() * (line + 1)), 0});
    m_ContentRectTrans->SetSizeWithCurrentAnchors(
        engine::RectTransform::Axis::Vertical,
        std::max(m_ContentHeight + (opens ? m_ExpandTipsHeight + m_TipsSpacing : 0), m_PlaneHeight));
    m_ContentRectTrans->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal, m_ContentWidth);
    PlaceBeside(opens ? std::optional(line) : std::nullopt);
    if (m_Arrow) {
        // Cells are pivoted at their left edge, so half a width leads to the middle: a cell at 110
        // that is 100 wide puts the arrow at 160.
        core::SceneObjectUtil::SetAnchoredPosX(m_Arrow->GetRectTransform(),
                                               cell.GetTransform().LocalPosition().x + m_CellObjectWidth / 2);
    }
    Func(m_FuncOnClickCallBack, cell);
}

// The click layout leaves a gap of one spacing above the first line, which the show layout does not.
void ExpandTipsLoopScrollView::PlaceBeside(std::optional<int> openLine) {
    const unsigned revision = ++m_revision;
    m_MinIndex = -1;
    // All positions come first, since the release and the range tests below go by them.
    for (int i = 0; i < std::ssize(m_CellInfos); ++i) m_CellInfos[i].pos = PositionBeside(i, openLine);
    ReleaseOutOfView();
    for (int i = 0; i < std::ssize(m_CellInfos) && revision == m_revision; ++i) {
        CellInfo& info = m_CellInfos[i];
        if (IsOutRange(info)) continue;
        RecordInView(i);
        const bool isNew = !info.obj;
        const Ref<engine::SceneObject> taken = isNew ? Take(i) : info.obj;
        // A cell that was already there only moves; the owner fills just those that come into
        // view.
        if (isNew) {
            taken->SetName(ToText(i));
            Func(m_FuncCallBackFunc, *taken);
            // `info` points into a vector that the callback may have replaced, so it must not be
            // read after that.
            if (revision != m_revision) return;
        }
        taken->GetRectTransform().SetAnchoredPosition(info.pos);
    }
}

Vector3 ExpandTipsLoopScrollView::PositionBeside(int index, std::optional<int> openLine) const {
    const int line = index / CellsPerLine(), place = index % m_Row;
    const float gap = openLine && line >= *openLine + 1 ? m_ExpandTipsHeight + 2 * m_TipsSpacing - m_Spacing : 0;
    const float lineF = static_cast<float>(line);
    return {(m_CellObjectWidth + m_Spacing) * static_cast<float>(place),
            -(m_CellObjectHeight * lineF + m_Spacing * (lineF + 1) + gap), 0};
}

void ExpandTipsLoopScrollView::DropReferences() {
    UILoopScrollView::DropReferences();
    isAddedListener.clear();
}

void DescribeExpandScrollViews(TypeRegistry& types) {
    // Only settings are registered; the groups, pools and listeners are built at run time.
    types.NativeClass<ExpandLoopScrollView, UILoopScrollView>("ExpandLoopScrollView")
        .Field("m_ExpandButton", &ExpandLoopScrollView::m_ExpandButton)
        .Field("m_BackgroundMargin", &ExpandLoopScrollView::m_BackgroundMargin)
        .Field("m_IsExpand", &ExpandLoopScrollView::m_IsExpand);
    types.NativeClass<ExpandTipsLoopScrollView, UILoopScrollView>("ExpandTipsLoopScrollView")
        .Field("m_ExpandTips", &ExpandTipsLoopScrollView::m_ExpandTips)
        .Field("m_Arrow", &ExpandTipsLoopScrollView::m_Arrow)
        .Field("m_TipsSpacing", &ExpandTipsLoopScrollView::m_TipsSpacing);
}

}  // namespace brannock::ui
