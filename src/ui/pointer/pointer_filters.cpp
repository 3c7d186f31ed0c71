#include "ui/pointer/pointer_filters.h"

#include "base/reflection/type_registry.h"
#include "engine/ui/image.h"

namespace brannock::ui {

using engine::PointerEvent;

void UIDragHandle::OnBeginDrag(const PointerEvent& event) {
    m_dragBeginX = event.position.x;
    onDragBegin.CallIfSet();
}

void UIDragHandle::OnDrag(const PointerEvent& event) {
    if (!m_dragBeginX) return;
    const float travel = event.position.x - *m_dragBeginX;
    if (std::abs(travel) <= dragOffset) return;
    m_dragBeginX.reset();
    onDragCompleted.CallIfSet(travel < 0 ? 0 : 1);
}

void UIDragHandle::OnEndDrag(const PointerEvent&) {
    m_dragBeginX.reset();
    onDragEnd.CallIfSet();
}

void AlphaButton::Awake() {
    if (const auto image = GetComponent<engine::Image>()) image->SetMinimumHitAlpha(0.1f);
}

void DescribePointerFilters(TypeRegistry& types) {
    types.NativeClass<UIDragHandle, engine::Behaviour>("UIDragHandle").Field("dragOffset", &UIDragHandle::dragOffset);
    types.NativeClass<AlphaButton, engine::Behaviour>("AlphaButton");
    types.Class<ClickPassEvent, engine::Behaviour>("ClickPassEvent")
        .Property("enabled", &ClickPassEvent::passes)
        .Stored()
        .Method("OnPointerClick", &ClickPassEvent::OnPointerClick);
}

}  // namespace brannock::ui
