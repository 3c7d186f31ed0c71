#include "ui/components/tween_channel.h"

#include <algorithm>
#include <map>
#include <memory>
#include <utility>

namespace brannock::ui {
namespace {

// The count of calls on each widget's channel. Its tweens hold both the count and the widget, so an address is not
// taken by another widget while its entry lives; an entry whose tweens have all gone is let go.
class Channels {
public:
    std::shared_ptr<unsigned> Of(const Object& widget, int channel) {
        std::weak_ptr<unsigned>& entry = m_counts[{&widget, channel}];
        std::shared_ptr<unsigned> count = entry.lock();
        if (count) return count;
        count = std::make_shared<unsigned>(0);
        entry = count;
        if (m_counts.size() > 2 * m_kept) LetGoOfEnded();
        return count;
    }

private:
    void LetGoOfEnded() {
        std::erase_if(m_counts, [](const auto& entry) { return entry.second.expired(); });
        m_kept = std::max<std::size_t>(16, m_counts.size());
    }

    std::map<std::pair<const Object*, int>, std::weak_ptr<unsigned>> m_counts;
    std::size_t m_kept = 16;
};

}  // namespace

engine::Tween& NewestTween::Start(Object& widget, float duration, Delegate<void(float)> write, Action prepare) const {
    static Channels channels;
    const std::shared_ptr<unsigned> latest = channels.Of(widget, m_channel);
    const unsigned mine = ++*latest;
    const auto step = [=](float t) {
        if (mine == *latest) write(t);
    };
    return engine::Tween::Start(duration, step, std::move(prepare)).SetTarget(Ref<Object>(&widget));
}

}  // namespace brannock::ui
