/*
 * Stores layouts of a rect as numbered presets and puts one back on demand, for one element or a
 * whole group. `Record` appends the present layout, and its place in the list is its index.
 * `SetIndex` hands one index to the members in list order, and each `Refresh` applies the parts
 * that its own `state` allows. Members keep separate lists, so an index has to exist in each of
 * them.
 */
#include "ui/widgets/transform_presets.h"

#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"

namespace brannock::ui {

using Element = RecordTransformProertyElement;
using Group = RecordTransformProertyGroup;

void Element::Refresh(int index) {
    if (index < 0 || index >= std::ssize(list))
        return core::DebugUtil::LogError("PositionAdjustElement: 索引非法 index={}  数组长度{}", index, list.size());

    using enum EmRecordTransformProperty;
    // A `state` of 5 has bits 0 and 2 set, so only position and rotation are applied; 0 applies
    // nothing.
    const RecordTransformProperty preset = list[index];
    engine::RectTransform& rect = GetSceneObject().GetRectTransform();
    if (IsUseProperty(anchoredPosition)) rect.SetAnchoredPosition(preset.anchoredPosition);
    if (IsUseProperty(sizeDelta)) rect.SetSizeDelta(preset.sizeDelta);
    if (IsUseProperty(eulerAngles)) rect.SetEulerAngles(preset.eulerAngles);
    if (IsUseProperty(localScale)) rect.SetLocalScale(preset.localScale);
}

void Element::Record() {
    const engine::RectTransform& rect = GetSceneObject().GetRectTransform();
    // All four parts are stored whatever `state` says, so a bit switched on later finds its value.
    list.push_back({{rect.AnchoredPosition(), 0}, rect.SizeDelta(), rect.EulerAngles(), rect.LocalScale()});
}

void Group::SetIndex(int index) {
    // Kept even if a member lacks that preset: it logs an error and stays as it is while the
    // others switch.
    mCurIndex = index;
    for (const Ref<Element>& element : list) element->Refresh(index);
}

void Group::AddToGroup(Element& element) {
    if (Contains(list, &element))
        return core::DebugUtil::LogWarning("RecordTransformProertyGroup:Duplicate insert item");
    // The newcomer keeps its present layout until the next `SetIndex`.
    list.push_back(element);
}

void Group::RemoveFromGroup(Element& element) { RemoveFirst(list, &element); }

void Group::Clear() {
    for (const Ref<Element>& element : list) element->Clear();
    list.clear();
}

void DescribeTransformPresets(TypeRegistry& types) {
    types.NativeClass<RecordTransformProperty>("RecordTransformProperty")
        .Field("anchoredPosition", &RecordTransformProperty::anchoredPosition)
        .Field("sizeDelta", &RecordTransformProperty::sizeDelta)
        .Field("eulerAngles", &RecordTransformProperty::eulerAngles)
        .Field("localScale", &RecordTransformProperty::localScale);
    types.NativeClass<Element, engine::Behaviour>("RecordTransformProertyElement")
        .Field("list", &Element::list)
        .Field("state", &Element::state);
    types.NativeClass<Group, engine::Behaviour>("RecordTransformProertyGroup")
        .Field("list", &Group::list)
        .Field("mCurIndex", &Group::mCurIndex);
}

}  // namespace brannock::ui
