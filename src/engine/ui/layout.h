// Automatic layout. Changes mark their tree, and the frame's layout phase arranges the marked trees: first all
// widths, then all heights, since the height of a text depends on its width. An axis is 0 for x and 1 for y.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::engine {

// Row by row from the top left.
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight,
};

// The share of the spare room that goes to the left of, and above, what is aligned.
Vector2 AlignmentShare(TextAnchor anchor);

// Along one axis. A negative value says nothing.
struct LayoutSize {
    float min = -1, preferred = -1;
    // Its weight in sharing out the room that is left.
    float flexible = -1;
};

// A behaviour that knows how large its object wants to be.
class LayoutSource {
public:
    virtual LayoutSize Measure(int axis) = 0;

protected:
    ~LayoutSource() = default;
};

// The largest that the object's sources ask for, unless its `LayoutElement` says otherwise. Nothing is negative.
LayoutSize MeasureLayout(const SceneObject& object, int axis);

void MarkLayoutDirty(const SceneObject& object);
// Arranges the rectangle and everything below it now.
void RebuildLayout(RectTransform& root);
// Arranges every marked tree now.
void RebuildDirtyLayouts();

// A behaviour whose coming, going and settings matter to the layout.
class LayoutBehaviour : public Behaviour {
public:
    RectTransform& GetRectTransform() const { return GetSceneObject().EnsureRectTransform(); }

    void OnRectChanged() override { MarkLayoutDirty(GetSceneObject()); }

protected:
    void OnEnable() override;
    void OnDisable() override { MarkLayoutDirty(GetSceneObject()); }

    template <class T>
    void Rearrange(T& field, const T& value) {
        if (std::exchange(field, value) != value) MarkLayoutDirty(GetSceneObject());
    }
};

// Overrides what its object asks for, or takes the object out of its parent's layout.
class LayoutElement : public LayoutBehaviour {
public:
    const LayoutSize& GetSize(int axis) const { return m_sizes[axis]; }
    void SetSize(int axis, const LayoutSize& size) {
        m_sizes[axis] = size;
        MarkLayoutDirty(GetSceneObject());
    }
    bool IgnoreLayout() const { return m_ignoresLayout; }
    void SetIgnoreLayout(bool ignores) { Rearrange(m_ignoresLayout, ignores); }

private:
    LayoutSize m_sizes[2];
    bool m_ignoresLayout = false;
};

// Sizes its own object to what that asks for.
class ContentSizeFitter : public LayoutBehaviour {
public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };

    FitMode HorizontalFit() const { return m_horizontal; }
    void SetHorizontalFit(FitMode mode) { Rearrange(m_horizontal, mode); }
    FitMode VerticalFit() const { return m_vertical; }
    void SetVerticalFit(FitMode mode) { Rearrange(m_vertical, mode); }

    // Absent for an axis that it leaves alone.
    std::optional<float> FittedSize(int axis) const;

private:
    FitMode m_horizontal = FitMode::Unconstrained, m_vertical = FitMode::Unconstrained;
};

struct Padding {
    int left = 0, right = 0, top = 0, bottom = 0;

    bool operator==(const Padding&) const = default;
};

// Places the active children of its object.
class LayoutGroup : public LayoutBehaviour, public LayoutSource {
public:
    const Padding& GetPadding() const { return m_padding; }
    void SetPadding(const Padding& padding) { Rearrange(m_padding, padding); }
    TextAnchor ChildAlignment() const { return m_alignment; }
    void SetChildAlignment(TextAnchor alignment) { Rearrange(m_alignment, alignment); }

    virtual void Arrange(int axis) = 0;

    void OnChildrenChanged() override { MarkLayoutDirty(GetSceneObject()); }

protected:
    std::vector<Ref<RectTransform>> LayoutChildren() const;
    float PaddingAlong(int axis) const;
    float InnerSize(int axis) const { return GetRectTransform().GetRect().Size()[axis] - PaddingAlong(axis); }
    // From the left or top edge to where content of that size begins.
    float StartOffset(int axis, float contentSize) const;
    // What a child has when the group does not size it.
    static float OwnSize(const RectTransform& child, int axis);
    static void Place(RectTransform& child, int axis, float offset, float size);

private:
    Padding m_padding;
    TextAnchor m_alignment = TextAnchor::UpperLeft;
};

void DescribeLayout(TypeRegistry& types);

}  // namespace brannock::engine
