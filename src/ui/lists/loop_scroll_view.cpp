/*
 * Shows a long list with only as many cells as the view needs. A show sizes the content, stores a
 * position for every entry and gives cells to those in view; a scroll then returns the cells that
 * left and takes them again for entries that came in. Each cell carries its index as its name, and
 * callbacks read it from there. The held range bounds the entries that have cells, so a release
 * need not walk the whole list. Callbacks may show or destroy the list, so loops compare
 * m_revision before each step.
 */
#include "ui/lists/loop_scroll_view.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace brannock::ui {
namespace {

// The y axis runs upwards, so 1 is the top.
constexpr Vector2 kTopLeft{0, 1};
// A list that scrolls less than this shows no arrows.
constexpr float kLeastExtent = 10;

}  // namespace

// An asset is only copied: in the pool it would be moved into the scene, and every later copy made from it there.
void CellPool::Stock(engine::SceneObject& original) {
    m_template = original;
    if (original.GetScene()) Return(original);
}

Ref<engine::SceneObject> CellPool::Take(engine::Transform& parent) {
    Ref<engine::SceneObject> object;
    if (!m_spare.empty()) {
        object = m_spare.back();
        m_spare.pop_back();
    }
    // A spare may have been destroyed while it lay in the pool; a fresh copy then takes its place.
    if (!object) object = Instantiate(*m_template, parent);
    if (object->GetTransform().Parent() != &parent) object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetLocalScale(Vector3(1));
    // Comes last, so that behaviours which run on switching on find the parent and the scale in
    // place.
    object->SetActive(true);
    return object;
}

// An object must come back only once, or two entries would be handed the same one. Callers
// therefore empty their own reference as they pass it on, and a null is ignored.
void CellPool::Return(const Ref<engine::SceneObject>& object) {
    if (!object) return;
    m_spare.push_back(object);
    object->SetActive(false);
}

void UILoopScrollView::InitButtonClickCallBack(const CellCallback& fill, const CellCallback& onClick,
                                               const ButtonCallback& onButtonClick) {
    if (onButtonClick) m_FuncOnButtonClickCallBack = onButtonClick;
    InitClickCallBack(fill, onClick);
}

void UILoopScrollView::InitClickCallBack(const CellCallback& fill, const CellCallback& onClick) {
    DisposeAll();
    m_FuncCallBackFunc = fill;
    if (onClick) m_FuncOnClickCallBack = onClick;
    // From the second call on, only the callbacks change.
    if (m_isInited) return;

    m_ScrollRect = GetComponent<engine::ScrollRect>();
    m_ContentRectTrans = m_ScrollRect->content;
    m_Content = m_ContentRectTrans->GetSceneObject();
    // Without a cell set in the template, the content's first child serves.
    engine::SceneObject& cell =
        m_CellSceneObject ? *m_CellSceneObject : m_ContentRectTrans->GetChild(0).GetSceneObject();
    poolsObj.Stock(cell);
    engine::RectTransform& cellRect = cell.GetRectTransform();
    // Done on the original, so that copies made from it inherit the anchors and the pivot.
    AnchorToStart(cellRect);
    cellRect.SetAnchoredPosition({0, 0});
    m_CellObjectWidth = cellRect.GetRect().width;
    m_CellObjectHeight = cellRect.GetRect().height;

    rectTrans = GetSceneObject().GetRectTransform();
    UpdateSize();
    // Read while the template's anchors still hold, since the size of a stretched rect depends on
    // them.
    m_ContentWidth = m_ContentRectTrans->GetRect().width;
    m_ContentHeight = m_ContentRectTrans->GetRect().height;
    AnchorToStart(*m_ContentRectTrans);

    // Removes every listener, so others that want scroll events must add theirs after this.
    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged.Add({this, &UILoopScrollView::ScrollRectListener});
    if (m_PointingFirstArrow || m_PointingEndArrow) {
        m_ScrollRect->onValueChanged.Add({this, &UILoopScrollView::OnDragListener});
        // No scroll has happened yet, and the arrows need a first state.
        OnDragListener();
    }
    // Tells that the setup is done. The similarly spelt m_IsInited tells that a show has run to
    // its end.
    m_isInited = true;
}

// Unless it is pinned to the top left corner, it stretches across the edge at which the list starts.
void UILoopScrollView::AnchorToStart(engine::RectTransform& rect) const {
    rect.SetPivot(kTopLeft);
    if (rect.AnchorMin() == kTopLeft && rect.AnchorMax() == kTopLeft) return;
    // A vertical list, whose axis is 1, gets anchors from (0, 1) to (1, 1), the top edge; a
    // horizontal one from (0, 0) to (0, 1), the left edge.
    rect.SetAnchorMin(Vector2(0, Axis()));
    rect.SetAnchorMax(Vector2(Axis(), 1));
}

void UILoopScrollView::UpdateSize() {
    const Vector2 size = ViewSize();
    m_PlaneWidth = size.x;
    m_PlaneHeight = size.y;
}

void UILoopScrollView::ShowList(int num, bool bResetPos) {
    const unsigned revision = ++m_revision;
    m_MinIndex = m_MaxIndex = -1;
    // Comes before any range test because it may scroll back to the start. It also refuses a
    // negative number before the vector is sized by it.
    SizeContent(num, bResetPos);
    const int kept = ReleaseForShow(num);
    std::vector<CellInfo> old = std::exchange(m_CellInfos, std::vector<CellInfo>(num));
    // Kept entries bring their cell and their position along, and only the rest are placed on the
    // grid.
    for (int i = 0; i < kept; ++i) m_CellInfos[i] = std::move(old[i]);
    for (int i = kept; i < num; ++i) m_CellInfos[i].pos = GridPosition(i);
    ReleaseOutOfView();

    for (int i = 0; i < num && revision == m_revision; ++i) {
        if (IsOutRange(m_CellInfos[i])) continue;
        RecordInView(i);
        // Held by a reference of its own, since the callback may replace the entries.
        const Ref<engine::SceneObject> cell = m_CellInfos[i].obj ? m_CellInfos[i].obj : Take(i);
        const CellInfo& info = m_CellInfos[i];
        cell->GetRectTransform().SetAnchoredPosition(info.pos);
        cell->SetName(ToText(i));
        cell->SetActive(true);
        Func(m_FuncCallBackFunc, *cell);
    }
    // A show from inside a callback has recorded its own count, which this one must not overwrite.
    if (revision != m_revision) return;
    m_MaxCount = num;
    m_IsInited = true;
    OnDragListener();
}

void UILoopScrollView::SizeContent(int num, bool bResetPos) {
    const float length = Pitch() * LinesOf(num);
    // The rect fills at least the view, while the plain length is stored below for the arrows: 7
    // cells at 3 to a line and a pitch of 60 give 180, and in a view of 200 the rect gets 200.
    SetContentLength(std::max(length, ViewSize()[Axis()]));
    const Vector2 size = m_ContentRectTrans->GetRect().Size();
    m_ContentWidth = size.x;
    m_ContentHeight = size.y;
    ContentLength() = length;
    // Only a vertical list heeds bResetPos; a horizontal one goes back to its start whenever the
    // number of entries differs from the last show's.
    if (m_Direction == Scroll_Direction::Vertical ? bResetPos : num != m_MaxCount) {
        Vector2 position = m_ContentRectTrans->AnchoredPosition();
        position[Axis()] = 0;
        m_ContentRectTrans->SetAnchoredPosition(position);
    }
}

// A first show keeps nothing, yet lets go of what a show that it interrupted had placed: no later show would.
int UILoopScrollView::ReleaseForShow(int num) {
    // Going from 10 entries to 6 keeps 6 and returns the cells of the other four; going from 6 to
    // 10 keeps 6 as well.
    const int kept = !m_IsInited || m_IsClearList ? 0 : std::min(num, m_MaxCount);
    for (int i = kept; i < std::ssize(m_CellInfos); ++i) SetPoolsObj(std::exchange(m_CellInfos[i].obj, nullptr));
    return kept;
}

void UILoopScrollView::ReleaseOutOfView() {
    // The list may have become shorter since the range was recorded.
    const int to = std::min<int>(m_heldTo, static_cast<int>(std::ssize(m_CellInfos)));
    // Starts as an empty range that each surviving cell widens. If 10 to 20 was held and the first
    // three have left the view, 13 to 20 remains; with no survivor both ends go back to 0.
    int heldFrom = to, heldTo = 0;
    for (int i = m_heldFrom; i < to; ++i) {
        CellInfo& info = m_CellInfos[i];
        if (!info.obj) continue;
        if (IsOutRange(info)) {
            SetPoolsObj(std::exchange(info.obj, nullptr));
        } else {
            heldFrom = std::min(heldFrom, i);
            heldTo = i + 1;
        }
    }
    m_heldFrom = heldFrom < heldTo ? heldFrom : 0;
    m_heldTo = heldFrom < heldTo ? heldTo : 0;
}

// Every stored entry must get its cell here: one placed outside the held range would be missed by
// ReleaseOutOfView and never return to the pool.
const Ref<engine::SceneObject>& UILoopScrollView::Take(int index) {
    // An empty range first moves to the index, or it would stretch from its old place.
    if (m_heldFrom >= m_heldTo) m_heldFrom = m_heldTo = index;
    m_heldFrom = std::min(m_heldFrom, index);
    m_heldTo = std::max(m_heldTo, index + 1);
    return m_CellInfos[index].obj = GetPoolsObj();
}

// A binary search, valid only while positions run in order; otherwise the caller has to start at
// 0. With cells 50 high at a pitch of 60, one to a line, and the content moved up by 130, the
// first three lie at 130, 70 and 10, so the result is 2.
int UILoopScrollView::FirstInView() const {
    if (!IsInOrder()) return 0;
    const bool isVertical = m_Direction == Scroll_Direction::Vertical;
    const float start = m_ContentRectTrans->AnchoredPosition()[Axis()];
    // Before the view: above it for a vertical list, whose cells go down, left of it for a horizontal one.
    const auto isBefore = [&](const CellInfo& info) {
        const float content = start + info.pos[Axis()];
        return isVertical ? content > m_CellObjectHeight : content < -m_CellObjectWidth;
    };
    return static_cast<int>(std::ranges::partition_point(m_CellInfos, isBefore) - m_CellInfos.begin());
}

// Relies on being called with rising indexes, after m_MinIndex was set to -1.
void UILoopScrollView::RecordInView(int index) {
    if (m_MinIndex < 0) m_MinIndex = index;
    m_MaxIndex = index;
}

Vector3 UILoopScrollView::GridPosition(int index) const {
    const int line = index / CellsPerLine(), place = index % m_Row;
    // The offset across the list goes into both coordinates, and the one along it is then
    // replaced. With m_Row 2, cells 100 wide, m_Spacing 10 and a pitch of 60, index 5 of a
    // vertical list lies at (110, -120).
    Vector2 distance = (CellSize() + m_Spacing) * static_cast<float>(place);
    distance[Axis()] = Pitch() * static_cast<float>(line);
    return {distance.x, -distance.y, 0};
}

void UILoopScrollView::UpdateList() {
    const unsigned revision = m_revision;
    for (int i = 0; i < std::ssize(m_CellInfos) && revision == m_revision; ++i) {
        // A copy, because the callback may replace the entries during the call.
        const CellInfo info = m_CellInfos[i];
        if (info.obj && !IsOutRange(info)) Func(m_FuncCallBackFunc, *info.obj);
    }
}

void UILoopScrollView::UpdateCell(int index) {
    const CellInfo& info = At(m_CellInfos, index - 1LL);
    // A cell out of view needs nothing, as it is filled when it scrolls in. The extra reference
    // keeps hold of the cell should the callback drop the entry.
    if (info.obj && !IsOutRange(info)) Func(m_FuncCallBackFunc, *Ref(info.obj));
}

void UILoopScrollView::AutoMoveTo(float index, float maxNum) {
    const float perLine = static_cast<float>(CellsPerLine()), lines = std::ceil(maxNum / perLine);
    // Counts lines before the one that holds `index`, which starts from 1. Entry 7 of 12 at 3 to a
    // line is on the third of 4 lines, so the share is 0.5. A vertical list takes it from 1, its
    // top.
    const float share = (std::ceil(index / perLine) - 1) / lines;
    const bool isVertical = m_Direction == Scroll_Direction::Vertical;
    MoveToPosition(std::min(1.f, isVertical ? 1 - share : share));
    // A list of so few lines goes back to its start.
    if (lines <= perLine) MoveToPosition(isVertical ? 1 : 0);
}

int UILoopScrollView::CellsPerLine() const {
    // m_Row is a template setting and may be anything; callers that divide by it rely on this
    // check.
    if (m_Row < 1) throw Error(ErrorKind::Argument, "A list needs at least one cell to a line.");
    return m_Row;
}

int UILoopScrollView::LinesOf(int count) const {
    if (count < 0) throw Error(ErrorKind::Argument, "A list cannot show a negative number of cells.");
    // A line begun counts in full: at 3 to a line, 6 cells take 2 lines, 7 take 3, and none take
    // 0.
    return count / CellsPerLine() + (count % m_Row != 0);
}

void UILoopScrollView::SetContentLength(float length) {
    // The cast relies on the engine numbering its axes as Axis() does.
    m_ContentRectTrans->SetSizeWithCurrentAnchors(static_cast<engine::RectTransform::Axis>(Axis()), length);
}

void UILoopScrollView::Func(const CellCallback& callback, engine::SceneObject& cell, bool) const {
    // The index comes from the name, so a cell must be named before it is passed here.
    if (callback) callback(cell, Parse<int>(cell.Name()));
}

void UILoopScrollView::ScrollRectListener(Vector2) {
    if (!m_IsInited) return;
    const unsigned revision = m_revision;
    ReleaseOutOfView();
    for (int i = FirstInView(); i < std::ssize(m_CellInfos) && revision == m_revision; ++i) {
        // Entries with a cell move along with the content and need no new fill.
        if (m_CellInfos[i].obj) continue;
        if (IsOutRange(m_CellInfos[i])) {
            // The walk began at the first entry in view, so in an ordered list one out of range
            // lies past the end, and so do all after it.
            if (IsInOrder()) break;
            continue;
        }
        const Ref<engine::SceneObject> cell = Take(i);
        cell->GetTransform().SetLocalPosition(m_CellInfos[i].pos);
        cell->SetName(ToText(i));
        Func(m_FuncCallBackFunc, *cell);
    }
}

bool UILoopScrollView::IsOutRange(float position) const {
    // Measured from the view's starting edge. In a vertical view of 200 with cells 50 high, values
    // from 50 down to -200 count as in view, so a cell that just touches an edge keeps its place.
    const float content = m_ContentRectTrans->AnchoredPosition()[Axis()] + position;
    const Vector2 view = ViewSize();
    if (m_Direction == Scroll_Direction::Vertical) return content > m_CellObjectHeight || content < -view.y;
    return content < -m_CellObjectWidth || content > view.x;
}

// The same thresholds hold for a horizontal list, whose start is at 0: templates place its arrows to suit.
void UILoopScrollView::OnDragListener(Vector2) {
    const bool scrolls = ContentLength() - ViewSize()[Axis()] >= kLeastExtent;
    const float position = ScrollPosition();
    // In the middle both arrows show. In a vertical list, where 1 is the top, the first one goes
    // off near the top and the other near the bottom.
    SetActive(m_PointingFirstArrow, scrolls && position < 0.9f);
    SetActive(m_PointingEndArrow, scrolls && position > 0.1f);
}

// The scroll rect may outlive this component, and would go on calling it.
void UILoopScrollView::DropReferences() {
    DisposeAll();
    m_FuncOnButtonClickCallBack = nullptr;
    // Stops a loop whose callback destroyed the list before it reads the entries cleared below.
    ++m_revision;
    // Null when the list was never set up. The listeners must go while the reference is still
    // there.
    if (m_ScrollRect) {
        m_ScrollRect->onValueChanged.Remove({this, &UILoopScrollView::ScrollRectListener});
        m_ScrollRect->onValueChanged.Remove({this, &UILoopScrollView::OnDragListener});
    }
    m_ScrollRect = nullptr;
    rectTrans = m_ContentRectTrans = nullptr;
    m_Content = nullptr;
    m_CellInfos.clear();
    // The held range describes the entries and has to be emptied with them.
    m_heldFrom = m_heldTo = 0;
    poolsObj = {};
}

void DescribeLoopScrollView(TypeRegistry& types) {
    types.NativeEnum<Scroll_Direction>(
        "Scroll_Direction", {{"Horizontal", Scroll_Direction::Horizontal}, {"Vertical", Scroll_Direction::Vertical}});
    // Sizes measured at setup, entries and the pool are run-time state and are not registered.
    types.NativeClass<UILoopScrollView, engine::Behaviour>("UILoopScrollView")
        .Field("m_PointingFirstArrow", &UILoopScrollView::m_PointingFirstArrow)
        .Field("m_PointingEndArrow", &UILoopScrollView::m_PointingEndArrow)
        .Field("m_Direction", &UILoopScrollView::m_Direction)
        .Field("m_Row", &UILoopScrollView::m_Row)
        .Field("m_Spacing", &UILoopScrollView::m_Spacing)
        .Field("m_CellSceneObject", &UILoopScrollView::m_CellSceneObject)
        .Field("m_IsClearList", &UILoopScrollView::m_IsClearList);
}

}  // namespace brannock::ui
