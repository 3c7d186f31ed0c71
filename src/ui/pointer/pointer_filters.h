// Small behaviours that refine how an element hears the pointer.
#pragma once

#include "engine/input/event_system.h"
#include "engine/ui/graphic.h"
#include "ui/components/callbacks.h"

namespace brannock::ui {

// Reports at most one horizontal swipe a drag.
class UIDragHandle : public engine::Behaviour,
                     public engine::BeginDragHandler,
                     public engine::DragHandler,
                     public engine::EndDragHandler {
public:
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;

    void AddUIDragEvent(const GameUIComponentDragEventCallback& callback) { onDragCompleted = callback; }
    void RemoveUIDragEvent() { onDragCompleted = {}; }
    void AddUIDragBeginEvent(const Action& callback) { onDragBegin = callback; }
    void RemoveUIDragBeginEvent() { onDragBegin = {}; }
    void AddUIDragEnd(const Action& callback) { onDragEnd = callback; }
    void RemoveUIDragEnd() { onDragEnd = {}; }

    // The pixels that a swipe must exceed.
    float dragOffset = 20;
    GameUIComponentDragEventCallback onDragCompleted;
    Action onDragBegin, onDragEnd;

private:
    void DropReferences() override {
        onDragCompleted = {};
        onDragBegin = {};
        onDragEnd = {};
    }

    // Present while a swipe is being measured, which stands for `isDraging`.
    std::optional<float> dragBeginX;
};

// Takes clicks and does nothing with them, unless it is asked to pass a notice on.
class ClickPassEvent : public engine::Behaviour, public engine::PointerClickHandler {
public:
    void OnPointerClick(const engine::PointerEvent&) override {}

    // To every other object under the pointer, from the top.
    template <class Handler>
    void PassEvent(const engine::PointerEvent& event, void (Handler::*notice)(const engine::PointerEvent&)) {
        if (!passes) return;
        for (const Ref<engine::SceneObject>& object : engine::RaycastGraphics(event.position)) {
            if (object && object != event.target) object->Tell(notice, event);
        }
    }

    bool passes = true;  // `enabled`
};

// Lets the pointer through the nearly transparent pixels of the image beside it.
class AlphaButton : public engine::Behaviour {
    void Awake() override;
};

void DescribePointerFilters(TypeRegistry& types);

}  // namespace brannock::ui
