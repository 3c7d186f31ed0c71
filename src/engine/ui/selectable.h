// The widgets that answer the pointer: buttons, toggles and sliders.
#pragma once

#include "engine/input/event_system.h"
#include "engine/ui/graphic.h"

namespace brannock::engine {

// Tints its target graphic, or else the one beside it, while it is pressed or not interactable.
class Selectable : public Behaviour, public PointerDownHandler, public PointerUpHandler, public SelectHandler {
public:
    bool Interactable() const { return m_isInteractable; }
    void SetInteractable(bool isInteractable) {
        m_isInteractable = isInteractable;
        ShowState();
    }
    // It is switched on and interactable, and so are the canvas groups around it.
    bool AcceptsInput() const;

    void OnPointerDown(const PointerEvent&) override {
        m_isPressed = AcceptsInput();
        ShowState();
    }
    void OnPointerUp(const PointerEvent&) override {
        m_isPressed = false;
        ShowState();
    }
    void OnSelect() override {}

protected:
    void OnEnable() override { ShowState(); }
    void OnDisable() override {
        m_isPressed = false;
        ShowState();
    }

private:
    friend void DescribeSelectables(TypeRegistry& types);

    void ShowState();

    Ref<Graphic> m_targetGraphic;
    Color m_pressedColor{0.78f, 0.78f, 0.78f, 1}, m_disabledColor{0.78f, 0.78f, 0.78f, 0.5f};
    bool m_isInteractable = true, m_isPressed = false;
};

class Button : public Selectable, public PointerClickHandler {
public:
    void OnPointerClick(const PointerEvent&) override;
    // What a click raises, whether or not the button takes input: the bound method, then the listeners.
    void InvokeClick();

    Event<void()> onClick;
    // What a file binds to the click, ahead of the listeners: a described method of a component of that object.
    Ref<SceneObject> clickTarget;
    std::string clickMethod;

protected:
    void DropReferences() override { onClick.Clear(); }
};

class Toggle;

// At most one of its toggles is on.
class ToggleGroup : public Behaviour {
public:
    // Whether the one that is on may be switched off.
    bool allowSwitchOff = false;

private:
    friend class Toggle;

    // Those that are active and enabled.
    std::vector<Ref<Toggle>> m_toggles;
};

class Toggle : public Selectable, public PointerClickHandler {
public:
    bool IsOn() const { return m_isOn; }
    void SetIsOn(bool isOn) { Set(isOn, true); }
    void SetIsOnWithoutNotify(bool isOn) { Set(isOn, false); }
    const Ref<ToggleGroup>& Group() const { return m_group; }
    void SetGroup(const Ref<ToggleGroup>& group);

    void OnPointerClick(const PointerEvent&) override;

    Event<void(bool)> onValueChanged;

protected:
    void OnEnable() override;
    void OnDisable() override;
    void DropReferences() override { onValueChanged.Clear(); }

private:
    friend void DescribeSelectables(TypeRegistry& types);

    void Set(bool isOn, bool notifies);
    void JoinGroup();
    void LeaveGroup();
    void SwitchOthersOff(bool notifies);
    void ShowCheckMark();

    bool m_isOn = false;
    Ref<Graphic> m_checkMark;
    Ref<ToggleGroup> m_group;
};

// Stretches its fill and moves its handle within their parents' rectangles.
class Slider : public Selectable, public DragHandler {
public:
    enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

    float GetValue() const { return m_value; }
    // Clamped to the range.
    void SetValue(float value);
    float NormalizedValue() const { return InverseLerp(m_min, m_max, m_value); }
    float MinValue() const { return m_min; }
    void SetMinValue(float min) {
        m_min = min;
        SetValue(m_value);
    }
    float MaxValue() const { return m_max; }
    void SetMaxValue(float max) {
        m_max = max;
        SetValue(m_value);
    }

    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;

    Event<void(float)> onValueChanged;

protected:
    void OnEnable() override;
    void DropReferences() override { onValueChanged.Clear(); }

private:
    friend void DescribeSelectables(TypeRegistry& types);

    int Axis() const { return m_direction == Direction::BottomToTop || m_direction == Direction::TopToBottom; }
    bool IsReversed() const { return m_direction == Direction::RightToLeft || m_direction == Direction::TopToBottom; }
    void ShowValue();

    Ref<RectTransform> m_fill, m_handle;
    Direction m_direction = Direction::LeftToRight;
    float m_min = 0, m_max = 1, m_value = 0;
    bool m_usesWholeNumbers = false;
    // Where the handle was taken hold of, from its pivot.
    Vector2 m_grip{0};
};

void DescribeSelectables(TypeRegistry& types);

}  // namespace brannock::engine
