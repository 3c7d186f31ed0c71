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
    Ref<engine::Tween> writing;

    bool IsWriting() const { return writing && writing->IsActive(); }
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
    const std::shared_ptr<Calls> calls = channels.Of(widget, m_channel);
    const unsigned mine = ++calls->asked;
    const auto self = std::make_shared<engine::Tween*>();
    // At its start a tween takes the channel from one asked for earlier that still runs, and stays silent for good
    // while one asked for later runs; one still in its delay, or one that has ended, silences none.
    const auto start = [=, prepare = std::move(prepare)] {
        if (calls->IsWriting() && calls->writer > mine) return;
        calls->writer = mine;
        calls->writing = Ref<engine::Tween>(*self);
        prepare.CallIfSet();
    };
    const auto step = [=](float t) {
        if (mine == calls->writer) write(t);
    };
    engine::Tween& tween = engine::Tween::Start(duration, step, start).SetTarget(Ref<Object>(&widget));
    *self = &tween;
    return tween;
}

}  // namespace brannock::ui
