// Hands the recognised touch gestures to a list of listeners for each kind.
#pragma once

#include "base/ordered_map.h"
#include "engine/input/gestures.h"
#include "framework/framework_component.h"

namespace brannock::core {

// A list holds a listener once, and the newest hears first. A listener's error ends that gesture's round.
class InputComponent : public framework::FrameworkComponent {
public:
    using Listener = Delegate<void(const engine::Gesture&)>;

    // The tap listeners hear every finger that lifts, and the pinch listeners only a pinch's end.
    void AddOnSimpleTapCallback(const Listener& listener) { Add(TouchUp, listener); }
    // Needs a listener that compares equal to the one added, such as one made again from the same
    // object and method.
    void RemoveOnSimpleTapCallback(const Listener& listener) { Remove(TouchUp, listener); }
    void AddOnTouchDownCallback(const Listener& listener) { Add(TouchDown, listener); }
    void RemoveOnTouchDownCallback(const Listener& listener) { Remove(TouchDown, listener); }
    void AddOnDragStartCallback(const Listener& listener) { Add(DragStart, listener); }
    void RemoveOnDragStartCallback(const Listener& listener) { Remove(DragStart, listener); }
    void AddOnTouchStartCallback(const Listener& listener) { Add(TouchStart, listener); }
    void RemoveOnTouchStartCallback(const Listener& listener) { Remove(TouchStart, listener); }
    void AddOnDragEndCallback(const Listener& listener) { Add(DragEnd, listener); }
    void RemoveOnDragEndCallback(const Listener& listener) { Remove(DragEnd, listener); }
    void AddOnDragCallback(const Listener& listener) { Add(Drag, listener); }
    void RemoveOnDragCallback(const Listener& listener) { Remove(Drag, listener); }
    // Lifts over UI elements have a list of their own, apart from the tap listeners.
    void AddTouchUICallback(const Listener& listener) { Add(UIElementTouchUp, listener); }
    void RemoveTouchUICallback(const Listener& listener) { Remove(UIElementTouchUp, listener); }
    void AddOnPinchCallBack(const Listener& listener) { Add(PinchEnd, listener); }
    void RemoveOnPinchCallBack(const Listener& listener) { Remove(PinchEnd, listener); }
    // Lets a caller start a pinch round with its own gesture; it takes the same path as one from
    // the recogniser.
    void OnPinchCallBack(const engine::Gesture& gesture) { Dispatch<PinchEnd>(gesture); }

    // Empty until Start has found the component.
    const Ref<engine::TouchGestures>& TouchGestureComponent() const { return m_touchGestureComponent; }
    // Switches the recogniser itself, for all kinds at once. The listener lists stay as they are.
    // Needs Start to have run.
    void SetEnable(bool isEnable) { m_touchGestureComponent->SetEnabled(isEnable); }
    // For picking. One that is absent or destroyed means the main camera.
    void ResetInputComponentCamera(const Ref<engine::Camera>& camera) { m_touchGestureComponent->SetCamera(camera); }

private:
    using enum engine::GestureKind;

    void Start() override;
    void OnDestroy() override;
    // Throws NotSupported for a kind without a list.
    std::vector<Listener>& ListOf(engine::GestureKind kind);
    void Add(engine::GestureKind kind, const Listener& listener);
    void Remove(engine::GestureKind kind, const Listener& listener);
    // Pairs each supported kind with the Dispatch instance that serves it.
    OrderedMap<engine::GestureKind, Listener> Handlers();
    // Runs one round over the listeners of the kind, newest first.
    void Deliver(engine::GestureKind kind, const engine::Gesture& gesture);
    // The recogniser's delegate receives the gesture without this class's kind, so the kind is
    // fixed at compile time and each one gets a member function of its own to bind.
    template <engine::GestureKind kKind>
    void Dispatch(const engine::Gesture& gesture) {
        Deliver(kKind, gesture);
    }

    // Set in Start, and tested in OnDestroy because the recogniser may be destroyed earlier.
    Ref<engine::TouchGestures> m_touchGestureComponent;
    // Served by TouchUp, so a finger that lifts after a drag is not filtered out here.
    std::vector<Listener> m_onSimpleTapListenerList;
    std::vector<Listener> m_onTouchDownListenerList;
    std::vector<Listener> m_onStartDragListenerList;
    std::vector<Listener> m_onTouchStartListenerList;
    std::vector<Listener> m_onDragEndtListenerList;
    std::vector<Listener> m_onDragListenerList;
    std::vector<Listener> m_onTouchUIListenerList;
    // Served by PinchEnd; the pinch's earlier stages have no list.
    std::vector<Listener> m_onPinchListenerList;
};

void DescribeInputComponent(TypeRegistry& types);

}  // namespace brannock::core
