// The facade's operations on layout groups. On a group that is gone or of the other sort, they do nothing.
#include "engine/ui/layout_groups.h"
#include "ui/components/display_kinds.h"
#include "ui/facade/operations.h"

namespace brannock::ui {
namespace {

// The braces fill the group's padding by position, so the parameters must stay in the order left,
// right, top, bottom.
void SetLayoutPadding(GameLayoutGroup& group, int left, int right, int top, int bottom) {
    group.SetPaddig({left, right, top, bottom});
}

// Gives the four sides in the order that SetLayoutPadding takes them: after SetLayoutPadding(id,
// 4, 8, 2, 6) the scripts read (4, 8, 2, 6), with the right side second and the top third.
Vector4 GetLayoutPadding(const GameLayoutGroup& group) {
    const auto [left, right, top, bottom] = group.Paddig();
    return {left, right, top, bottom};
}

}  // namespace

void DescribeLayoutOperations(TypeRegistry& types) {
    // ComponentOf looks up by dynamic_cast, so these four also take the ids of the kinds derived
    // from GameLayoutGroup, the VH and the grid groups.
    OperationsOn<ComponentOf<GameLayoutGroup>>(types)
        .Add<&GameLayoutGroup::ChildAlignment>("GetLayoutChildAlignment")
        .Add<&GameLayoutGroup::SetChildAlignment>("SetLayoutChildAlignment", {"textAnchor"})
        .Add<&SetLayoutPadding>("SetLayoutPadding", {"left", "right", "top", "bottom"})
        .Add<&GetLayoutPadding>("GetLayoutPadding");
    // The spacing here is a single value for a VH group. The id of a grid finds a component of
    // another kind, which RefuseTypedLookup turns into a cast error.
    OperationsOn<ComponentOf<GameVHLayoutGroup>>(types)
        .Add<&GameVHLayoutGroup::SetSpacing>("SetLayoutSpacing", {"spacing"})
        .Add<&GameVHLayoutGroup::Spacing>("GetLayoutSpacing")
        .Add<&GameVHLayoutGroup::SetChildForceExpandWidth>("SetChildForceExpandWidth", {"forceExpandWidth"})
        .Add<&GameVHLayoutGroup::ChildForceExpandWidth>("GetChildForceExpandWidth")
        .Add<&GameVHLayoutGroup::SetChildForceExpandHeight>("SetChildForceExpandHeight", {"forceExpand"})
        .Add<&GameVHLayoutGroup::ChildForceExpandHeight>("GetChildForceExpandHeight")
        .Add<&GameVHLayoutGroup::SetChildControlWidth>("SetChildControlWidth", {"controlWidth"})
        .Add<&GameVHLayoutGroup::ChildControlWidth>("GetChildControlWidth")
        .Add<&GameVHLayoutGroup::SetChildControlHeight>("SetChildControlHeight", {"controlHeight"})
        .Add<&GameVHLayoutGroup::ChildControlHeight>("GetChildControlHeight");
    // The scripts pass pairs as two numbers: SetGridLayoutSpacing(id, 4, 6) calls SetSpacing({4,
    // 6}). The constraint count operations belong to grids too, though their names lack "Grid".
    OperationsOn<ComponentOf<GameGridLayoutGroup>>(types)
        .AddTakingNamedXY<&GameGridLayoutGroup::SetSpacing>("SetGridLayoutSpacing", {"spacingX", "spacingY"})
        .Add<&GameGridLayoutGroup::Spacing>("GetGridLayoutSpacing")
        .AddTakingNamedXY<&GameGridLayoutGroup::SetCellSize>("SetGridLayoutCellSize", {"width", "height"})
        .Add<&GameGridLayoutGroup::CellSize>("GetGridLayoutCellSize")
        .Add<&GameGridLayoutGroup::SetConstraintCount>("SetLayoutConstraintCount", {"count"})
        .Add<&GameGridLayoutGroup::ConstraintCount>("GetLayoutConstraintCount");
}

}  // namespace brannock::ui
