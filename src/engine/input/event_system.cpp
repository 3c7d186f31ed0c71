/*
 * Follows each pointer with a tracker of its own and turns its moves, presses and releases into
 * notices. Process first updates the selected object, then hands each pointer to the tracker kept
 * under its id. A tracker finds the topmost graphic and runs Hover, Press, Drag and Release in
 * that order, so an object hears of entering before it hears of a press. One PointerEvent lasts
 * from press to release and carries what later steps need, while the selection is shared by all
 * pointers.
 */
#include "engine/input/event_system.h"

#include "base/reflection/type_registry.h"
#include "engine/input/input.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {
namespace {

// A handler may have destroyed the object since it was noted.
template <class Handler, class... Args>
void TellIfAlive(Ref<SceneObject> object, void (Handler::*notice)(const Args&...), const Args&... args) {
    if (object) object->Tell(notice, args...);
}

// Follows one pointer from frame to frame.
class PointerTracker {
public:
    void Follow(const Pointer& pointer) {
        const bool hasMoved = pointer.delta != Vector2(0);
        // A resting pointer costs no raycast. An object that appears beneath it therefore hears of
        // entering only when the pointer next moves or changes its button.
        if (!hasMoved && !pointer.wentDown && !pointer.wentUp) return;
        const std::vector<Ref<SceneObject>> hits = RaycastGraphics(pointer.position);
        m_event.pointerId = pointer.id;
        m_event.position = pointer.position;
        m_event.delta = pointer.delta;
        m_event.target = hits.empty() ? nullptr : hits.front();

        Hover(m_event.target);
        // A press and a release in the same frame both run, so a very quick click still counts.
        if (pointer.wentDown) Press();
        if (hasMoved && m_event.dragged) Drag();
        if (pointer.wentUp) Release();
    }

private:
    // Compares the chain from the target up to the root with the former one. Going from a button
    // to a label in the same panel, the button hears an exit and the label an enter, but the panel
    // hears nothing. A null target makes the whole former chain exit.
    void Hover(const Ref<SceneObject>& target) {
        std::vector<Ref<SceneObject>> hovered;
        for (const Transform* at = target ? &target->GetTransform() : nullptr; at; at = at->Parent().Get()) {
            hovered.push_back(at->GetSceneObject());
        }
        // The new chain is stored before any handler runs, and the loops work on local copies.
        const std::vector<Ref<SceneObject>> former = std::exchange(m_hovered, hovered);
        for (const Ref<SceneObject>& object : former) {
            if (!Contains(hovered, object)) TellIfAlive(object, &PointerExitHandler::OnPointerExit, m_event);
        }
        for (const Ref<SceneObject>& object : hovered) {
            if (!Contains(former, object)) TellIfAlive(object, &PointerEnterHandler::OnPointerEnter, m_event);
        }
    }

    void Press() {
        const Ref<SceneObject>& target = m_event.target;
        const Ref<Canvas> canvas = target ? Canvas::Around(*target) : nullptr;
        m_event.camera = canvas ? canvas->EventCamera() : nullptr;
        m_event.pressPosition = m_event.position;
        // Where nothing at the target or above it can be selected, this passes null and so clears
        // the selection.
        EventSystem::SetSelected(EventSystem::FindHandler<SelectHandler>(target));

        m_clicked = EventSystem::FindHandler<PointerClickHandler>(target);
        m_event.pressed = EventSystem::TellNearest(target, &PointerDownHandler::OnPointerDown, m_event);
        // Without a handler for the press, the object to be clicked takes its place, and so still
        // hears the pointer go up.
        if (m_event.pressed.IsNull()) m_event.pressed = m_clicked;
        m_event.dragged = EventSystem::FindHandler<DragHandler>(target);
        TellIfAlive(m_event.dragged, &PotentialDragHandler::OnPotentialDrag, m_event);
    }

    void Drag() {
        // The distance is measured from the press, not from the last frame. After a press at (100,
        // 100), (106, 106) is about 8.5 away and too near, while (108, 106) is exactly 10 and
        // begins the drag. Once begun, it goes on even if the pointer comes back.
        if (!m_event.isDragging) {
            const float travel = glm::distance(m_event.position, m_event.pressPosition);
            if (m_event.usesDragThreshold && travel < EventSystem::kDragThreshold) return;
            m_event.isDragging = true;
            TellIfAlive(m_event.dragged, &BeginDragHandler::OnBeginDrag, m_event);
            // A list that starts to scroll takes the pointer away from the button on it.
            if (m_event.pressed != m_event.dragged) {
                // Without this, Release could still send a click. An object that takes both press
                // and drag skips this block and can be clicked after dragging.
                m_clicked = nullptr;
                // Cleared before the notice goes out, so that Release does not send a second one.
                TellIfAlive(std::exchange(m_event.pressed, nullptr), &PointerUpHandler::OnPointerUp, m_event);
            }
        }
        TellIfAlive(m_event.dragged, &DragHandler::OnDrag, m_event);
    }

    void Release() {
        TellIfAlive(m_event.pressed, &PointerUpHandler::OnPointerUp, m_event);
        // The search is repeated from the object now under the pointer: a press on a button's
        // label and a release on its icon both lead up to the button, and it is clicked. Two nulls
        // also match, but then nobody is told.
        if (m_clicked == EventSystem::FindHandler<PointerClickHandler>(m_event.target)) {
            TellIfAlive(m_clicked, &PointerClickHandler::OnPointerClick, m_event);
        }
        if (m_event.isDragging) TellIfAlive(m_event.dragged, &EndDragHandler::OnEndDrag, m_event);
        // Everything under the pointer hears an exit, even if a mouse stays there; its next move
        // enters again. The reset must come last, as the notices above still read the event, and
        // it also restores the drag threshold for the next press.
        Hover(nullptr);
        *this = {};
    }

    PointerEvent m_event;
    Ref<SceneObject> m_clicked;
    std::vector<Ref<SceneObject>> m_hovered;
};

std::unordered_map<int, PointerTracker> g_trackers;
Ref<SceneObject> g_selected;

}  // namespace

const Ref<SceneObject>& EventSystem::Selected() { return g_selected; }

void EventSystem::SetSelected(const Ref<SceneObject>& object) {
    if (object == g_selected) return;
    // The new selection is in place before the old object hears of it, so OnDeselect may itself
    // select. If B replaces A and A's handler selects C, the check below keeps B from hearing
    // OnSelect.
    TellIfAlive(std::exchange(g_selected, object), &DeselectHandler::OnDeselect);
    if (object == g_selected) TellIfAlive(object, &SelectHandler::OnSelect);
}

void EventSystem::Process() {
    // Comes before the pointers, so an object selected by this frame's press gets its first update
    // in the next frame.
    TellIfAlive(g_selected, &UpdateSelectedHandler::OnUpdateSelected);
    for (const Pointer& pointer : Input::Pointers()) g_trackers[pointer.id].Follow(pointer);
}

void DescribeEventSystem(TypeRegistry& types) {
    using enum EventTrigger::Notice;
    types.Class<PointerEvent>("PointerEvent")
        .Property("PointerId", &PointerEvent::pointerId)
        .Property("Position", &PointerEvent::position)
        .Property("Delta", &PointerEvent::delta)
        .Property("PressPosition", &PointerEvent::pressPosition)
        .Property("Target", &PointerEvent::target)
        .Property("IsDragging", &PointerEvent::isDragging);
    // A new notice needs its name here as well. The selection notices are absent because
    // EventTrigger raises no event for them.
    types.Enum<EventTrigger::Notice>("EventTriggerNotice", {{"PointerEnter", PointerEnter},
                                                            {"PointerExit", PointerExit},
                                                            {"PointerDown", PointerDown},
                                                            {"PointerUp", PointerUp},
                                                            {"PointerClick", PointerClick},
                                                            {"BeginDrag", BeginDrag},
                                                            {"Drag", Drag},
                                                            {"EndDrag", EndDrag}});
    types.Class<EventTrigger, Behaviour>("EventTrigger")
        .Method("AddListener",
                [](EventTrigger& self, EventTrigger::Notice notice,
                   const Delegate<void(const PointerEvent&)>& listener) { self.On(notice).Add(listener); },
                {"notice", "listener"});
    types.Facade("EventSystem")
        .StaticProperty("Selected", &EventSystem::Selected, &EventSystem::SetSelected)
        .Static("RaycastAll", &RaycastGraphics, {"screenPoint"});
}

}  // namespace brannock::engine
