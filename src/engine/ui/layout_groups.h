// Rows, columns and grids.
#pragma once

#include "engine/ui/layout.h"

namespace brannock::engine {

// One line of children.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
public:
    float Spacing() const { return m_spacing; }
    void SetSpacing(float spacing) { Rearrange(m_spacing, spacing); }
    // Whether the children share out the spare room.
    bool ChildForceExpandWidth() const { return m_expands[0]; }
    void SetChildForceExpandWidth(bool expands) { Rearrange(m_expands[0], expands); }
    bool ChildForceExpandHeight() const { return m_expands[1]; }
    void SetChildForceExpandHeight(bool expands) { Rearrange(m_expands[1], expands); }
    // Whether the group sizes the children, or only places them.
    bool ChildControlWidth() const { return m_controls[0]; }
    void SetChildControlWidth(bool controls) { Rearrange(m_controls[0], controls); }
    bool ChildControlHeight() const { return m_controls[1]; }
    void SetChildControlHeight(bool controls) { Rearrange(m_controls[1], controls); }

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

protected:
    explicit HorizontalOrVerticalLayoutGroup(int mainAxis) : m_mainAxis(mainAxis) {}

private:
    LayoutSize MeasureChild(const RectTransform& child, int axis) const;
    void PlaceInCell(RectTransform& child, int axis, float offset, float cell) const;
    void ArrangeAlong();
    void ArrangeAcross();

    int m_mainAxis;
    float m_spacing = 0;
    bool m_expands[2] = {}, m_controls[2] = {};
};

class HorizontalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    HorizontalLayoutGroup() : HorizontalOrVerticalLayoutGroup(0) {}
};

class VerticalLayoutGroup : public HorizontalOrVerticalLayoutGroup {
public:
    VerticalLayoutGroup() : HorizontalOrVerticalLayoutGroup(1) {}
};

// Cells of one size, from the top left.
class GridLayoutGroup : public LayoutGroup {
public:
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    Vector2 CellSize() const { return m_cellSize; }
    void SetCellSize(Vector2 size) { Rearrange(m_cellSize, size); }
    Vector2 Spacing() const { return m_spacing; }
    void SetSpacing(Vector2 spacing) { Rearrange(m_spacing, spacing); }
    Constraint GetConstraint() const { return m_constraint; }
    void SetConstraint(Constraint constraint) { Rearrange(m_constraint, constraint); }
    int ConstraintCount() const { return m_constraintCount; }
    void SetConstraintCount(int count) { Rearrange(m_constraintCount, std::max(count, 1)); }
    // Horizontal fills row after row.
    RectTransform::Axis StartAxis() const { return m_startAxis; }
    void SetStartAxis(RectTransform::Axis axis) { Rearrange(m_startAxis, axis); }

    LayoutSize Measure(int axis) override;
    void Arrange(int axis) override;

private:
    // The columns and rows of so many cells. A flexible grid takes as many as fit along `fittedAxis`.
    glm::ivec2 Dimensions(int cellCount, int fittedAxis) const;
    float Extent(int axis, int cells) const;

    Vector2 m_cellSize{100}, m_spacing{0};
    Constraint m_constraint = Constraint::Flexible;
    int m_constraintCount = 2;
    RectTransform::Axis m_startAxis = RectTransform::Axis::Horizontal;
};

void DescribeLayoutGroups(TypeRegistry& types);

}  // namespace brannock::engine
