// The kinds that answer the player, and relay their widget's events to the scripts' listeners. Each kind's widget
// stands for its field of the widget: `m_buttonComponent`, `m_toggle`, `m_inputField`, `m_uiSliderComponent` and
// `m_scrollRect`.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/input_field.h"
#include "engine/ui/scroll_rect.h"
#include "ui/components/tween_channel.h"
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
    // As a click would: every listener of the button runs, the relay among them.
    void ButtonOnClickInvoke() { Widget().InvokeClick(); }
    void AddOnClickCallback(const GameUIComponentEventCallback& onClickCallback,
                            const GameUIComponentEventCallback& onClickPlaySoundCallback);
    void RemoveOnClickCallback(const GameUIComponentEventCallback& onClickCallback);
    void RemoveAllEventListeners() override;

private:
    void SetFeedbackAndHook(const GameUIComponentEventCallback& onClickPlaySoundCallback);
    void OnClick();

    Event<void(int)> m_onClickCallbackListeners;
    GameUIComponentEventCallback m_onClickPlaySoundCallback;
};

class GameToggle : public WidgetKind<engine::Toggle, GameSelectable> {
public:
    // Neither the listeners nor the press feedback hear it.
    void SetIsOnWithoutNotify(bool value) { Widget().SetIsOnWithoutNotify(value); }
    bool IsOn() const { return Widget().IsOn(); }
    void AddToggleValueChangedCallback(
        const GameUIComponentToggleValueChangedEventCallback& onToggleValueChangedCallback,
        const GameUIComponentEventCallback& onClickPlaySoundCallback);
    void RemoveToggleValueChangedCallback(
        const GameUIComponentToggleValueChangedEventCallback& onToggleValueChangedCallback);
    void RemoveAllEventListeners() override;

private:
    void SetFeedbackAndHook(const GameUIComponentEventCallback& onClickPlaySoundCallback);
    void OnValueChanged(bool isOn);

    Event<void(int, bool)> m_onToggleValueChangedHandler;
    GameUIComponentEventCallback m_onClickPlaySoundCallback;
};

class GameInput : public WidgetKind<engine::InputField, GameSelectable> {
public:
    using Callback = GameUIComponentTextChangedEventCallback;

    const std::string& Text() const { return Widget().GetText(); }
    // Through the field, so the text-changed listeners hear it.
    void SetText(const std::string& text) { Widget().SetText(text); }
    engine::InputField& InputComponent() const { return Widget(); }
    const Ref<engine::Text>& TextComponent() const { return Widget().TextComponent(); }

    void AddInputFieldTextChangedCallback(const Callback& onTextChangedCallback) {
        m_onInputTextChangedHandler.Add(onTextChangedCallback);
        Rehook();
    }
    void RemoveInputFieldTextChangedCallback(const Callback& onTextChangedCallback) {
        m_onInputTextChangedHandler.Remove(onTextChangedCallback);
        Rehook();
    }
    void AddInputFieldEndEditCallback(const Callback& onEndEditCallback) {
        m_onInputEndEditHandler.Add(onEndEditCallback);
        Rehook();
    }
    void RemoveInputFieldEndEditCallback(const Callback& onEndEditCallback) {
        m_onInputEndEditHandler.Remove(onEndEditCallback);
        Rehook();
    }
    void RemoveAllEventListeners() override;

private:
    void Rehook();
    void OnChanged(const std::string& text) { Report(m_onInputTextChangedHandler, text); }
    void OnEndEdit(const std::string& text) { Report(m_onInputEndEditHandler, text); }

    Event<void(int, const std::string&)> m_onInputTextChangedHandler, m_onInputEndEditHandler;
};

// Each value goes through the slider's setters, which keep it in the range.
class GameSlider : public WidgetKind<engine::Slider, GameSelectable> {
public:
    float Value() const { return Widget().GetValue(); }
    void SetValue(float value) { Widget().SetValue(value); }
    float MinValue() const { return Widget().MinValue(); }
    void SetMinValue(float value) { Widget().SetMinValue(value); }
    float MaxValue() const { return Widget().MaxValue(); }
    void SetMaxValue(float value) { Widget().SetMaxValue(value); }

    // Widens the range to take both ends, and unlike the other tweens takes the delay before the ease.
    void TweenSliderValue(float fromValue, float toValue, float duration,
                          const GameUIComponentSliderValueChangedCallback& onSliderTweenCompletedCallback,
                          const GameUIComponentSliderValueChangedCallback& onSliderTweeingCallback, float delay,
                          engine::Ease ease = engine::Ease::Unset);

private:
    NewestTween m_values;
};

class GameScrollRect : public WidgetKind<engine::ScrollRect> {
public:
    using Callback = GameUIComponentScrollRectOnValueChangeCallback;

    // Writing moves the content, which the scroll rect then reports.
    float VerticalNormalizedPosition() const { return Widget().VerticalNormalizedPosition(); }
    void SetVerticalNormalizedPosition(float value) { Widget().SetVerticalNormalizedPosition(value); }
    float HorizontalNormalizedPosition() const { return Widget().HorizontalNormalizedPosition(); }
    void SetHorizontalNormalizedPosition(float value) { Widget().SetHorizontalNormalizedPosition(value); }
    bool Vertical() const { return Widget().vertical; }
    void SetVertical(bool value) { Widget().vertical = value; }
    bool Horizontal() const { return Widget().horizontal; }
    void SetHorizontal(bool value) { Widget().horizontal = value; }
    Ref<engine::RectTransform>& content() const { return Widget().content; }

    void AddScrollRectValueChangedCallback(const Callback& onValueChangeCallback) {
        m_onScrollRectValueChangedHandler.Add(onValueChangeCallback);
        Rehook();
    }
    void RemoveScrollRectChangedCallback(const Callback& onValueChangeCallback) {
        m_onScrollRectValueChangedHandler.Remove(onValueChangeCallback);
        Rehook();
    }
    void RemoveAllEventListeners() override;

    // Each step is reported as a scroll. The ease and the delay are those of the other tweens.
    void TweenVertivalScrollRect(float start, float end, float durtion,
                                 const GameUIComponentTweenerEventCallback& onStart,
                                 const GameUIComponentTweenerEventCallback& onComplete,
                                 engine::Ease ease = engine::Ease::Unset, float delayTime = 0);
    void TweenHorizontalScrollRect(float start, float end, float durtion,
                                   const GameUIComponentTweenerEventCallback& onStart,
                                   const GameUIComponentTweenerEventCallback& onComplete,
                                   engine::Ease ease = engine::Ease::Unset, float delayTime = 0);

private:
    template <int kAxis>
    void TweenScroll(float start, float end, float durtion, const GameUIComponentTweenerEventCallback& onStart,
                     const GameUIComponentTweenerEventCallback& onComplete, engine::Ease ease, float delayTime);
    void Rehook() {
        Hook(Widget().onValueChanged, {this, &GameScrollRect::OnScrolled}, m_onScrollRectValueChangedHandler.Count());
    }
    void OnScrolled(Vector2 position) { Report(m_onScrollRectValueChangedHandler, position.x, position.y); }

    Event<void(int, float, float)> m_onScrollRectValueChangedHandler;
    // One for each axis: tweens of the other axis do not cross them.
    NewestTween m_positions[2] = {NewestTween(0), NewestTween(1)};
};

}  // namespace brannock::ui
