/*
 * Collects the objects whose layout has changed and arranges their trees, parents before children,
 * so that a child divides up the size its parent has just given it. MarkLayoutDirty climbs from a
 * changed object to the top of its chain of groups and enters that root in g_dirty.
 * RebuildDirtyLayouts takes the roots out again and hands them to Rebuild, which runs ArrangeTree
 * for x and then for y. The protected helpers of LayoutGroup, such as StartOffset and Place, do
 * the arithmetic for the groups that derive from it.
 */
#include "engine/ui/layout.h"

#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

// Trees that keep marking one another go on in the next frame.
constexpr int kMostRoundsAFrame = 8;

// The keys are what counts: a root that is marked many times before the layout phase has one entry
// and is arranged once.
OrderedMap<Ref<SceneObject>, bool> g_dirty;
// The root of the tree that is being arranged, whose own changes must not mark it again.
const SceneObject* g_arranging = nullptr;

// A component that is disabled or on an inactive object counts as absent, so switching one off has
// the same effect here as removing it.
template <class T>
T* FindLive(const SceneObject& object) {
    T* found = object.FindComponent<T>();
    return found && found->IsActiveAndEnabled() ? found : nullptr;
}

// Unless `isDeep`, stops where the groups end: a tree further down is marked when its rectangle changes.
void ArrangeTree(SceneObject& object, int axis, bool isDeep) {
    // The fitter comes before the group, because Arrange divides up the rectangle that the fitter
    // has just set.
    if (const auto* fitter = FindLive<ContentSizeFitter>(object)) {
        if (const std::optional<float> size = fitter->FittedSize(axis)) {
            fitter->GetRectTransform().SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), *size);
        }
    }
    LayoutGroup* group = FindLive<LayoutGroup>(object);
    if (group) group->Arrange(axis);
    if (!group && !isDeep) return;
    // Arranging sets off callbacks such as OnRectChanged, so the loop runs over a copy of the
    // children and checks that each one still exists.
    for (const Ref<Transform>& child : object.GetTransform().CopyChildren()) {
        if (child && child->GetSceneObject().IsActiveSelf()) ArrangeTree(child->GetSceneObject(), axis, isDeep);
    }
}

void Rebuild(SceneObject& root, bool isDeep) {
    // The former root is put back at the end, so that a rebuild started inside another one leaves
    // the outer root protected from its own marks.
    const SceneObject* outer = std::exchange(g_arranging, &root);
    for (const int axis : {0, 1}) Guarded([&] { ArrangeTree(root, axis, isDeep); });
    g_arranging = outer;
}

// The axis and the part are template arguments, so the two lambdas need no captures. The setter
// reads the whole size, changes one part and writes it back through SetSize, which keeps the other
// two parts and marks the layout.
template <int axis, float LayoutSize::*part>
void DescribeSize(TypeBuilder<LayoutElement>& type, std::string_view name) {
    type.Field(
        name, [](LayoutElement& self) { return self.GetSize(axis).*part; },
        [](LayoutElement& self, float value) {
            LayoutSize size = self.GetSize(axis);
            size.*part = value;
            self.SetSize(axis, size);
        });
}

}  // namespace

// With three anchors to a row, the remainder is the column and the quotient the row, and halving
// turns 0, 1, 2 into 0, 0.5, 1. MiddleRight is 5, so column 2 and row 1 give (1, 0.5). A number
// outside the enum is clamped to its nearest end first.
Vector2 AlignmentShare(TextAnchor anchor) {
    const int index = Clamp(static_cast<int>(anchor), 0, static_cast<int>(TextAnchor::LowerRight));
    return Vector2(index % 3, index / 3) / 2.f;
}

// Starting from zero makes a source's negative "says nothing" lose against the maximum. The
// element then replaces the result, even with something smaller: if sources prefer 80 and 120 and
// the element gives a minimum of 60 and a preferred size of 50, the preferred size becomes 50 and
// is raised to 60 at the end.
LayoutSize MeasureLayout(const SceneObject& object, int axis) {
    constexpr std::array kParts{&LayoutSize::min, &LayoutSize::preferred, &LayoutSize::flexible};
    LayoutSize size{0, 0, 0};
    for (const Ref<Component>& component : object.Components()) {
        auto* source = dynamic_cast<LayoutSource*>(component.Get());
        // A source has to be a Behaviour too, since its active state is read through that type.
        if (!source || !component.As<Behaviour>()->IsActiveAndEnabled()) continue;
        const LayoutSize asked = source->Measure(axis);
        for (const auto part : kParts) size.*part = std::max(size.*part, asked.*part);
    }
    if (const auto* element = FindLive<LayoutElement>(object)) {
        for (const auto part : kParts) {
            // Zero is a real answer here: a flexible size of 0 silences the weight that a source
            // asked for.
            if (const float given = element->GetSize(axis).*part; given >= 0) size.*part = given;
        }
    }
    size.preferred = std::max(size.preferred, size.min);
    return size;
}

// A text in a row in a column marks the column, as the size of the text may move everything up to
// there. The climb ends at the first parent without a live group, even if a group stands further
// up.
void MarkLayoutDirty(const SceneObject& object) {
    if (!object.IsActiveInHierarchy()) return;
    const Ref<Transform>& parent = object.GetTransform().Parent();
    if (parent && FindLive<LayoutGroup>(parent->GetSceneObject())) return MarkLayoutDirty(parent->GetSceneObject());
    // Placing children changes their rectangles, and those marks climb to the root that is being
    // arranged. They end here, or the tree would mark itself again in every round.
    if (&object == g_arranging || (!FindLive<LayoutGroup>(object) && !FindLive<ContentSizeFitter>(object))) return;

    // The first mark hooks the rebuild into the layout phase, and the static keeps it from being
    // added twice.
    [[maybe_unused]] static const bool hasJoined = [] {
        OnPhase(Phase::Layout).Add(&RebuildDirtyLayouts);
        return true;
    }();
    g_dirty.Set(object.GetTransform().GetSceneObject(), true);
}

// The waiting mark is dropped first, so that the layout phase does not repeat this work.
void RebuildLayout(RectTransform& root) {
    g_dirty.Remove(root.GetSceneObject());
    Rebuild(root.GetSceneObject(), true);
}

void RebuildDirtyLayouts() {
    for (int round = 0; round < kMostRoundsAFrame && !g_dirty.empty(); ++round) {
        for (const Ref<SceneObject>& root : g_dirty.Keys()) {
            // The root is removed before it is arranged, so that a mark made for it by a later
            // tree stands and gets another round. A root whose object is gone is dropped without
            // work.
            if (g_dirty.Remove(root) && root) Rebuild(*root, false);
        }
    }
}

// LayoutChildren passes over objects without a RectTransform, so one is made before the layout is
// marked.
void LayoutBehaviour::OnEnable() {
    GetSceneObject().EnsureRectTransform();
    MarkLayoutDirty(GetSceneObject());
}

std::optional<float> ContentSizeFitter::FittedSize(int axis) const {
    const FitMode mode = axis == 0 ? m_horizontal : m_vertical;
    if (mode == FitMode::Unconstrained) return std::nullopt;
    const LayoutSize size = MeasureLayout(GetSceneObject(), axis);
    return mode == FitMode::MinSize ? size.min : size.preferred;
}

// Children come in sibling order. A disabled LayoutElement does not take its object out of the
// layout.
std::vector<Ref<RectTransform>> LayoutGroup::LayoutChildren() const {
    std::vector<Ref<RectTransform>> children;
    for (const Ref<Transform>& child : GetTransform().Children()) {
        const Ref<RectTransform> rect = child.As<RectTransform>();
        if (!rect || !rect->GetSceneObject().IsActiveSelf()) continue;
        const auto* element = FindLive<LayoutElement>(rect->GetSceneObject());
        if (!element || !element->IgnoreLayout()) children.push_back(rect);
    }
    return children;
}

float LayoutGroup::PaddingAlong(int axis) const {
    return (Vector2(m_padding.left, m_padding.top) + Vector2(m_padding.right, m_padding.bottom))[axis];
}

// With a left padding of 10, an inner width of 200 and centred content of 120, the content starts
// at 10 + 80 * 0.5 = 50. Content that is too large makes the spare room negative and spills over
// on the sides that the alignment leaves open.
float LayoutGroup::StartOffset(int axis, float contentSize) const {
    return Vector2(m_padding.left, m_padding.top)[axis] +
           (InnerSize(axis) - contentSize) * AlignmentShare(m_alignment)[axis];
}

// A group is arranged before its children, so a child's fitter has not run yet and its SizeDelta
// may be out of date. The fitter is therefore asked directly.
float LayoutGroup::OwnSize(const RectTransform& child, int axis) {
    const auto* fitter = FindLive<ContentSizeFitter>(child.GetSceneObject());
    return (fitter ? fitter->FittedSize(axis) : std::nullopt).value_or(child.SizeDelta()[axis]);
}

// Offsets run from the left or the top, while y grows upwards. An offset of 10 and a size of 40
// with the pivot in the middle give x = 30 and y = -30. The other axis keeps its values, and both
// anchors go to the top left because the position is counted from there.
void LayoutGroup::Place(RectTransform& child, int axis, float offset, float size) {
    constexpr Vector2 kTopLeft{0, 1};
    Vector2 sizeDelta = child.SizeDelta(), position = child.AnchoredPosition();
    sizeDelta[axis] = size;
    position[axis] = axis == 0 ? offset + size * child.Pivot().x : -offset - size * (1 - child.Pivot().y);
    child.SetAnchorMin(kTopLeft);
    child.SetAnchorMax(kTopLeft);
    child.SetSizeDelta(sizeDelta);
    child.SetAnchoredPosition(position);
}

void DescribeLayout(TypeRegistry& types) {
    using enum TextAnchor;
    using enum ContentSizeFitter::FitMode;
    types.Enum<TextAnchor>("TextAnchor", {{"UpperLeft", UpperLeft},
                                          {"UpperCenter", UpperCenter},
                                          {"UpperRight", UpperRight},
                                          {"MiddleLeft", MiddleLeft},
                                          {"MiddleCenter", MiddleCenter},
                                          {"MiddleRight", MiddleRight},
                                          {"LowerLeft", LowerLeft},
                                          {"LowerCenter", LowerCenter},
                                          {"LowerRight", LowerRight}});
    types.NativeEnum<ContentSizeFitter::FitMode>(
        "FitMode", {{"Unconstrained", Unconstrained}, {"MinSize", MinSize}, {"PreferredSize", PreferredSize}});
    types.NativeClass<Padding>("Padding")
        .Field("left", &Padding::left)
        .Field("right", &Padding::right)
        .Field("top", &Padding::top)
        .Field("bottom", &Padding::bottom);

    // The fields go through setters rather than straight to the members, so that a value written
    // by way of reflection marks the layout too.
    auto element = types.Class<LayoutElement, Behaviour>("LayoutElement");
    element.Field("ignoreLayout", &LayoutElement::IgnoreLayout, &LayoutElement::SetIgnoreLayout);
    DescribeSize<0, &LayoutSize::min>(element, "minWidth");
    DescribeSize<1, &LayoutSize::min>(element, "minHeight");
    DescribeSize<0, &LayoutSize::preferred>(element, "preferredWidth");
    DescribeSize<1, &LayoutSize::preferred>(element, "preferredHeight");
    DescribeSize<0, &LayoutSize::flexible>(element, "flexibleWidth");
    DescribeSize<1, &LayoutSize::flexible>(element, "flexibleHeight");

    types.Class<ContentSizeFitter, Behaviour>("ContentSizeFitter")
        .Field("horizontalFit", &ContentSizeFitter::HorizontalFit, &ContentSizeFitter::SetHorizontalFit)
        .Field("verticalFit", &ContentSizeFitter::VerticalFit, &ContentSizeFitter::SetVerticalFit);
    types.Class<LayoutGroup, Behaviour>("LayoutGroup")
        .Field("padding", &LayoutGroup::GetPadding, &LayoutGroup::SetPadding)
        .Field("childAlignment", &LayoutGroup::ChildAlignment, &LayoutGroup::SetChildAlignment);
}

}  // namespace brannock::engine
