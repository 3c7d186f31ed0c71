/*
 * Switches between prepared looks by index. A group hands its index to each of its items, and each
 * item activates the matching transform and deactivates the rest; a text status instead writes
 * font, colour and outline to components on its own object. Only the group remembers the index.
 */
#include "ui/widgets/alternatives.h"

#include "base/reflection/type_registry.h"
#include "core/utils/debug_util.h"
#include "engine/ui/text.h"

namespace brannock::ui {

void DisplayGroupItem::Refresh(int nIndex) {
    // The signed size lets a negative index be compared correctly. With three entries, 0 to 2 pick
    // from the list, while -1 and 3 pick the default.
    const Ref<engine::Transform> chosen = nIndex >= 0 && nIndex < std::ssize(list) ? list[nIndex] : defaultItem;
    // Walks a copy, because activating an object can run code that changes the list. Only entries
    // of the list are switched, so the default shows only if it is one of them.
    for (const Ref<engine::Transform>& entry : std::vector(list)) entry->GetSceneObject().SetActive(entry == chosen);
}

void DisplayGroup::SetShowIndex(int nIndex) {
    mShowIndex = nIndex;
    for (const Ref<DisplayGroupItem>& item : std::vector(list)) item->Refresh(nIndex);
}

void DisplayGroup::AddToGroup(DisplayGroupItem& item) {
    if (Contains(list, &item)) return core::DebugUtil::LogWarning("DisplayGroup:Duplicate insert item");
    // The new item is not refreshed here; it takes up the group's index at the next
    // `SetShowIndex`.
    list.push_back(item);
}

// The item keeps its own list and its present look, whereas `Clear` empties the items too.
void DisplayGroup::RemoveFromGroup(DisplayGroupItem& item) { RemoveFirst(list, &item); }

void DisplayGroup::Clear() {
    // The list is taken out first, so the group is already empty while its items are being
    // cleared. Objects stay shown or hidden as they were.
    for (const Ref<DisplayGroupItem>& item : std::exchange(list, {})) item->Clear();
}

void TextStatusChange::ChangeStatus(int index) {
    if (index < 0 || index >= std::ssize(list)) return;
    const TextStatus& status = list[index];
    engine::Text& text = *GetComponent<engine::Text>();
    text.SetFontSize(status.fontSize);
    text.SetColor(status.color);

    // An outline needs both data and a distance other than zero. The component is added on first
    // need and afterwards only switched off, so a later status can use it again; that is why it is
    // enabled explicitly.
    if (status.outLineData && status.outLineData->effectDistance != Vector2(0)) {
        engine::Outline& outline = *GetSceneObject().GetOrAddComponent<engine::Outline>();
        outline.SetEnabled(true);
        outline.SetEffectColor(status.outLineData->effectColor);
        outline.SetEffectDistance(status.outLineData->effectDistance);
        outline.SetUseGraphicAlpha(status.outLineData->useGraphicAlpha);
    } else if (const auto outline = GetComponent<engine::Outline>()) {
        outline->SetEnabled(false);
    }
}

void DescribeAlternatives(TypeRegistry& types) {
    types.NativeClass<DisplayGroupItem, engine::Behaviour>("DisplayGroupItem")
        .Field("list", &DisplayGroupItem::list)
        .Field("defaultItem", &DisplayGroupItem::defaultItem);
    types.NativeClass<DisplayGroup, engine::Behaviour>("DisplayGroup")
        .Field("list", &DisplayGroup::list)
        .Field("mShowIndex", &DisplayGroup::mShowIndex);
    types.NativeClass<TextOutLineData>("TextOutLineData")
        .Field("effectColor", &TextOutLineData::effectColor)
        .Field("effectDistance", &TextOutLineData::effectDistance)
        .Field("useGraphicAlpha", &TextOutLineData::useGraphicAlpha);
    types.NativeClass<TextStatus>("TextStatus")
        .Field("color", &TextStatus::color)
        .Field("fontSize", &TextStatus::fontSize)
        .Field("outLineData", &TextStatus::outLineData);
    types.NativeClass<TextStatusChange, engine::Behaviour>("TextStatusChange").Field("list", &TextStatusChange::list);
}

}  // namespace brannock::ui
