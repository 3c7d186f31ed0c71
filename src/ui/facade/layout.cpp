// The facade's operations on layout groups. On a group that is gone or of the other sort, they do nothing.
#include "engine/ui/layout_groups.h"
#include "ui/components/display_kinds.h"
#include "ui/facade/operations.h"

namespace brannock::ui {
namespace {

using engine::LayoutGroup;
using Grid = engine::GridLayoutGroup;
using Line = engine::HorizontalOrVerticalLayoutGroup;

template <class K, class Group>
Ref<Group> GroupOf(int id) {
    return ComponentOf<K>(id).WidgetIfAny().template As<Group>();
}

void SetLayoutPadding(LayoutGroup& group, int left, int right, int top, int bottom) {
    group.SetPadding({left, right, top, bottom});
}

Vector4 GetLayoutPadding(LayoutGroup& group) {
    const auto [left, right, top, bottom] = group.GetPadding();
    return {left, right, top, bottom};
}

}  // namespace

void DescribeLayoutOperations(TypeRegistry& types) {
    OperationsOn<ComponentOf<GameLayoutGroup>>(types).Add<&GameLayoutGroup::ChildAlignment>("GetLayoutChildAlignment");
    LenientOperationsOn<GroupOf<GameLayoutGroup, LayoutGroup>>(types)
        .Add<&LayoutGroup::SetChildAlignment>("SetLayoutChildAlignment")
        .Add<&SetLayoutPadding>("SetLayoutPadding")
        .Add<&GetLayoutPadding>("GetLayoutPadding");
    LenientOperationsOn<GroupOf<GameVHLayoutGroup, Line>>(types)
        .Add<&Line::SetSpacing>("SetLayoutSpacing")
        .Add<&Line::Spacing>("GetLayoutSpacing")
        .Add<&Line::SetChildForceExpandWidth>("SetChildForceExpandWidth")
        .Add<&Line::ChildForceExpandWidth>("GetChildForceExpandWidth")
        .Add<&Line::SetChildForceExpandHeight>("SetChildForceExpandHeight")
        .Add<&Line::ChildForceExpandHeight>("GetChildForceExpandHeight")
        .Add<&Line::SetChildControlWidth>("SetChildControlWidth")
        .Add<&Line::ChildControlWidth>("GetChildControlWidth")
        .Add<&Line::SetChildControlHeight>("SetChildControlHeight")
        .Add<&Line::ChildControlHeight>("GetChildControlHeight");
    LenientOperationsOn<GroupOf<GameGridLayoutGroup, Grid>>(types)
        .AddTakingXY<&Grid::SetSpacing>("SetGridLayoutSpacing")
        .Add<&Grid::Spacing>("GetGridLayoutSpacing")
        .AddTakingXY<&Grid::SetCellSize>("SetGridLayoutCellSize")
        .Add<&Grid::CellSize>("GetGridLayoutCellSize")
        .Add<&Grid::SetConstraintCount>("SetLayoutConstraintCount")
        .Add<&Grid::ConstraintCount>("GetLayoutConstraintCount");
}

}  // namespace brannock::ui
