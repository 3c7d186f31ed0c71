/*
 * Turns a drag into one left or right report, sets an image's hit threshold and registers the
 * pointer behaviours for reflection.
 */
#include "ui/pointer/pointer_filters.h"

#include "base/reflection/type_registry.h"
#include "engine/ui/image.h"

namespace brannock::ui {

using engine::PointerEvent;

void UIDragHandle::OnBeginDrag(const PointerEvent& event) {
    dragBeginX = event.position.x;
    onDragBegin.CallIfSet();
}

void UIDragHandle::OnDrag(const PointerEvent& event) {
    if (!dragBeginX) return;
    // With a start at x 300 and the default offset, 280 is not yet a swipe; 279 gives -21 and
    // reports 0, while 321 reports 1.
    const float travel = event.position.x - *dragBeginX;
    if (std::abs(travel) <= dragOffset) return;
    // Emptying the start makes later notices of this drag return at the check above.
    dragBeginX.reset();
    onDragCompleted.CallIfSet(travel < 0 ? 0 : 1);
}

void UIDragHandle::OnEndDrag(const PointerEvent&) {
    dragBeginX.reset();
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
        .Method("OnPointerClick", &ClickPassEvent::OnPointerClick, {"eventData"});
}

}  // namespace brannock::ui
