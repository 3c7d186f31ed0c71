// The kinds that answer the player, and relay their widget's events to the scripts' listeners. Each kind's widget
// stands for its field of the widget: `m_buttonComponent`, `m_toggle`, `m_inputField` and `m_uiSliderComponent`.
#pragma once

#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "ui/components/ui_component.h"

namespace brannock::ui {

class GameSelectable : public GameBehaviour {
public:
    bool Interactable() const { return m_selectable->Interactable(); }
    void SetInteractable(bool value);

protected:
    bool OnInitUIComponent() override;
    void SetSelfComponent(const Ref<engine::Behaviour>& selectable) override;

private:
    Ref<engine::Selectable> m_selectable;
};

// In these kinds, removing all listeners also drops those that other code added to the widget. On a button or a
// toggle, removing any one listener drops the press feedback.
class GameButton : public WidgetKind<engine::Button, GameSelectable> {
public:
    void AddOnClickCallback(const GameUIComponentEventCallback& callback, const Action& pressFeedback);
    void RemoveOnClickCallback(const GameUIComponentEventCallback& callback);
    void RemoveAllEventListeners() override;

private:
    void SetFeedbackAndHook(const Action& pressFeedback);
    void OnClick();

    Event<void(int)> m_listeners;
    Action m_pressFeedback;
};

class GameToggle : public WidgetKind<engine::Toggle, GameSelectable> {
public:
    void AddToggleValueChangedCallback(const GameUIComponentToggleValueChangedEventCallback& callback,
                                       const Action& pressFeedback);
    void RemoveToggleValueChangedCallback(const GameUIComponentToggleValueChangedEventCallback& callback);
    void RemoveAllEventListeners() override;

private:
    void SetFeedbackAndHook(const Action& pressFeedback);
    void OnValueChanged(bool isOn);

    Event<void(int, bool)> m_listeners;
    Action m_pressFeedback;
};

class GameInput : public WidgetKind<engine::InputField, GameSelectable> {
public:
    using Callback = GameUIComponentTextChangedEventCallback;

    void AddInputFieldTextChangedCallback(const Callback& callback) {
        m_onChanged.Add(callback);
        Rehook();
    }
    void RemoveInputFieldTextChangedCallback(const Callback& callback) {
        m_onChanged.Remove(callback);
        Rehook();
    }
    void AddInputFieldEndEditCallback(const Callback& callback) {
        m_onEndEdit.Add(callback);
        Rehook();
    }
    void RemoveInputFieldEndEditCallback(const Callback& callback) {
        m_onEndEdit.Remove(callback);
        Rehook();
    }
    void RemoveAllEventListeners() override;

private:
    void Rehook();
    void OnChanged(const std::string& text) { Report(m_onChanged, text); }
    void OnEndEdit(const std::string& text) { Report(m_onEndEdit, text); }

    Event<void(int, const std::string&)> m_onChanged, m_onEndEdit;
};

class GameSlider : public WidgetKind<engine::Slider, GameSelectable> {};

class GameScrollRect : public WidgetKind<engine::ScrollRect> {
public:
    using Callback = GameUIComponentScrollRectOnValueChangeCallback;

    void AddScrollRectValueChangedCallback(const Callback& callback) {
        m_listeners.Add(callback);
        Rehook();
    }
    void RemoveScrollRectChangedCallback(const Callback& callback) {
        m_listeners.Remove(callback);
        Rehook();
    }
    void RemoveAllEventListeners() override;

private:
    void Rehook() { Hook(Widget().onValueChanged, {this, &GameScrollRect::OnScrolled}, m_listeners.Count()); }
    void OnScrolled(Vector2 position) { Report(m_listeners, position.x, position.y); }

    Event<void(int, float, float)> m_listeners;
};

}  // namespace brannock::ui
