#include "ui/components/tween_channel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace brannock::ui {
namespace {

// The calls on one widget's channel: how many were asked for, and the latest of them that has started.
struct Calls {
    unsigned asked = 0;
    unsigned started = 0;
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
    // Until it starts, a tween silences none: one asked for later that is still in its delay leaves this one writing.
    const auto start = [=, prepare = std::move(prepare)] {
        calls->started = std::max(calls->started, mine);
        if (mine == calls->started) prepare.CallIfSet();
    };
    const auto step = [=](float t) {
        if (mine == calls->started) write(t);
    };
    return engine::Tween::Start(duration, step, start).SetTarget(Ref<Object>(&widget));
}

}  // namespace brannock::ui
