/*
 * Passes gestures from the scene's gesture recogniser on to listeners registered by kind. Start
 * subscribes one handler for each supported kind, and OnDestroy takes the same handlers off again.
 * A gesture travels from the recogniser through Dispatch, which adds the kind, to Deliver, which
 * calls the listeners in the list that ListOf picks. Add and Remove edit those same lists, even
 * while a round is running.
 */
#include "core/input/input_component.h"

#include "base/reflection/type_registry.h"

namespace brannock::core {

using engine::GestureKind;

// Built afresh on each call. Start and OnDestroy both use it, and removal works because a delegate
// made from the same object and method compares equal to the one subscribed. A further kind needs
// an entry here, a case in ListOf and a list of its own.
OrderedMap<GestureKind, InputComponent::Listener> InputComponent::Handlers() {
    return {
        {TouchUp, {this, &InputComponent::Dispatch<TouchUp>}},
        {TouchDown, {this, &InputComponent::Dispatch<TouchDown>}},
        {DragStart, {this, &InputComponent::Dispatch<DragStart>}},
        {TouchStart, {this, &InputComponent::Dispatch<TouchStart>}},
        {DragEnd, {this, &InputComponent::Dispatch<DragEnd>}},
        {UIElementTouchUp, {this, &InputComponent::Dispatch<UIElementTouchUp>}},
        {Drag, {this, &InputComponent::Dispatch<Drag>}},
        {PinchEnd, {this, &InputComponent::Dispatch<PinchEnd>}},
    };
}

void InputComponent::Start() {
    // Until this lookup has run the reference is empty, so SetEnable and ResetInputComponentCamera
    // need Start to come first.
    m_touchGestureComponent = GetSceneObject().GetComponentInChildren<engine::TouchGestures>();
    for (const auto& [kind, handler] : Handlers()) m_touchGestureComponent->On(kind).Add(handler);
    // Comes last, so that the component reports itself ready with its handlers already attached.
    SetReady(true);
}

void InputComponent::OnDestroy() {
    for (const auto& [kind, handler] : Handlers()) {
        // The recogniser may be gone before this component. The test stands inside the loop so
        // that the lists are cleared in either case.
        if (m_touchGestureComponent) m_touchGestureComponent->On(kind).Remove(handler);
        ListOf(kind).clear();
    }
}

// Gives the list itself, not a copy, so callers edit it in place. Each kind in Handlers has a case
// here, so a dispatched gesture does not reach the throw.
std::vector<InputComponent::Listener>& InputComponent::ListOf(GestureKind kind) {
    switch (kind) {
        case TouchUp: return m_onSimpleTapListenerList;
        case TouchDown: return m_onTouchDownListenerList;
        case DragStart: return m_onStartDragListenerList;
        case TouchStart: return m_onTouchStartListenerList;
        case DragEnd: return m_onDragEndtListenerList;
        case Drag: return m_onDragListenerList;
        case UIElementTouchUp: return m_onTouchUIListenerList;
        case PinchEnd: return m_onPinchListenerList;
        default: throw Error(ErrorKind::NotSupported, "No listeners hear this gesture.");
    }
}

void InputComponent::Add(GestureKind kind, const Listener& listener) {
    std::vector<Listener>& list = ListOf(kind);
    // Empty listeners and duplicates are dropped here, which lets Deliver call an entry without
    // testing it and lets Remove stop at the first match.
    if (listener && !Contains(list, listener)) list.push_back(listener);
}

void InputComponent::Remove(GestureKind kind, const Listener& listener) { RemoveFirst(ListOf(kind), listener); }

// Newest first. A listener may remove any of them, itself or an older one: none then hears twice, and none that is
// gone hears at all, which a walk by position would not ensure.
void InputComponent::Deliver(GestureKind kind, const engine::Gesture& gesture) {
    // A copy, because a listener may add or remove while the round runs. One added during the
    // round first hears the next gesture.
    const std::vector<Listener> round = ListOf(kind);
    for (auto listener = round.rbegin(); listener != round.rend(); ++listener) {
        // Looks in the live list again before each call. With A, B and C added in that order, C
        // hears first; if C removes A, B still hears and A is passed over.
        if (Contains(ListOf(kind), *listener)) (*listener)(gesture);
    }
}

void DescribeInputComponent(TypeRegistry& types) {
    types.Class<InputComponent, framework::FrameworkComponent>("InputComponent")
        .Property("TouchGestureComponent", &InputComponent::TouchGestureComponent)
        .Method("AddOnSimpleTapCallback", &InputComponent::AddOnSimpleTapCallback, {"listener"})
        .Method("RemoveOnSimpleTapCallback", &InputComponent::RemoveOnSimpleTapCallback, {"listener"})
        .Method("AddOnTouchDownCallback", &InputComponent::AddOnTouchDownCallback, {"listener"})
        .Method("RemoveOnTouchDownCallback", &InputComponent::RemoveOnTouchDownCallback, {"listener"})
        .Method("AddOnDragStartCallback", &InputComponent::AddOnDragStartCallback, {"listener"})
        .Method("RemoveOnDragStartCallback", &InputComponent::RemoveOnDragStartCallback, {"listener"})
        .Method("AddOnTouchStartCallback", &InputComponent::AddOnTouchStartCallback, {"listener"})
        .Method("RemoveOnTouchStartCallback", &InputComponent::RemoveOnTouchStartCallback, {"listener"})
        .Method("AddOnDragEndCallback", &InputComponent::AddOnDragEndCallback, {"listener"})
        .Method("RemoveOnDragEndCallback", &InputComponent::RemoveOnDragEndCallback, {"listener"})
        .Method("AddOnDragCallback", &InputComponent::AddOnDragCallback, {"listener"})
        .Method("RemoveOnDragCallback", &InputComponent::RemoveOnDragCallback, {"listener"})
        .Method("AddTouchUICallback", &InputComponent::AddTouchUICallback, {"listener"})
        .Method("RemoveTouchUICallback", &InputComponent::RemoveTouchUICallback, {"listener"})
        .Method("AddOnPinchCallBack", &InputComponent::AddOnPinchCallBack, {"listener"})
        .Method("RemoveOnPinchCallBack", &InputComponent::RemoveOnPinchCallBack, {"listener"})
        .Method("OnPinchCallBack", &InputComponent::OnPinchCallBack, {"gesture"})
        .Method("SetEnable", &InputComponent::SetEnable, {"isEnable"})
        .Method("ResetInputComponentCamera", &InputComponent::ResetInputComponentCamera, {"camera"});
}

}  // namespace brannock::core
