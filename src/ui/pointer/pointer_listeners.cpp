/*
 * Attaches listeners to scene objects and turns the event system's notices into their callbacks.
 * In the extended listener, a press is state shared by several notices: the pointer going down
 * starts it, drags add length, the frame update adds time, and the release reads both to choose
 * the callbacks. Most callbacks pass through one check of the interactable flag, while the press
 * state and the passing of notices to the parents go on without it.
 */
#include "ui/pointer/pointer_listeners.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {
namespace {

using engine::PointerEvent;
using engine::SceneObject;

// Clearing first keeps repeated calls from piling up: after two calls only the second callback is
// left.
template <class Signature>
void ReplaceListeners(Event<Signature>& event, const Delegate<Signature>& callback) {
    event.Clear();
    event.Add(callback);
}

}  // namespace

UIEventTriggerListener& UIEventTriggerListener::Get(SceneObject& go) {
    return *go.GetOrAddComponent<UIEventTriggerListener>();
}

void UIEventTriggerListener::DropReferences() {
    EventTrigger::DropReferences();
    // Assigns an empty set to the callback base alone, so a callback added to that struct is
    // dropped here too.
    UIEventCallbacks::operator=({});
}

EventTriggerListenerEx& EventTriggerListenerEx::Get(SceneObject& object) {
    // A listener already present comes back as it is, with no new search for widgets. One that has
    // been through `UnregisterAllEvents` therefore still has none.
    if (const auto present = object.GetComponent<EventTriggerListenerEx>()) return *present;
    EventTriggerListenerEx& listener = *object.AddComponent<EventTriggerListenerEx>();
    listener.m_Selectable = object.GetComponent<engine::Selectable>();
    listener.m_Toggle = object.GetComponent<engine::Toggle>();
    listener.m_ScrollRect = object.GetComponent<engine::ScrollRect>();
    listener.m_Slider = object.GetComponent<engine::Slider>();
    listener.m_Button = object.GetComponent<engine::Button>();
    return listener;
}

// The flag is kept here as well, so it gates `Call` even on an object without a selectable.
void EventTriggerListenerEx::SetInteractable(bool isInteractable) {
    m_Interactable = isInteractable;
    if (m_Selectable) m_Selectable->SetInteractable(isInteractable);
}

void EventTriggerListenerEx::SetToggleOnValueChangedCallback(const Delegate<void(bool)>& callback) {
    if (m_Toggle) ReplaceListeners(m_Toggle->onValueChanged, callback);
}

void EventTriggerListenerEx::SetScrollRectOnValueChangedCallback(const Delegate<void(Vector2)>& callback) {
    ReplaceListeners(m_ScrollRect->onValueChanged, callback);
}

void EventTriggerListenerEx::SetSliderOnValueChangedCallback(const Delegate<void(float)>& callback) {
    ReplaceListeners(m_Slider->onValueChanged, callback);
}

void EventTriggerListenerEx::SetButtonOnClickCallback(const Action& callback) {
    ReplaceListeners(m_Button->onClick, callback);
}

// Listeners are cleared while the references still lead to the widgets. `m_Selectable` stays, so
// `SetInteractable` still reaches it afterwards.
void EventTriggerListenerEx::UnregisterAllEvents() {
    if (m_Button) m_Button->onClick.Clear();
    if (m_Toggle) m_Toggle->onValueChanged.Clear();
    if (m_ScrollRect) m_ScrollRect->onValueChanged.Clear();
    if (m_Slider) m_Slider->onValueChanged.Clear();
    m_Button = nullptr;
    m_Toggle = nullptr;
    m_ScrollRect = nullptr;
    m_Slider = nullptr;
    ExtendedEventCallbacks::operator=({});
}

// Unlike `UnregisterAllEvents`, this leaves the widgets' own listeners alone and only lets go of
// what this object holds.
void EventTriggerListenerEx::DropReferences() {
    EventTrigger::DropReferences();
    ExtendedEventCallbacks::operator=({});
    m_Selectable = nullptr;
    m_Button = nullptr;
    m_Toggle = nullptr;
    m_ScrollRect = nullptr;
    m_Slider = nullptr;
    gr = nullptr;
}

namespace {

// Without a raycaster the list is empty, so the log writes nothing and the name test gives false.
std::vector<Ref<SceneObject>> ObjectsUnder(const engine::GraphicRaycaster* raycaster, const PointerEvent& event) {
    return raycaster ? raycaster->Raycast(event.position) : std::vector<Ref<SceneObject>>();
}

}  // namespace

// With the raycaster nearest to the object now, not the one kept for the name test.
void EventTriggerListenerEx::GetPointPressSceneObject(const PointerEvent& event) const {
    const Ref<engine::GraphicRaycaster> raycaster = GetSceneObject().GetComponentInParent<engine::GraphicRaycaster>();
    for (const Ref<SceneObject>& object : ObjectsUnder(raycaster.Get(), event)) Log::Info(object->Name());
}

bool EventTriggerListenerEx::IsPointPressSceneObject(const PointerEvent& event, std::string_view name) const {
    if (!gr) gr = GetSceneObject().GetComponentInParent<engine::GraphicRaycaster>();
    return std::ranges::any_of(ObjectsUnder(gr.Get(), event),
                               [&](const auto& object) { return object->Name() == name; });
}

template <class Handler>
void EventTriggerListenerEx::PassUp(void (Handler::*notice)(const PointerEvent&), const PointerEvent& event) {
    // The search starts at the parent because this object handles the same notices and would
    // otherwise be told again. At a root object the notice ends.
    if (const Ref<engine::Transform> parent = GetTransform().Parent())
        engine::EventSystem::TellNearest(parent->GetSceneObject(), notice, event);
}

void EventTriggerListenerEx::OnPointerDown(const PointerEvent& event) {
    // State is set before the callbacks, so one that disables this object has the reset in
    // `OnDisable` stand.
    m_Pressed = true;
    m_PressDragLength = 0;
    Call(onDown);
    Call(onMouseDown, event);
    Call(onPress, true);
    PassUp(&PointerDownHandler::OnPointerDown, event);
}

void EventTriggerListenerEx::OnPointerUp(const PointerEvent& event) {
    m_Pressed = false;
    // With the default thresholds, a still press of 0.15 seconds calls both clicks, one of 0.3
    // seconds only `onClick`, and one dragged by a pixel neither.
    if (m_PressDragLength < clickDragThreshold) {
        Call(onClick);
        if (pressTime < clickPressThreshold) Call(onClickDk, event);
    }
    Call(onUp);
    Call(onMouseUp, event);
    Call(onPress, false);
    // Cleared only after the click test has read it. `OnPointerDown` does not reset the time, so
    // the next press relies on this or on `OnDisable` to start from zero.
    pressTime = 0;
    if (std::exchange(isTriggerLongPress, false)) onLongPress.CallIfSet(GetSceneObject(), false);
}

void EventTriggerListenerEx::OnPointerClick(const PointerEvent& event) {
    if (onClickShot) {
        onClickShot(GetSceneObject());
    } else {
        onClickEx.CallIfSet(GetSceneObject(), {event.position, 0});
    }
    PassUp(&PointerClickHandler::OnPointerClick, event);
}

void EventTriggerListenerEx::OnPointerEnter(const PointerEvent& event) {
    m_IsOver = true;
    Call(onEnter);
    Call(onHover, true);
    PassUp(&PointerEnterHandler::OnPointerEnter, event);
}

void EventTriggerListenerEx::OnPointerExit(const PointerEvent& event) {
    m_IsOver = false;
    Call(onExit);
    Call(onHover, false);
    PassUp(&PointerExitHandler::OnPointerExit, event);
}

void EventTriggerListenerEx::OnBeginDrag(const PointerEvent& event) {
    Call(onBeginDrag);
    Call(onBeginDragDk, event);
    PassUp(&BeginDragHandler::OnBeginDrag, event);
}

void EventTriggerListenerEx::OnDrag(const PointerEvent& event) {
    EventTrigger::OnDrag(event);
    // Adds up the path, not the distance from the start: 3 pixels out and 3 back make 6, so
    // returning to the start does not restore the click.
    if (m_Pressed) m_PressDragLength += glm::length(event.delta);
    Call(onDrag);
    Call(onDragDk, event);
    PassUp(&DragHandler::OnDrag, event);
}

void EventTriggerListenerEx::OnEndDrag(const PointerEvent& event) {
    Call(onEndDrag);
    Call(onEndDragDk, event);
    PassUp(&EndDragHandler::OnEndDrag, event);
}

void EventTriggerListenerEx::Update() {
    if (!m_Pressed) return;
    // Game time times the scale again: the same as game time at the speeds of play, 1 and 0 while paused.
    pressTime += engine::Time::Delta() * engine::Time::Scale();
    // The exchange runs only once the time is past the threshold, then lets just the first such
    // frame through. In steps of 0.016 seconds that is the 13th, at 0.208.
    if (pressTime > clickPressThreshold && !std::exchange(isTriggerLongPress, true))
        onLongPress.CallIfSet(GetSceneObject(), true);
}

void EventTriggerListenerEx::OnDisable() {
    // Stops `Update` from counting on after the object is enabled again. The drag length can stay,
    // since `OnPointerDown` resets it.
    m_Pressed = m_IsOver = isTriggerLongPress = false;
    pressTime = 0;
}

void DescribePointerListeners(TypeRegistry& types) {
    types.NativeClass<UIEventTriggerListener, engine::EventTrigger>("UIEventTriggerListener");
    types.NativeClass<EventTriggerListenerEx, engine::EventTrigger>("EventTriggerListenerEx");
}

}  // namespace brannock::ui
