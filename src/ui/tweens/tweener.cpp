/*
 * Runs a component's tween forward or backward, using a write function that takes the progress
 * from 0 to 1. A play stores that function and its direction, starts an engine tween, and sets its
 * delay, loops and ease from the settings; a replay and a stop then rely on what was stored.
 * Clicks and other triggers start a forward play if they match the configured kind.
 */
#include "ui/tweens/tweener.h"

#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::ui {
namespace {

constexpr float kDoubleClickSeconds = 0.3f;

// One description serves the number, vector and colour tweeners, which differ here only in the
// type of their two ends.
template <class T>
void DescribePropertyTweener(TypeRegistry& types, std::string_view name) {
    types.NativeClass<PropertyTweener<T>, UITweenerBase>(name)
        .Field("From", &PropertyTweener<T>::From)
        .Field("To", &PropertyTweener<T>::To);
}

}  // namespace

// Ease number 0 selects the component's own curve, and other numbers are cast to a built-in ease.
// The function returned carries what it needs and does not refer back to the component.
Delegate<float(float)> UITweenerBase::Shape() const {
    if (m_buildinEase == 0) return [curve = animationCurve](float t) { return curve.Evaluate(t); };
    return [ease = static_cast<engine::Ease>(m_buildinEase)](float t) { return Evaluate(ease, t); };
}

void UITweenerBase::PlayInternal(bool isForward, const Delegate<void(float)>& write, const Action& start) {
    m_isPlayForward = isForward;
    m_write = write;
    const Ref<UITweenerBase> self = this;
    m_uiTweener = engine::Tween::Start(Duration, write, start)
                      .SetTarget(self)
                      .OnStart([self] { self->OnTweenStart(); })
                      .OnUpdate([self] { self->OnTweenUpdate(); })
                      .OnComplete([self, isForward] {
                          if (!self) return;
                          // A backward play ends where the forward one began: that is its rewind.
                          isForward ? self->OnTweenCompleted() : self->OnTweenPlayBackwardCompleted();
                      });
    m_uiTweener->SetDelay(Delay);
    // The count is needed again below, to tell where a back-and-forth run ends.
    const int loops = SetLoopsByStyle(*m_uiTweener);
    const Delegate<float(float)> shape = Shape();
    if (isForward) {
        m_uiTweener->SetEase(shape);
        return;
    }
    // Backward, the whole run is played from its end. An even number of back-and-forth passes ends where it began,
    // so its reverse begins with a forward pass.
    const bool isFirstPassReversed = m_tweenStyle != TweenStyle::PingPong || loops % 2 != 0;
    // Written at once, so that the starting value is in place without waiting for the tween's
    // first step.
    write(isFirstPassReversed ? 1.f : 0.f);
    if (isFirstPassReversed) {
        // Mirrors the time and not the result, so the same shape is run through from its end: at
        // 0.25 it gives the forward value for 0.75.
        m_uiTweener->SetEase([shape](float t) { return shape(1 - t); });
    } else {
        m_uiTweener->SetEase(shape);
    }
}

void UITweenerBase::ReplayInternal(bool isForward) {
    // Nothing happens before a first play, when there is no write function yet. The copy keeps the
    // argument apart from the member, which PlayInternal assigns to while it still uses the
    // argument.
    if (m_write) PlayInternal(isForward, Delegate<void(float)>(m_write));
}

int UITweenerBase::SetLoopsByStyle(engine::Tween& tween) const {
    switch (m_tweenStyle) {
        case TweenStyle::Once: return 1;
        case TweenStyle::Loop: {
            // For this style a count of 1 means endless, while 3 means three passes.
            const int loops = LoopTimes == 1 ? engine::Tween::kEndless : LoopTimes;
            tween.SetLoops(loops);
            return loops;
        }
        // Here the count is used as it is, so 1 is a single pass out, without the way back.
        case TweenStyle::PingPong: tween.SetLoops(LoopTimes, engine::LoopType::Yoyo); return LoopTimes;
    }
    // Reached only by a value that is none of the three styles, which then counts as one pass.
    return 1;
}

void UITweenerBase::Stop() {
    // The member is cleared before the kill, so that a play started from a completion callback is
    // not wiped out afterwards.
    const Ref<engine::Tween> tween = std::exchange(m_uiTweener, nullptr);
    if (!tween || !tween->IsActive()) return;
    // A backward play is left at progress 1 and ends without its completion, while a forward one
    // is killed with completion. The write function is there whenever a tween is, since the two
    // are set and cleared together apart from the clearing above.
    if (!m_isPlayForward) m_write(1);
    tween->Kill(m_isPlayForward);
}

void UITweenerBase::OnPointerClick(const engine::PointerEvent&) {
    const float now = engine::Time::UnscaledNow();
    // The window runs from the previous click, not from the first. Clicks at 1.0, 1.2 and 1.4
    // seconds count 1, 2 and 3: the first triggers a click, the second a double click and the
    // third nothing. Unscaled time keeps the window the same when the game is slowed or paused.
    m_clickCount = now - std::exchange(m_lastClickTime, now) < kDoubleClickSeconds ? m_clickCount + 1 : 1;
    if (m_clickCount <= 2) Trigger(m_clickCount == 1 ? TweenTriggerType::OnClick : TweenTriggerType::OnDoubleClick);
}

void UITweenerBase::Trigger(TweenTriggerType trigger) {
    // Only an exact match plays, so a tweener answers to the one kind it is set to.
    if (trigger == m_triggerType) PlayForward();
}

void UITweenerBase::DropReferences() {
    OnTweenStartCallback = OnTweenUpdateCallback = OnTweenCompletedCallback = {};
    // The tween's callbacks hold a reference to this component, which in turn holds the tween;
    // letting go here opens that ring.
    m_uiTweener = nullptr;
    m_write = nullptr;
}

void DescribeTweener(TypeRegistry& types) {
    using enum TweenStyle;
    using enum TweenTriggerType;
    types.NativeEnum<TweenStyle>("TweenStyle", {{"Once", Once}, {"Loop", Loop}, {"PingPong", PingPong}});
    types.NativeEnum<TweenTriggerType>("TweenTriggerType", {{"Manual", Manual},
                                                            {"OnShow", OnShow},
                                                            {"OnHide", OnHide},
                                                            {"OnShowAndHide", OnShowAndHide},
                                                            {"OnPressTrue", OnPressTrue},
                                                            {"OnPressFalse", OnPressFalse},
                                                            {"OnClick", OnClick},
                                                            {"OnHoverTrue", OnHoverTrue},
                                                            {"OnHoverFalse", OnHoverFalse},
                                                            {"OnDoubleClick", OnDoubleClick},
                                                            {"OnSelect", OnSelect},
                                                            {"OnSelectTrue", OnSelectTrue},
                                                            {"OnSelectFalse", OnSelectFalse}});
    types.NativeClass<UITweenerBase, engine::Behaviour>("UITweenerBase")
        .Field("animationCurve", &UITweenerBase::animationCurve)
        .Field("m_buildinEase", &UITweenerBase::m_buildinEase)
        .Field("m_tweenStyle", &UITweenerBase::m_tweenStyle)
        .Field("m_triggerType", &UITweenerBase::m_triggerType)
        .Field("Delay", &UITweenerBase::Delay)
        .Field("Duration", &UITweenerBase::Duration)
        .Field("LoopTimes", &UITweenerBase::LoopTimes)
        .Method("PlayForward", &UITweenerBase::PlayForward)
        .Method("PlayBackward", &UITweenerBase::PlayBackward)
        .Method("Stop", &UITweenerBase::Stop);
    DescribePropertyTweener<float>(types, "NumberTweener");
    DescribePropertyTweener<Vector3>(types, "VectorTweener");
    DescribePropertyTweener<Color>(types, "ColorTweener");
}

}  // namespace brannock::ui
