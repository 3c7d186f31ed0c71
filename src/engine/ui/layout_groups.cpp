/*
 * Measures and places children in a line or in a grid. Measure reports what the children need
 * together, which lets a group be nested in another one as a source, and Arrange turns the
 * rectangle that the group was given into cells, one axis a call. A line takes its child sizes
 * from MeasureChild in both steps, and a grid takes its counts from Dimensions, so the two steps
 * follow the same rules. No results are kept between calls; Arrange works everything out again
 * from the present rectangle.
 */
#include "engine/ui/layout_groups.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

// Rounds up for counts from zero: 7 by 3 is 3, 6 by 3 is 2. The callers see to it that the divisor
// is at least 1.
int DivideUp(int dividend, int divisor) { return dividend / divisor + (dividend % divisor != 0); }

}  // namespace

// A child that the group does not control has the same minimum and preferred size, so its cell
// neither shrinks nor grows towards a preference. Expansion lifts the weight to at least 1, and a
// child that asks for 3 keeps its 3.
LayoutSize HorizontalOrVerticalLayoutGroup::MeasureChild(const RectTransform& child, int axis) const {
    const float own = m_controls[axis] ? 0 : OwnSize(child, axis);
    LayoutSize size = m_controls[axis] ? MeasureLayout(child.GetSceneObject(), axis) : LayoutSize{own, own, 0};
    if (m_expands[axis]) size.flexible = std::max(size.flexible, 1.f);
    return size;
}

// Sizes add up along the line and the largest counts across it. Three children that prefer 50 by
// 50 in a row, with a spacing of 10 and a padding of 5 on each side, prefer 150 + 20 + 10 = 180 by
// 60.
LayoutSize HorizontalOrVerticalLayoutGroup::Measure(int axis) {
    const std::vector<Ref<RectTransform>> children = LayoutChildren();
    const auto combine = [&](float& total, float part) {
        total = axis == m_mainAxis ? total + part : std::max(total, part);
    };
    LayoutSize total{0, 0, 0};
    for (const Ref<RectTransform>& child : children) {
        const LayoutSize size = MeasureChild(*child, axis);
        combine(total.min, size.min);
        combine(total.preferred, size.preferred);
        combine(total.flexible, size.flexible);
    }
    // The test for no children matters because size() is unsigned, and 0 - 1 would wrap to a huge
    // count of gaps.
    const float gaps = axis == m_mainAxis && !children.empty() ? m_spacing * (children.size() - 1) : 0;
    return {total.min + gaps + PaddingAlong(axis), total.preferred + gaps + PaddingAlong(axis), total.flexible};
}

void HorizontalOrVerticalLayoutGroup::Arrange(int axis) { axis == m_mainAxis ? ArrangeAlong() : ArrangeAcross(); }

// An uncontrolled child keeps its size and is aligned within its cell: centred, a child of 40 in a
// cell of 100 starts 30 further on.
void HorizontalOrVerticalLayoutGroup::PlaceInCell(RectTransform& child, int axis, float offset, float cell) const {
    const float size = m_controls[axis] ? cell : OwnSize(child, axis);
    Place(child, axis, offset + (cell - size) * AlignmentShare(ChildAlignment())[axis], size);
}

// The children get their least sizes, then grow together to their preferred ones, and then share the rest by weight.
void HorizontalOrVerticalLayoutGroup::ArrangeAlong() {
    const int axis = m_mainAxis;
    const LayoutSize total = Measure(axis);
    // The total includes gaps and padding, so it is compared with the whole rectangle and not with
    // the inner size.
    const float room = GetRectTransform().GetRect().Size()[axis], spare = std::max(room - total.preferred, 0.f);
    // With a total minimum of 100, a preferred total of 300 and a room of 150, growth is 0.25, and
    // a child between 20 and 100 gets 40.
    const float growth = InverseLerp(total.min, total.preferred, room);
    // A spare room of 60 over weights of 1 and 2 gives 20 and 40. Without any weight there is
    // nothing to divide by.
    const float share = total.flexible > 0 ? spare / total.flexible : 0;

    // Weighted children use up the spare room, so the line starts at the padding. Otherwise the
    // spare room is left to the alignment: 100 of it shifts a centred line by 50.
    float offset = StartOffset(axis, InnerSize(axis) - (total.flexible > 0 ? 0 : spare));
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        const float cell = Lerp(size.min, size.preferred, growth) + size.flexible * share;
        PlaceInCell(*child, axis, offset, cell);
        offset += cell + m_spacing;
    }
}

void HorizontalOrVerticalLayoutGroup::ArrangeAcross() {
    const int axis = 1 - m_mainAxis;
    const float room = InnerSize(axis);
    for (const Ref<RectTransform>& child : LayoutChildren()) {
        const LayoutSize size = MeasureChild(*child, axis);
        // In a room of 100, a child with a minimum of 20 and a preferred size of 60 gets 60, or
        // all 100 if it is flexible. In a room of 10 the inflexible child still gets its 20 and
        // sticks out.
        const float cell = Clamp(room, size.min, size.flexible > 0 ? room : size.preferred);
        PlaceInCell(*child, axis, StartOffset(axis, cell), cell);
    }
}

glm::ivec2 GridLayoutGroup::Dimensions(int cellCount, int fittedAxis) const {
    constexpr float kSlack = 0.001f;
    const bool isFlexible = m_constraint == Constraint::Flexible;
    // The comparison serves as the axis: 1 for a fixed number of rows, 0 for columns.
    const int axis = isFlexible ? fittedAxis : m_constraint == Constraint::FixedRowCount;
    const float step = m_cellSize[axis] + m_spacing[axis];
    // A line of n cells has n - 1 gaps, so one gap is added to the room before dividing: 320 with
    // cells of 100 and gaps of 10 gives 330 / 110 = 3. The slack keeps rounding from losing the
    // last cell. Without a positive step all cells count as fitting.
    const int fitting = step > 0 ? FloorToInt((InnerSize(axis) + m_spacing[axis] + kSlack) / step) : cellCount;

    glm::ivec2 dimensions;
    // At least 1, even when the room is narrower than a cell, since the next line divides by it.
    dimensions[axis] = std::max(isFlexible ? fitting : m_constraintCount, 1);
    dimensions[1 - axis] = DivideUp(cellCount, dimensions[axis]);
    return dimensions;
}

// Three cells of 100 with gaps of 10 take 320, with no gap after the last. No cells take 0 rather
// than a negative gap.
float GridLayoutGroup::Extent(int axis, int cells) const {
    return cells > 0 ? cells * (m_cellSize[axis] + m_spacing[axis]) - m_spacing[axis] : 0;
}

// A flexible grid asks for at least one column and prefers the rounded-up square root: 3 columns
// for 7 children. Its height follows from the columns that fit the present width, so the width has
// to be settled first.
LayoutSize GridLayoutGroup::Measure(int axis) {
    const int count = static_cast<int>(LayoutChildren().size());
    const auto size = [&](int cells) { return Extent(axis, cells) + PaddingAlong(axis); };
    // A grid that is free to choose its width would like to be square.
    if (axis == 0 && m_constraint == Constraint::Flexible) return {size(1), size(CeilToInt(std::sqrt(count)))};
    const float needed = size(Dimensions(count, 0)[axis]);
    return {needed, needed};
}

void GridLayoutGroup::Arrange(int axis) {
    const std::vector<Ref<RectTransform>> children = LayoutChildren();
    const int count = static_cast<int>(children.size()), along = m_startAxis == RectTransform::Axis::Vertical;
    if (count == 0) return;
    // Capped at the number of children, so that a line which is not full is aligned by its real
    // length.
    const int perLine = std::min(Dimensions(count, along)[along], count);
    // The columns may depend on the height, which is known only when the rows' turn comes.
    for (int placed = 0; placed <= axis; ++placed) {
        const float start = StartOffset(placed, Extent(placed, placed == along ? perLine : DivideUp(count, perLine)));
        for (int i = 0; i < count; ++i) {
            const int cell = placed == along ? i % perLine : i / perLine;
            Place(*children[i], placed, start + cell * (m_cellSize[placed] + m_spacing[placed]), m_cellSize[placed]);
        }
    }
}

void DescribeLayoutGroups(TypeRegistry& types) {
    using Line = HorizontalOrVerticalLayoutGroup;
    using Grid = GridLayoutGroup;
    using enum Grid::Constraint;
    using enum RectTransform::Axis;
    types.NativeEnum<Grid::Constraint>(
        "GridConstraint",
        {{"Flexible", Flexible}, {"FixedColumnCount", FixedColumnCount}, {"FixedRowCount", FixedRowCount}});
    types.NativeEnum<RectTransform::Axis>("Axis", {{"Horizontal", Horizontal}, {"Vertical", Vertical}});
    types.Class<Line, LayoutGroup>("HorizontalOrVerticalLayoutGroup")
        .Field("spacing", &Line::Spacing, &Line::SetSpacing)
        .Field("childForceExpandWidth", &Line::ChildForceExpandWidth, &Line::SetChildForceExpandWidth)
        .Field("childForceExpandHeight", &Line::ChildForceExpandHeight, &Line::SetChildForceExpandHeight)
        .Field("childControlWidth", &Line::ChildControlWidth, &Line::SetChildControlWidth)
        .Field("childControlHeight", &Line::ChildControlHeight, &Line::SetChildControlHeight);
    // The two line groups add no fields; they differ in the main axis that their constructors pass
    // on.
    types.Class<HorizontalLayoutGroup, Line>("HorizontalLayoutGroup");
    types.Class<VerticalLayoutGroup, Line>("VerticalLayoutGroup");
    types.Class<Grid, LayoutGroup>("GridLayoutGroup")
        .Field("cellSize", &Grid::CellSize, &Grid::SetCellSize)
        .Field("spacing", &Grid::Spacing, &Grid::SetSpacing)
        .Field("constraint", &Grid::GetConstraint, &Grid::SetConstraint)
        .Field("constraintCount", &Grid::ConstraintCount, &Grid::SetConstraintCount)
        .Field("startAxis", &Grid::StartAxis, &Grid::SetStartAxis);
}

}  // namespace brannock::engine
