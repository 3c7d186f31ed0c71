// Listeners that turn an object's pointer notices into named callbacks, each called with that object.
#pragma once

#include "engine/input/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {

struct UIEventCallbacks {
    using VoidDelegate = Delegate<void(engine::SceneObject&)>;

    VoidDelegate onClick, onDown, onEnter, onExit, onUp, onSelect, onUpdateSelect, onStartDrag;
};

class UIEventTriggerListener : public engine::EventTrigger, public UIEventCallbacks {
public:
    static UIEventTriggerListener& Get(engine::SceneObject& go);
    // That of the element's object: a graphic, or any other of the UI's behaviours.
    static UIEventTriggerListener& Get(engine::Behaviour& uiElement) { return Get(uiElement.GetSceneObject()); }

    void OnPointerClick(const engine::PointerEvent&) override { onClick.CallIfSet(GetSceneObject()); }
    void OnPointerDown(const engine::PointerEvent&) override { onDown.CallIfSet(GetSceneObject()); }
    void OnPointerEnter(const engine::PointerEvent&) override { onEnter.CallIfSet(GetSceneObject()); }
    void OnPointerExit(const engine::PointerEvent&) override { onExit.CallIfSet(GetSceneObject()); }
    void OnPointerUp(const engine::PointerEvent&) override { onUp.CallIfSet(GetSceneObject()); }
    void OnBeginDrag(const engine::PointerEvent&) override { onStartDrag.CallIfSet(GetSceneObject()); }
    void OnSelect() override { onSelect.CallIfSet(GetSceneObject()); }
    void OnUpdateSelected() override { onUpdateSelect.CallIfSet(GetSceneObject()); }

private:
    void DropReferences() override;
};

// The callback types are nested in `EventTriggerListenerEx` through this base.
struct ExtendedEventCallbacks {
    using VoidDelegate = Delegate<void(engine::SceneObject&)>;
    using BoolDelegate = Delegate<void(engine::SceneObject&, bool)>;
    using VectorDelegate = Delegate<void(engine::SceneObject&, Vector3)>;
    using PointerEventDataDelegate = Delegate<void(engine::SceneObject&, const engine::PointerEvent&)>;
    using NoArgsVoidDelegate = Action;
    using OnValueChangedDelegate = Delegate<void(bool)>;
    using OnScrollRectValueChangedDelegate = Delegate<void(Vector2)>;
    using OnSliderValueChangedDelegate = Delegate<void(float)>;

    // A release without a drag; and one that also came before the press grew long.
    VoidDelegate onClick;
    PointerEventDataDelegate onClickDk;
    // The event system's click, even when not interactable: the first, or else the second with the position.
    VoidDelegate onClickShot;
    VectorDelegate onClickEx;
    VoidDelegate onDown, onUp, onEnter, onExit, onSelect, onUpdateSelect, onDrag, onBeginDrag, onEndDrag;
    PointerEventDataDelegate onMouseDown, onMouseUp, onDragDk, onBeginDragDk, onEndDragDk;
    // With true as each begins, and false as it ends.
    BoolDelegate onPress, onLongPress, onHover;
    // Nothing calls these.
    OnValueChangedDelegate onValueChanged;
    OnScrollRectValueChangedDelegate onScrollRectValueChanged;
    OnSliderValueChangedDelegate onSliderValueChanged;
};

// Tells clicks from drags and long presses. All notices but the release and the selection go on to the objects above.
class EventTriggerListenerEx : public engine::EventTrigger, public ExtendedEventCallbacks {
public:
    // In pixels and in seconds.
    static inline float clickDragThreshold = 0.1f, clickPressThreshold = 0.2f;

    // One that it adds keeps the object's selectable, toggle, scroll rect, slider and button as they are then.
    static EventTriggerListenerEx& Get(engine::SceneObject& object);

    bool pressed() const { return m_Pressed; }
    bool isOver() const { return m_IsOver; }
    bool interactable() const { return m_Interactable; }
    // Of the selectable beside it, too.
    void SetInteractable(bool isInteractable);

    // Each replaces every listener of the widget that `Get` found. Only the toggle may be missing.
    void SetToggleOnValueChangedCallback(const OnValueChangedDelegate& callback);
    void SetScrollRectOnValueChangedCallback(const OnScrollRectValueChangedDelegate& callback);
    void SetSliderOnValueChangedCallback(const OnSliderValueChangedDelegate& callback);
    void SetButtonOnClickCallback(const NoArgsVoidDelegate& callback);
    void AddEventOnPress(const BoolDelegate& callback) { onPress = callback; }
    // Its own callbacks, and the listeners of those widgets, which it then forgets.
    void UnregisterAllEvents();
    void UnloadFunction() { UnregisterAllEvents(); }

    // Logs the name of everything under the pointer.
    void GetPointPressSceneObject(const engine::PointerEvent& event) const;
    bool IsPointPressSceneObject(const engine::PointerEvent& event, std::string_view name) const;

    void OnPointerDown(const engine::PointerEvent& event) override;
    void OnPointerUp(const engine::PointerEvent& event) override;
    void OnPointerClick(const engine::PointerEvent& event) override;
    void OnPointerEnter(const engine::PointerEvent& event) override;
    void OnPointerExit(const engine::PointerEvent& event) override;
    void OnBeginDrag(const engine::PointerEvent& event) override;
    void OnDrag(const engine::PointerEvent& event) override;
    void OnEndDrag(const engine::PointerEvent& event) override;
    void OnSelect() override { Call(onSelect); }
    void OnUpdateSelected() override { Call(onUpdateSelect); }

private:
    void Update() override;
    void OnDisable() override;
    void OnDestroy() override { UnloadFunction(); }
    void DropReferences() override;

    // Asks each time, since a callback may switch the rest off.
    void Call(const auto& callback, const auto&... args) {
        if (m_Interactable) callback.CallIfSet(GetSceneObject(), args...);
    }
    template <class Handler>
    void PassUp(void (Handler::*notice)(const engine::PointerEvent&), const engine::PointerEvent& event);

    // `isTriggerLongPress` also stands for `isDoPress`: a press fires its long press once, and it ends with the press.
    bool m_Pressed = false, m_IsOver = false, m_Interactable = true, isTriggerLongPress = false;
    float m_PressDragLength = 0, pressTime = 0;
    Ref<engine::Selectable> m_Selectable;
    Ref<engine::Toggle> m_Toggle;
    Ref<engine::ScrollRect> m_ScrollRect;
    Ref<engine::Slider> m_Slider;
    Ref<engine::Button> m_Button;
    // The name test's raycaster: found on the object or its parents when first needed, and again once it is gone.
    mutable Ref<engine::GraphicRaycaster> gr;
};

void DescribePointerListeners(TypeRegistry& types);

}  // namespace brannock::ui
