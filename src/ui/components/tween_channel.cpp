#include "ui/components/tween_channel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace brannock::ui {
namespace {

// The calls on one widget's channel: how many were asked for, and the one that writes it, while it runs.
struct Calls {
    unsigned asked = 0;
    unsigned writer = 0;
    // Forgotten as the writer's closures go, so that the record keeps no tween alive.
    const engine::Tween* writing = nullptr;

    // A later-asked writer that still runs after the step under way.
    bool Silences(unsigned mine) const {
        return writer > mine && writing && writing->IsActive() && !writing->EndsInThisStep();
    }
};

// Held by one tween's closures: when the engine lets go of them, the record forgets that tween.
struct Caller {
    std::shared_ptr<Calls> calls;
    const engine::Tween* tween = nullptr;

    explicit Caller(std::shared_ptr<Calls> calls) : calls(std::move(calls)) {}
    Caller(const Caller&) = delete;
    Caller& operator=(const Caller&) = delete;
    ~Caller() {
        if (calls->writing == tween) calls->writing = nullptr;
    }
};

// The calls of each widget's channel. Its tweens hold both the record and the widget, so an address is not taken by
// another widget while its entry lives; an entry whose tweens have all gone is let go.
class Channels {
public:
    std::shared_ptr<Calls> Of(const Object& widget, int channel) {
        std::weak_ptr<Calls>& entry = m_counts[{&widget, channel}];
        std::shared_ptr<Calls> count = entry.lock();
        if (count) return count;
        count = std::make_shared<Calls>();
        entry = count;
        if (m_counts.size() > 2 * m_kept) LetGoOfEnded();
        return count;
    }

private:
    void LetGoOfEnded() {
        std::erase_if(m_counts, [](const auto& entry) { return entry.second.expired(); });
        m_kept = std::max<std::size_t>(16, m_counts.size());
    }

    std::map<std::pair<const Object*, int>, std::weak_ptr<Calls>> m_counts;
    std::size_t m_kept = 16;
};

}  // namespace

engine::Tween& NewestTween::Start(Object& widget, float duration, Delegate<void(float)> write, Action prepare) const {
    static Channels channels;
    const auto me = std::make_shared<Caller>(channels.Of(widget, m_channel));
    const unsigned mine = ++me->calls->asked;
    // At its start a tween takes the channel from one asked for earlier that still runs, and stays silent for good
    // while one asked for later runs on past this step; one still in its delay, or one that has ended or ends in this
    // step, silences none.
    const auto start = [=, prepare = std::move(prepare)] {
        Calls& calls = *me->calls;
        if (calls.Silences(mine)) return;
        calls.writer = mine;
        calls.writing = me->tween;
        prepare.CallIfSet();
    };
    const auto step = [=](float t) {
        if (mine == me->calls->writer) write(t);
    };
    engine::Tween& tween = engine::Tween::Start(duration, step, start).SetTarget(Ref<Object>(&widget));
    me->tween = &tween;
    return tween;
}

}  // namespace brannock::ui
