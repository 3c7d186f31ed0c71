// The facade's operations on a component's place, state and sorting, and on rect transforms by their handles.
#include "core/scripting/engine_bridge.h"
#include "core/utils/debug_util.h"
#include "ui/components/display_kinds.h"
#include "ui/components/interactive_kinds.h"
#include "ui/facade/operations.h"
#include "ui/widgets/alternatives.h"
#include "ui/widgets/transform_presets.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::ui {
namespace {

using core::TSEngineBridge::RectByHandle;
using core::TSEngineBridge::TransformByHandle;
using engine::RectTransform;
using engine::Transform;

// Registers the scripts' operations on a component's parent, siblings, state and sorting, and on
// transforms. Two kinds of number address the objects: component ids, resolved through the
// component finders, and transform handles, resolved by TSEngineBridge, and NamingTheId tells the
// script side which one a chain expects. Operations that need an optional component look it up
// themselves, log when it is absent and change nothing. DescribeHierarchyOperations is the entry
// point and adds the handle-based group last.
Transform& TransformOf(int id) { return AnyComponent(id).UIComponentTransform(); }

// Stores the argument unchanged in the marker's IsOn, so true switches the marker on. The
// parameter name is what scripts see; the effect is on the UINeverGray component and not on a
// colour.
void SetUINeverGray(GameUIComponent& component, bool isGray) {
    const auto marker = component.UIComponentSceneObject()->GetComponent<UINeverGray>();
    // Returning the void log call ends the function in one statement, before marker is
    // dereferenced.
    if (!marker) return core::DebugUtil::LogError("没有UINeverGray组件");
    marker->IsOn = isGray;
}

// Takes an id and not a component, because it is registered as a static and so gets no object from
// a finder. An object without a DisplayGroup leaves an info line in the log and is otherwise
// untouched.
void SetDisplayGroupShowIndex(int id, int index) {
    const auto group = TSUIComponentExtension::GetUIComponentSceneObject(id)->GetComponent<DisplayGroup>();
    if (!group) return Log::Info("SetDisplayGroupShowIndex  DisplayGroup not find");
    group->SetShowIndex(index);
}

// Acts on a single DisplayGroupItem, while SetDisplayGroupShowIndex acts on the group. Each looks
// at the id's own scene object, so the id must be that of the object carrying the component.
void SetDisplayGroupItemShowIndex(int id, int index) {
    const auto item = TSUIComponentExtension::GetUIComponentSceneObject(id)->GetComponent<DisplayGroupItem>();
    if (!item) return Log::Info("SetDisplayGroupItemShowIndex  DisplayGroupItem not find");
    item->Refresh(index);
}

// The component looked up is RecordTransformProertyGroup, but the log line speaks of
// PositionAdjustGroup and SetPositionAdjustGroupIndex. Search the log for those names when an
// index has no effect.
void SetTransformPropertyIndex(int id, int index) {
    const auto group =
        TSUIComponentExtension::GetUIComponentSceneObject(id)->GetComponent<RecordTransformProertyGroup>();
    if (!group) return Log::Info("SetPositionAdjustGroupIndex  PositionAdjustGroup not find");
    group->SetIndex(index);
}

// Lets a script place and turn a transform in one call in place of two. The six numbers are
// position first, then Euler angles: (1, 2, 0, 0, 90, 0) sets the position to (1, 2, 0) and the
// angles to (0, 90, 0).
void SetPositionAndRotation(Transform& transform, float x, float y, float z, float angleX, float angleY, float angleZ) {
    transform.SetPosition({x, y, z});
    transform.SetEulerAngles({angleX, angleY, angleZ});
}

void DescribeRectOperations(TypeRegistry& types) {
    // The setters take loose numbers and build the vector themselves: SetSizeDelta(handle, 200,
    // 80) passes (200, 80). ForceRebuildLayoutImmediate binds a free function that takes the rect
    // as its first argument, and shares the chain for that reason.
    OperationsOn<RectByHandle>(types)
        .NamingTheId("rectTransformId")
        .Add<&RectTransform::GetRect>("Rect")
        .AddTakingXY<&RectTransform::SetAnchorMin>("SetAnchorMin")
        .Add<&RectTransform::AnchorMin>("GetAnchorMin")
        .AddTakingXY<&RectTransform::SetAnchorMax>("SetAnchorMax")
        .Add<&RectTransform::AnchorMax>("GetAnchorMax")
        .AddTakingXY<&RectTransform::SetAnchoredPosition>("SetAnchoredPosition")
        .Add<&RectTransform::AnchoredPosition>("GetAnchoredPosition")
        .AddTakingXY<&RectTransform::SetSizeDelta>("SetSizeDelta")
        .Add<&RectTransform::SizeDelta>("GetSizeDelta")
        .AddTakingXY<&RectTransform::SetPivot>("SetPivot")
        .Add<&RectTransform::Pivot>("GetPivot")
        .AddTakingXYZ<&RectTransform::SetAnchoredPosition3D>("SetAnchoredPosition3D")
        .Add<&RectTransform::AnchoredPosition3D>("GetAnchoredPosition3D")
        .AddTakingXY<&RectTransform::SetOffsetMin>("SetOffsetMin")
        .Add<&RectTransform::OffsetMin>("GetOffsetMin")
        .AddTakingXY<&RectTransform::SetOffsetMax>("SetOffsetMax")
        .Add<&RectTransform::OffsetMax>("GetOffsetMax")
        .Add<&engine::RebuildLayout>("ForceRebuildLayoutImmediate");
    // These two bind methods of Transform, so the handle is resolved by TransformByHandle. The id
    // keeps the name rectTransformId, as in the chain above, so scripts see one convention for
    // handles.
    OperationsOn<TransformByHandle>(types)
        .NamingTheId("rectTransformId")
        .AddTakingXYZ<&Transform::SetLocalEulerAngles>("SetLocalEulerAngles")
        .Add<&SetPositionAndRotation>("SetPositionAndRotation", {"x", "y", "z", "angleX", "angleY", "angleZ"});
}

}  // namespace

void DescribeHierarchyOperations(TypeRegistry& types) {
    // worldPositionStays defaults to true, so SetParent(id, parent) runs as SetParent(parent,
    // true). A script that wants the other behaviour has to pass false.
    OperationsOn<TransformOf>(types)
        .NamingTheId("uiComponentId")
        .Add<&Transform::SetParent>("SetParent", {"tran", "worldPositionStays"}, {true})
        .Add<&Transform::Parent>("GetParent")
        .Add<&Transform::ChildCount>("ChildCount")
        .Add<&Transform::SetSiblingIndex>("SetSiblingIndex", {"index"})
        .Add<&Transform::SiblingIndex>("GetSiblingIndex")
        .Add<&Transform::GetChild>("GetChild", {"index"});
    // AnyComponent accepts an id of whatever kind, unlike the chains below, which ask for a
    // particular component type.
    OperationsOn<AnyComponent>(types)
        .NamingTheId("uiComponentId")
        .Add<&GameUIComponent::SetChildren>("SetChildren", {"isShow"})
        .Add<&GameUIComponent::SetParentActive>("SetParentActive", {"isActive"})
        .Add<&SetUINeverGray>("SetUINeverGray", {"isGray"});
    OperationsOn<ComponentOf<GameBehaviour>>(types)
        .NamingTheId("uiComponentId")
        .Add<&GameBehaviour::SetEnable>("SetEnable", {"isEnable"})
        .Add<&GameBehaviour::GetEnable>("GetEnable")
        .Add<&GameBehaviour::IsActiveAndEnabled>("IsActiveAndEnabled");
    // The id is named after a button, but the finder asks for GameSelectable, and that type
    // decides which ids fit.
    OperationsOn<ComponentOf<GameSelectable>>(types)
        .NamingTheId("gameButtonComponentID")
        .Add<&GameSelectable::SetInteractable>("SetInteractable", {"value"})
        .Add<&GameSelectable::Interactable>("GetInteractable");
    // Depth, override sorting and world camera belong to GameUIRoot, so these calls need the id of
    // a root and not that of a component inside it.
    OperationsOn<ComponentOf<GameUIRoot>>(types)
        .NamingTheId("uiComponentId")
        .Add<&GameUIRoot::GetUIDepth>("GetUIDepth")
        .Add<&GameUIRoot::SetUIDepth>("SetUIDepth", {"depth"})
        .Add<&GameUIRoot::OverrideSorting>("GetOverrideSorting")
        .Add<&GameUIRoot::SetOverrideSorting>("SetOverrideSorting", {"value"})
        .Add<&GameUIRoot::WorldCamera>("GetWorldCamera")
        .Add<&GameUIRoot::SetWorldCamera>("SetWorldCamera", {"camera"});
    // These functions take the id as an ordinary first parameter and do their own lookup, so they
    // are added as statics with the id listed among the parameter names, where the chains use
    // NamingTheId.
    types.Facade(kFacadeName)
        .Static("SetDisplayGroupShowIndex", &SetDisplayGroupShowIndex, {"uiComponentID", "index"})
        .Static("SetDisplayGroupItemShowIndex", &SetDisplayGroupItemShowIndex, {"uiComponentID", "index"})
        .Static("SetTransformPropertyIndex", &SetTransformPropertyIndex, {"uiComponentID", "index"});
    DescribeRectOperations(types);
}

}  // namespace brannock::ui
