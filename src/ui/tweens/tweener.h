// Components with which a template animates one property of its object. The kinds are in tweener_kinds.h.
#pragma once

#include "engine/animation/curve.h"
#include "engine/input/event_system.h"
#include "engine/tween/tween.h"

namespace brannock::ui {

enum class TweenStyle { Once, Loop, PingPong };

// `OnShow`, `OnHide`, `OnShowAndHide` and `OnSelect` start nothing.
enum class TweenTriggerType {
    Manual,
    OnShow,
    OnHide,
    OnShowAndHide,
    OnPressTrue,
    OnPressFalse,
    OnClick,
    OnHoverTrue,
    OnHoverFalse,
    OnDoubleClick,
    OnSelect,
    OnSelectTrue,
    OnSelectFalse,
};

class UITweenerBase : public engine::Behaviour,
                      public engine::PointerClickHandler,
                      public engine::PointerEnterHandler,
                      public engine::PointerExitHandler,
                      public engine::PointerDownHandler,
                      public engine::PointerUpHandler,
                      public engine::SelectHandler,
                      public engine::DeselectHandler {
public:
    // An earlier play runs on beside it. A backward play runs the whole play, loops included, from its end.
    virtual void Play(bool isForward) = 0;
    void PlayForward() { Play(true); }
    void PlayBackward() { Play(false); }
    void ResetAndPlay(bool isForward) {
        Stop();
        Play(isForward);
    }
    // The last play jumps to the end value, unless it is endless or over. Only a forward one reports completion.
    void Stop();
    void SetTweenCompleted() { Stop(); }

    void SetBuildinEase(int ease) { m_buildinEase = ease; }
    float TweenTotalTime() const { return Duration + Delay; }

    void AddTweenStartCallback(const Action& callback) { OnTweenStartCallback.Add(callback); }
    void SetTweenStartCallback(const Action& callback) {
        OnTweenStartCallback.Clear();
        OnTweenStartCallback.Add(callback);
    }
    void AddTweenUpdateCallback(const Action& callback) { OnTweenUpdateCallback.Add(callback); }
    void SetTweenUpdateCallback(const Action& callback) {
        OnTweenUpdateCallback.Clear();
        OnTweenUpdateCallback.Add(callback);
    }
    void AddTweenCompletedCallback(const Action& callback) { OnTweenCompletedCallback.Add(callback); }
    void RemoveTweenCompletedCallback(const Action& callback) { OnTweenCompletedCallback.Remove(callback); }
    void SetTweenCompletedCallback(const Action& callback) {
        OnTweenCompletedCallback.Clear();
        OnTweenCompletedCallback.Add(callback);
    }

    void OnPointerClick(const engine::PointerEvent&) override;
    void OnPointerEnter(const engine::PointerEvent&) override { Trigger(TweenTriggerType::OnHoverTrue); }
    void OnPointerExit(const engine::PointerEvent&) override { Trigger(TweenTriggerType::OnHoverFalse); }
    void OnPointerDown(const engine::PointerEvent&) override { Trigger(TweenTriggerType::OnPressTrue); }
    void OnPointerUp(const engine::PointerEvent&) override { Trigger(TweenTriggerType::OnPressFalse); }
    void OnSelect() override { Trigger(TweenTriggerType::OnSelectTrue); }
    void OnDeselect() override { Trigger(TweenTriggerType::OnSelectFalse); }

    engine::AnimationCurve animationCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    // An `engine::Ease`; 0 leaves the shape to the curve.
    int m_buildinEase = 0;
    TweenStyle m_tweenStyle = TweenStyle::Once;
    TweenTriggerType m_triggerType = TweenTriggerType::Manual;
    float Delay = 0, Duration = 0;
    // In the style `Loop`, 1 is endless.
    int LoopTimes = 1;

protected:
    // `write` takes the shaped progress; `start` runs when the play starts, before the start callbacks.
    void PlayInternal(bool isForward, const Delegate<void(float)>& write, const Action& start = {});
    // Plays what the last play wrote once more; nothing before a first play.
    void ReplayInternal(bool isForward);

    virtual void OnTweenStart() { OnTweenStartCallback(); }
    virtual void OnTweenUpdate() { OnTweenUpdateCallback(); }
    virtual void OnTweenCompleted() {
        if (m_isPlayForward) OnTweenCompletedCallback();
    }
    virtual void OnTweenPlayBackwardCompleted() {
        if (!m_isPlayForward) OnTweenCompletedCallback();
    }

private:
    void Trigger(TweenTriggerType trigger);
    Delegate<float(float)> Shape() const;
    // Returns the number of passes.
    int SetLoopsByStyle(engine::Tween& tween) const;
    void OnDisable() override { Stop(); }
    void DropReferences() override;

    Event<void()> OnTweenStartCallback, OnTweenUpdateCallback, OnTweenCompletedCallback;
    Ref<engine::Tween> m_uiTweener;
    Delegate<void(float)> m_write;
    bool m_isPlayForward = true;
    int m_clickCount = 0;
    float m_lastClickTime = -INFINITY;
};

// A tweener whose property is a `T`. `From` is its `TweenerStartValue`.
template <class T>
class PropertyTweener : public UITweenerBase {
public:
    void Play(bool isForward) override {
        SetCurrentValueToStart();
        PlayAlong(isForward, [to = To](T from, float t) { return t == 1 ? to : LerpUnclamped(from, to, t); });
    }

    void SetStartToCurrentValue() { From = Current(); }
    void SetEndToCurrentValue() { To = Current(); }
    void SetCurrentValueToStart() { SetCurrent(From); }
    void SetCurrentValueToEnd() { SetCurrent(To); }
    // Goes from the current value to that one. What it was playing is paused, and stays so.
    void PlayTo(T to, float duration) {
        engine::PauseTweens(*this);
        SetStartToCurrentValue();
        To = to;
        Duration = duration;
        PlayForward();
    }
    T TweenerStartValue() const { return From; }

    T From{}, To{};

protected:
    virtual T Current() const = 0;
    virtual void SetCurrent(T value) = 0;

    // `path` takes the start value and the shaped progress. A forward play takes `TweenerStartValue` as its start
    // once its delay is over, so a `From` set during the delay still counts.
    void PlayAlong(bool isForward, const Delegate<T(T, float)>& path) {
        const Ref<PropertyTweener> self = this;
        const auto from = std::make_shared<T>(From);
        Action start;
        if (isForward) start = [self, from] { *from = self->TweenerStartValue(); };
        PlayInternal(
            isForward, [self, path, from](float t) { self->SetCurrent(path(*from, t)); }, start);
    }
};

void DescribeTweener(TypeRegistry& types);

}  // namespace brannock::ui
