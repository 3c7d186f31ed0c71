// Turns the pointers into notices for the objects of the canvases, and keeps track of the selected object.
// A behaviour hears a notice by deriving from its handler.
#pragma once

#include "engine/render/camera.h"

namespace brannock::engine {

struct PointerEvent {
    int pointerId = 0;
    // In screen pixels.
    Vector2 position, delta, pressPosition;
    // The topmost object under the pointer, the one that took the press, and the one that takes the drag.
    Ref<SceneObject> target, pressed, dragged;
    // The event camera of the canvas on which the press came.
    Ref<Camera> camera;
    bool isDragging = false;
    // Whoever takes the press may clear this, to be dragged by the slightest move.
    mutable bool usesDragThreshold = true;
};

// Every object from the one hit up to the root hears of entering and leaving.
struct PointerEnterHandler {
    virtual void OnPointerEnter(const PointerEvent& event) = 0;
};
struct PointerExitHandler {
    virtual void OnPointerExit(const PointerEvent& event) = 0;
};

// These go to the nearest object that handles them, at the one hit or above it.
struct PointerDownHandler {
    virtual void OnPointerDown(const PointerEvent& event) = 0;
};

// Goes to the object that took the press, wherever the pointer is by then.
struct PointerUpHandler {
    virtual void OnPointerUp(const PointerEvent& event) = 0;
};

// The release came over the same object as the press, and nothing else began a drag between them.
struct PointerClickHandler {
    virtual void OnPointerClick(const PointerEvent& event) = 0;
};

// The three drag notices all go to the nearest object that has a `DragHandler`.
struct BeginDragHandler {
    virtual void OnBeginDrag(const PointerEvent& event) = 0;
};
struct DragHandler {
    virtual void OnDrag(const PointerEvent& event) = 0;
};
struct EndDragHandler {
    virtual void OnEndDrag(const PointerEvent& event) = 0;
};

// These go to the selected object; the last once a frame.
struct SelectHandler {
    virtual void OnSelect() = 0;
};
struct DeselectHandler {
    virtual void OnDeselect() = 0;
};
struct UpdateSelectedHandler {
    virtual void OnUpdateSelected() = 0;
};

// Hears of a press that may become its drag, even when something below it takes the press.
struct PotentialDragHandler {
    virtual void OnPotentialDrag(const PointerEvent& event) = 0;
};

namespace EventSystem {

// In pixels.
inline constexpr float kDragThreshold = 10;

// A press selects the nearest object that has a `SelectHandler`, or none.
const Ref<SceneObject>& Selected();
void SetSelected(const Ref<SceneObject>& object);

// The nearest object, at `start` or above it, with a switched-on behaviour that is a `Handler`.
template <class Handler>
Ref<SceneObject> FindHandler(const Ref<SceneObject>& start) {
    for (const Transform* at = start ? &start->GetTransform() : nullptr; at; at = at->Parent().Get()) {
        for (const Ref<Behaviour>& behaviour : at->GetSceneObject().GetComponents<Behaviour>()) {
            if (dynamic_cast<Handler*>(behaviour.Get()) && behaviour->IsActiveAndEnabled()) return at->GetSceneObject();
        }
    }
    return nullptr;
}

// Gives the notice to the nearest object that handles it, and returns that object.
template <class Handler>
Ref<SceneObject> TellNearest(const Ref<SceneObject>& start, void (Handler::*notice)(const PointerEvent&),
                             const PointerEvent& event) {
    const Ref<SceneObject> handler = FindHandler<Handler>(start);
    if (handler) handler->Tell(notice, event);
    return handler;
}

// Once a frame, when the input has been taken in.
void Process();

}  // namespace EventSystem

// Takes every notice, and raises an event for each of the pointer's.
class EventTrigger : public Behaviour,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public BeginDragHandler,
                     public DragHandler,
                     public EndDragHandler,
                     public SelectHandler,
                     public DeselectHandler,
                     public UpdateSelectedHandler {
public:
    enum class Notice { PointerEnter, PointerExit, PointerDown, PointerUp, PointerClick, BeginDrag, Drag, EndDrag };

    Event<void(const PointerEvent&)>& On(Notice notice) { return At(m_events, static_cast<int>(notice)); }

    void OnPointerEnter(const PointerEvent& event) override { On(Notice::PointerEnter)(event); }
    void OnPointerExit(const PointerEvent& event) override { On(Notice::PointerExit)(event); }
    void OnPointerDown(const PointerEvent& event) override { On(Notice::PointerDown)(event); }
    void OnPointerUp(const PointerEvent& event) override { On(Notice::PointerUp)(event); }
    void OnPointerClick(const PointerEvent& event) override { On(Notice::PointerClick)(event); }
    void OnBeginDrag(const PointerEvent& event) override { On(Notice::BeginDrag)(event); }
    void OnDrag(const PointerEvent& event) override { On(Notice::Drag)(event); }
    void OnEndDrag(const PointerEvent& event) override { On(Notice::EndDrag)(event); }
    void OnSelect() override {}
    void OnDeselect() override {}
    void OnUpdateSelected() override {}

protected:
    void DropReferences() override { m_events = {}; }

private:
    std::array<Event<void(const PointerEvent&)>, static_cast<size_t>(Notice::EndDrag) + 1> m_events;
};

void DescribeEventSystem(TypeRegistry& types);

}  // namespace brannock::engine
