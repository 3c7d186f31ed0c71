/*
 * Passes clicks, toggles, text edits and scrolls from the engine's widgets on to the scripts'
 * listeners, and tweens sliders and scroll positions. Adding or removing a listener changes the
 * component's own list first; Hook then puts one relay on the widget's event, or takes it off, by
 * that list's count. When the widget fires, the relay calls Report, which hands each listener the
 * component's id. The tweens write through a TweenChannel, whose NewestTween settles which of
 * several overlapping tweens moves the widget.
 */
#include "ui/components/interactive_kinds.h"

#include "ui/components/tween_channel.h"

namespace brannock::ui {

// The WidgetKind forms override this and fill m_selectable through SetSelfComponent instead. False
// makes Make return null.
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

void GameButton::AddOnClickCallback(const GameUIComponentEventCallback& onClickCallback,
                                    const GameUIComponentEventCallback& onClickPlaySoundCallback) {
    if (!WidgetIfAny()) return Log::Warning("没有按钮，加不了事件");
    m_onClickCallbackListeners.Add(onClickCallback);
    // A button has one feedback, replaced by each call: after adding A with sound S and B with
    // sound T, a click plays T alone, then reports to A and B.
    SetFeedbackAndHook(onClickPlaySoundCallback);
}

void GameButton::RemoveOnClickCallback(const GameUIComponentEventCallback& onClickCallback) {
    if (!WidgetIfAny()) return Log::Warning("没有按钮，删除不了事件");
    m_onClickCallbackListeners.Remove(onClickCallback);
    SetFeedbackAndHook({});
}

void GameButton::RemoveAllEventListeners() {
    if (!WidgetIfAny()) return Log::Warning("没有按钮，啥也Remove不了");
    m_onClickCallbackListeners.Clear();
    m_onClickPlaySoundCallback = {};
    Widget().onClick.Clear();
}

void GameButton::SetFeedbackAndHook(const GameUIComponentEventCallback& onClickPlaySoundCallback) {
    m_onClickPlaySoundCallback = onClickPlaySoundCallback;
    // The count is read here as a yes or no, so the list must be changed before this call.
    Hook(Widget().onClick, {this, &GameButton::OnClick}, m_onClickCallbackListeners.Count());
}

void GameButton::OnClick() {
    // Runs before the listeners, so one that removes itself cannot mute the click under way.
    WithId(m_onClickPlaySoundCallback).CallIfSet();
    Report(m_onClickCallbackListeners);
}

void GameToggle::AddToggleValueChangedCallback(
    const GameUIComponentToggleValueChangedEventCallback& onToggleValueChangedCallback,
    const GameUIComponentEventCallback& onClickPlaySoundCallback) {
    m_onToggleValueChangedHandler.Add(onToggleValueChangedCallback);
    SetFeedbackAndHook(onClickPlaySoundCallback);
}

void GameToggle::RemoveToggleValueChangedCallback(
    const GameUIComponentToggleValueChangedEventCallback& onToggleValueChangedCallback) {
    m_onToggleValueChangedHandler.Remove(onToggleValueChangedCallback);
    SetFeedbackAndHook({});
}

void GameToggle::RemoveAllEventListeners() {
    m_onToggleValueChangedHandler.Clear();
    m_onClickPlaySoundCallback = {};
    if (WidgetIfAny()) Widget().onValueChanged.Clear();
}

void GameToggle::SetFeedbackAndHook(const GameUIComponentEventCallback& onClickPlaySoundCallback) {
    m_onClickPlaySoundCallback = onClickPlaySoundCallback;
    Hook(Widget().onValueChanged, {this, &GameToggle::OnValueChanged}, m_onToggleValueChangedHandler.Count());
}

void GameToggle::OnValueChanged(bool isOn) {
    // Listeners come first here and the feedback is read after them, so one that removes a
    // callback also drops this change's sound.
    Report(m_onToggleValueChangedHandler, isOn);
    WithId(m_onClickPlaySoundCallback).CallIfSet();
}

void GameInput::RemoveAllEventListeners() {
    m_onInputTextChangedHandler.Clear();
    m_onInputEndEditHandler.Clear();
    if (!WidgetIfAny()) return;
    Widget().onValueChanged.Clear();
    Widget().onEndEdit.Clear();
}

void GameInput::Rehook() {
    // Each event follows its own list: with one text-changed listener and no end-edit one, only
    // onValueChanged gets this relay.
    Hook(Widget().onValueChanged, {this, &GameInput::OnChanged}, m_onInputTextChangedHandler.Count());
    Hook(Widget().onEndEdit, {this, &GameInput::OnEndEdit}, m_onInputEndEditHandler.Count());
}

void GameSlider::TweenSliderValue(float fromValue, float toValue, float duration,
                                  const GameUIComponentSliderValueChangedCallback& onSliderTweenCompletedCallback,
                                  const GameUIComponentSliderValueChangedCallback& onSliderTweeingCallback, float delay,
                                  engine::Ease ease) {
    // The range moves before FromTo, which writes the start at once through a setter that keeps
    // values in range. A tween from -2 to 5 on a slider of 0 to 1 leaves it at -2 to 5 afterwards.
    if (fromValue < MinValue()) SetMinValue(fromValue);
    if (toValue > MaxValue()) SetMaxValue(toValue);
    const TweenChannel value(Widget(), &engine::Slider::GetValue, &engine::Slider::SetValue, m_values);
    // The start is written now but read again after the delay: if the slider is moved from 0 to
    // 0.4 meanwhile, the tween runs from 0.4. Both callbacks report what the slider holds when
    // they are called, even for a tween that another has silenced.
    value.FromTo(fromValue, toValue, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnUpdate(value.Reporting(*this, onSliderTweeingCallback))
        .OnComplete(value.Reporting(*this, onSliderTweenCompletedCallback));
}

void GameScrollRect::RemoveAllEventListeners() {
    m_onScrollRectValueChangedHandler.Clear();
    if (WidgetIfAny()) Widget().onValueChanged.Clear();
}

void GameScrollRect::TweenVertivalScrollRect(float start, float end, float durtion,
                                             const GameUIComponentTweenerEventCallback& onStart,
                                             const GameUIComponentTweenerEventCallback& onComplete, engine::Ease ease,
                                             float delayTime) {
    TweenScroll<1>(start, end, durtion, onStart, onComplete, ease, delayTime);
}

void GameScrollRect::TweenHorizontalScrollRect(float start, float end, float durtion,
                                               const GameUIComponentTweenerEventCallback& onStart,
                                               const GameUIComponentTweenerEventCallback& onComplete, engine::Ease ease,
                                               float delayTime) {
    TweenScroll<0>(start, end, durtion, onStart, onComplete, ease, delayTime);
}

template <int kAxis>
void GameScrollRect::TweenScroll(float start, float end, float durtion,
                                 const GameUIComponentTweenerEventCallback& onStart,
                                 const GameUIComponentTweenerEventCallback& onComplete, engine::Ease ease,
                                 float delayTime) {
    const TweenChannel position(
        Widget(), [](engine::ScrollRect& widget) { return widget.NormalizedPosition()[kAxis]; },
        [](engine::ScrollRect& widget, float value) { widget.SetNormalizedPosition(kAxis, value); },
        m_positions[kAxis]);
    // The start is written before the delay is set, so the content jumps there now and moves only
    // after the delay.
    StageTween(position.FromTo(start, end, durtion), *this, onStart, onComplete, ease, delayTime);
}

}  // namespace brannock::ui
