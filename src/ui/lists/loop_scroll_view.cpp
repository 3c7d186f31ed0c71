#include "ui/lists/loop_scroll_view.h"

#include <ranges>

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/scene/instantiate.h"
#include "engine/scene/scene.h"

namespace brannock::ui {
namespace {

constexpr Vector2 kTopLeft{0, 1};
// A list that scrolls less than this shows no arrows.
constexpr float kLeastExtent = 10;

// The first index below `count` for which the test fails; it must hold for all before that one and none after.
int FirstFailing(int count, auto test) {
    const auto indexes = std::views::iota(0, count);
    return static_cast<int>(std::ranges::partition_point(indexes, test) - indexes.begin());
}

}  // namespace

void CellPool::Stock(engine::SceneObject& original) {
    m_template = original;
    if (original.GetScene()) Return(original);
}

Ref<engine::SceneObject> CellPool::Take(engine::Transform& parent) {
    Ref<engine::SceneObject> object;
    for (; !object && !m_spare.empty(); m_spare.pop_back()) object = m_spare.back();
    if (!object) object = Instantiate(*m_template, parent);
    if (object->GetTransform().Parent() != &parent) object->GetTransform().SetParent(parent, false);
    object->GetTransform().SetLocalScale(Vector3(1));
    object->SetActive(true);
    return object;
}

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
    m_FuncCallBackFunc = fill;
    m_FuncOnClickCallBack = onClick;
    if (m_ContentRectTrans) return;

    m_ScrollRect = GetComponent<engine::ScrollRect>();
    engine::RectTransform& content = *m_ScrollRect->content;
    engine::SceneObject& cell = m_CellSceneObject ? *m_CellSceneObject : content.GetChild(0).GetSceneObject();
    engine::RectTransform& cellRect = cell.GetRectTransform();
    poolsObj.Stock(cell);
    AnchorToStart(cellRect);
    cellRect.SetAnchoredPosition({0, 0});
    m_cellSize = cellRect.GetRect().Size();

    UpdateSize();
    m_ContentRectTrans = content;
    m_contentLength = content.GetRect().Size()[Axis()];
    AnchorToStart(content);

    m_ScrollRect->onValueChanged.Clear();
    m_ScrollRect->onValueChanged.Add({this, &UILoopScrollView::OnScrolled});
    OnDragListener();
}

// Unless it is pinned to the top left corner, it stretches across the edge at which the list starts.
void UILoopScrollView::AnchorToStart(engine::RectTransform& rect) const {
    rect.SetPivot(kTopLeft);
    if (rect.AnchorMin() == kTopLeft && rect.AnchorMax() == kTopLeft) return;
    rect.SetAnchorMin(Vector2(0, Axis()));
    rect.SetAnchorMax(Vector2(Axis(), 1));
}

void UILoopScrollView::ShowList(int count, bool bResetPos) {
    if (m_IsClearList) ReleaseOutside(m_cells, {});
    const float length = Pitch() * LinesOf(count);
    SetContentLength(std::max(length, ViewSize()[Axis()]));
    m_contentLength = length;
    if (m_Direction == Scroll_Direction::Vertical ? bResetPos : count != m_MaxCount) {
        Vector2 position = m_ContentRectTrans->AnchoredPosition();
        position[Axis()] = 0;
        m_ContentRectTrans->SetAnchoredPosition(position);
    }
    m_cells.count = m_MaxCount = count;
    OnDragListener();
    ArrangeCells(Refill::AllCells);
}

void UILoopScrollView::ArrangeCells(Refill refill) {
    ++m_revision;
    const Span view = InView(m_cells);
    m_MinIndex = view.first < view.end ? view.first : -1;
    m_MaxIndex = view.first < view.end ? view.end - 1 : -1;
    MoveLiveCells(m_cells);
    FillView(m_cells, refill, {this, &UILoopScrollView::FillCell});
}

void UILoopScrollView::UpdateList() {
    const Span view = InView(m_cells);
    for (int index = view.first; index < std::min(view.end, m_cells.count); ++index) UpdateCell(index + 1);
}

void UILoopScrollView::UpdateCell(int number) {
    const int index = static_cast<int>(CheckIndex(number - 1LL, m_cells.count));
    const auto found = m_cells.live.find(index);
    if (found == m_cells.live.end()) return;
    const Vector2 corner = PositionOf(m_cells, index);
    if (!IsOutRange(corner[Axis()])) m_FuncCallBackFunc.CallIfSet(*found->second, index);
}

void UILoopScrollView::AutoMoveTo(float number, float count) {
    const float perLine = static_cast<float>(CellsPerLine()), lines = std::ceil(count / perLine);
    const float share = (std::ceil(number / perLine) - 1) / lines;
    const bool isVertical = m_Direction == Scroll_Direction::Vertical;
    MoveToPosition(std::min(1.f, isVertical ? 1 - share : share));
    // A list of so few lines goes back to its start.
    if (lines <= perLine) MoveToPosition(isVertical ? 1 : 0);
}

int UILoopScrollView::CellsPerLine() const {
    if (m_Row < 1) throw Error(ErrorKind::Argument, "A list needs at least one cell to a line.");
    return m_Row;
}

int UILoopScrollView::LinesOf(int count) const {
    if (count < 0) throw Error(ErrorKind::Argument, "A list cannot show a negative number of cells.");
    return count / CellsPerLine() + (count % m_Row != 0);
}

void UILoopScrollView::SetContentLength(float length) {
    m_ContentRectTrans->SetSizeWithCurrentAnchors(static_cast<engine::RectTransform::Axis>(Axis()), length);
}

float UILoopScrollView::DistanceTo(const Block& block, int index) const {
    const int line = index / CellsPerLine();
    return block.start + Pitch() * line + (line >= block.gapLine ? block.gap : 0);
}

Vector2 UILoopScrollView::PositionOf(const Block& block, int index) const {
    const float along = DistanceTo(block, index);
    Vector2 distance = (m_cellSize + m_Spacing) * static_cast<float>(index % m_Row);
    distance[Axis()] = along;
    return {distance.x, -distance.y};
}

UILoopScrollView::Span UILoopScrollView::InView(const Block& block) const {
    if (block.count == 0) return {};
    const Vector2 position = m_ContentRectTrans->AnchoredPosition();
    const float scrolled = m_Direction == Scroll_Direction::Vertical ? position.y : -position.x;
    const float cell = m_cellSize[Axis()], view = ViewSize()[Axis()];
    return {FirstFailing(block.count, [&](int index) { return DistanceTo(block, index) - scrolled < -cell; }),
            FirstFailing(block.count, [&](int index) { return DistanceTo(block, index) - scrolled <= view; })};
}

void UILoopScrollView::ReleaseOutside(Block& block, Span kept) {
    std::vector<Ref<engine::SceneObject>> released;
    std::erase_if(block.live, [&](const auto& entry) {
        if (kept.Contains(entry.first) && entry.second) return false;
        released.push_back(entry.second);
        return true;
    });
    // Apart from the walk, since switching a cell off runs its behaviours.
    for (const Ref<engine::SceneObject>& cell : released) SetPoolsObj(cell);
}

void UILoopScrollView::MoveLiveCells(const Block& block) const {
    for (const auto& [index, cell] : block.live) {
        if (cell) cell->GetRectTransform().SetAnchoredPosition(PositionOf(block, index));
    }
}

bool UILoopScrollView::FillView(Block& block, Refill refill, const CellCallback& fill) {
    const unsigned revision = m_revision;
    const Span view = InView(block);
    // First, so that the cells that leave serve for those that come, whichever way the list moves.
    ReleaseOutside(block, view);
    for (int index = view.first; index < view.end && revision == m_revision; ++index) {
        const auto found = block.live.find(index);
        if (found != block.live.end() && refill == Refill::NewCells) continue;
        const Ref<engine::SceneObject> cell = found != block.live.end() ? found->second : GetPoolsObj();
        block.live[index] = cell;
        cell->GetRectTransform().SetAnchoredPosition(PositionOf(block, index));
        cell->SetActive(true);
        fill(*cell, index);
    }
    return revision == m_revision;
}

void UILoopScrollView::FillCell(engine::SceneObject& cell, int index) {
    cell.SetName(ToText(index));
    m_FuncCallBackFunc.CallIfSet(cell, index);
}

void UILoopScrollView::OnScrolled(Vector2) {
    if (IsDestroyed()) return;
    OnDragListener();
    ScrollRectListener();
}

void UILoopScrollView::ScrollRectListener() {
    FillView(m_cells, Refill::NewCells, {this, &UILoopScrollView::FillCell});
}

bool UILoopScrollView::IsOutRange(float position) const {
    const float content = m_ContentRectTrans->AnchoredPosition()[Axis()] + position;
    const Vector2 view = ViewSize();
    if (m_Direction == Scroll_Direction::Vertical) return content > m_cellSize.y || content < -view.y;
    return content < -m_cellSize.x || content > view.x;
}

// The same thresholds hold for a horizontal list, whose start is at 0: templates place its arrows to suit.
void UILoopScrollView::OnDragListener() {
    if (!m_PointingFirstArrow && !m_PointingEndArrow) return;
    const bool scrolls = m_contentLength - ViewSize()[Axis()] >= kLeastExtent;
    const float position = ScrollPosition();
    if (m_PointingFirstArrow) m_PointingFirstArrow->SetActive(scrolls && position < 0.9f);
    if (m_PointingEndArrow) m_PointingEndArrow->SetActive(scrolls && position > 0.1f);
}

void UILoopScrollView::DropReferences() {
    DisposeAll();
    m_FuncOnButtonClickCallBack = nullptr;
    ++m_revision;
    m_ScrollRect = nullptr;
    m_ContentRectTrans = nullptr;
    m_cells = {};
    poolsObj = {};
}

void DescribeLoopScrollView(TypeRegistry& types) {
    types.NativeEnum<Scroll_Direction>(
        "Scroll_Direction", {{"Horizontal", Scroll_Direction::Horizontal}, {"Vertical", Scroll_Direction::Vertical}});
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
