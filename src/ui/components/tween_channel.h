// What the kinds' tweens share: one number of a widget, as a tween moves and reports it.
#pragma once

#include "engine/tween/tween.h"
#include "ui/components/ui_component.h"

namespace brannock::ui {

// The tweens of one kind on one widget, through whichever component of it they were asked for. Two of them would
// both write it each frame, and it would end where the one that ends last leaves it, not where the last call asked
// to take it; so a tween that starts writes unless the one writing was asked for later and runs on past that frame. A
// tween that writes silences for good the earlier-asked ones that are running, and one that does not stays silent for
// good, its start value too, and runs on to its end unseen. One still in its delay silences none; one that starts in
// the frame in which the later-asked writer ends, or after it has ended, writes as asked, and that writer's last step
// is left unwritten.
class NewestTween {
public:
    // Kinds that share a widget, an image's fade and fill say, each take a channel of their own.
    explicit NewestTween(int channel = 0) : m_channel(channel) {}

    // Targets the widget.
    engine::Tween& Start(Object& widget, float duration, Delegate<void(float)> write, Action prepare) const;

private:
    int m_channel;
};

class TweenChannel {
public:
    template <class W>
    TweenChannel(W& widget, auto get, auto set, const NewestTween& newest)
        : m_target(widget),
          m_newest(newest),
          m_read([&widget, get] { return std::invoke(get, widget); }),
          m_write([&widget, set](float value) { std::invoke(set, widget, value); }) {}

    // From whatever it holds once the delay is over.
    engine::Tween& To(float end, float duration) const {
        const auto from = std::make_shared<float>();
        const auto step = [=, write = m_write](float t) { write(t == 1 ? end : LerpUnclamped(*from, end, t)); };
        return m_newest.Start(*m_target, duration, step, [=, read = m_read] { *from = read(); });
    }
    engine::Tween& FromTo(float start, float end, float duration) const {
        m_write(start);
        return To(end, duration);
    }
    // For that tween, which keeps the widget in memory.
    Action Reporting(const GameUIComponent& component,
                     const GameUIComponentSliderValueChangedCallback& callback) const {
        if (!callback) return {};
        return [report = component.WithId(callback), read = m_read] { report(read()); };
    }

private:
    Ref<Object> m_target;
    const NewestTween& m_newest;
    Delegate<float()> m_read;
    Delegate<void(float)> m_write;
};

// The ease, the delay, and the start and completion callbacks, which hear the component's id.
inline engine::Tween& StageTween(engine::Tween& tween, const GameUIComponent& component,
                                 const GameUIComponentTweenerEventCallback& onStart,
                                 const GameUIComponentTweenerEventCallback& onCompleted,
                                 engine::Ease ease = engine::Ease::Unset, float delay = 0) {
    return tween.SetEase(ease)
        .SetDelay(delay)
        .OnStart(component.WithId(onStart))
        .OnComplete(component.WithId(onCompleted));
}

}  // namespace brannock::ui
