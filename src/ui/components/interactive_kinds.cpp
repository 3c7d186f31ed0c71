#include "ui/components/interactive_kinds.h"

namespace brannock::ui {

bool GameSelectable::OnInitUIComponent() {
    m_selectable = UIComponentSceneObject()->GetComponent<engine::Selectable>();
    return static_cast<bool>(m_selectable);
}

void GameSelectable::SetSelfComponent(const Ref<engine::Behaviour>& selectable) {
    GameBehaviour::SetSelfComponent(selectable);
    m_selectable = selectable.As<engine::Selectable>();
}

void GameSelectable::SetInteractable(bool value) {
    if (m_selectable) m_selectable->SetInteractable(value);
}

void GameButton::AddOnClickCallback(const GameUIComponentEventCallback& callback, const Action& pressFeedback) {
    if (!WidgetIfAny()) return Log::Warning("没有按钮，加不了事件");
    m_listeners.Add(callback);
    SetFeedbackAndHook(pressFeedback);
}

void GameButton::RemoveOnClickCallback(const GameUIComponentEventCallback& callback) {
    if (!WidgetIfAny()) return Log::Warning("没有按钮，删除不了事件");
    m_listeners.Remove(callback);
    SetFeedbackAndHook({});
}

void GameButton::RemoveAllEventListeners() {
    m_listeners.Clear();
    m_pressFeedback = {};
    if (!WidgetIfAny()) return Log::Warning("没有按钮，啥也Remove不了");
    Widget().onClick.Clear();
}

void GameButton::SetFeedbackAndHook(const Action& pressFeedback) {
    m_pressFeedback = pressFeedback;
    Hook(Widget().onClick, {this, &GameButton::OnClick}, m_listeners.Count());
}

void GameButton::OnClick() {
    m_pressFeedback.CallIfSet();
    Report(m_listeners);
}

void GameToggle::AddToggleValueChangedCallback(const GameUIComponentToggleValueChangedEventCallback& callback,
                                               const Action& pressFeedback) {
    m_listeners.Add(callback);
    SetFeedbackAndHook(pressFeedback);
}

void GameToggle::RemoveToggleValueChangedCallback(const GameUIComponentToggleValueChangedEventCallback& callback) {
    m_listeners.Remove(callback);
    SetFeedbackAndHook({});
}

void GameToggle::RemoveAllEventListeners() {
    m_listeners.Clear();
    m_pressFeedback = {};
    if (WidgetIfAny()) Widget().onValueChanged.Clear();
}

void GameToggle::SetFeedbackAndHook(const Action& pressFeedback) {
    m_pressFeedback = pressFeedback;
    Hook(Widget().onValueChanged, {this, &GameToggle::OnValueChanged}, m_listeners.Count());
}

void GameToggle::OnValueChanged(bool isOn) {
    Report(m_listeners, isOn);
    m_pressFeedback.CallIfSet();
}

void GameInput::RemoveAllEventListeners() {
    m_onChanged.Clear();
    m_onEndEdit.Clear();
    if (!WidgetIfAny()) return;
    Widget().onValueChanged.Clear();
    Widget().onEndEdit.Clear();
}

void GameInput::Rehook() {
    Hook(Widget().onValueChanged, {this, &GameInput::OnChanged}, m_onChanged.Count());
    Hook(Widget().onEndEdit, {this, &GameInput::OnEndEdit}, m_onEndEdit.Count());
}

void GameScrollRect::RemoveAllEventListeners() {
    m_listeners.Clear();
    if (WidgetIfAny()) Widget().onValueChanged.Clear();
}

}  // namespace brannock::ui
