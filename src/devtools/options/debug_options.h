// The debug options, and the panel that shows them on a debug device. The options themselves are members described to
// the type registry; see option_list.h.
#pragma once

#include <atomic>
#include <memory>

#include "base/delegate.h"
#include "base/text.h"
#include "core/config/game_config.h"

namespace brannock::core {
class TSEventArgs;
}

namespace brannock::devtools {

// An event whose listeners may be added and removed from any thread: a change swaps in a changed copy of the list,
// and starts again when another thread has swapped first.
template <class... Args>
class SwappedEvent {
public:
    using Listener = Delegate<void(Args...)>;

    void Add(const Listener& listener) {
        Swap([&](Event<void(Args...)>& event) { event.Add(listener); });
    }
    void Remove(const Listener& listener) {
        Swap([&](Event<void(Args...)>& event) { event.Remove(listener); });
    }
    explicit operator bool() const {
        const auto event = m_event.load();
        return event && *event;
    }
    void operator()(Args... args) const {
        if (const auto event = m_event.load()) (*event)(args...);
    }

private:
    void Swap(auto&& change) {
        auto seen = m_event.load();
        std::shared_ptr<const Event<void(Args...)>> changed;
        do {
            auto copy = seen ? std::make_shared<Event<void(Args...)>>(*seen) : std::make_shared<Event<void(Args...)>>();
            change(*copy);
            changed = std::move(copy);
        } while (!m_event.compare_exchange_weak(seen, changed));
    }

    std::atomic<std::shared_ptr<const Event<void(Args...)>>> m_event;
};

enum class TriggerTaskType { MainTask, VoraTask, EngueTask, BennyTask, EdwardTask };

class DebugOptions : public Object {
public:
    static constexpr const char* kPanelTitle = "Debug options";

    static DebugOptions& Current();
    // Once the first scene is there: makes the panel of `Current`, without showing it. Once a process.
    static void OnStartup();
    // Shows the panel when the device's debug switch is on, and takes it away when it is off: the panel holds the
    // cheats, so a device that the server no longer counts as a debug device keeps it no longer.
    static void FollowDebugSwitch();

    // These two are stored settings.
    static bool SkipGuide();
    static void SetSkipGuide(bool skips);
    // On when not 0.
    static int OnlyPlayLevel();

    // `PropertyChanged` first, then the panel's own notice.
    void OnPropertyChanged(const std::string& propertyName);
    // Queues a script event on the bus, from the options as its sender. A refused (null) record fires nothing.
    void FireToTS(const Ref<core::TSEventArgs>& eventArgs);
    // Not a row: sets a goods to `count` through the player's ordinary change of goods, so that everything hears of it.
    static void SetGoodsCount(int goodsId, int count);

    // Raised when one option changes what another shows.
    SwappedEvent<const Ref<Object>&, const std::string&> PropertyChanged;
    // The same, in the form that an options panel listens to.
    SwappedEvent<const Ref<Object>&, const std::string&> InterfacePropertyChangedEventHandler;

    // What has been entered in the panel. A text is absent until it is first set.
    core::ServerType servalue = core::ServerType::None;
    OptionalText GoodsIDContent, GoodsCountContent, GMContent, GMKickAccount, UserId, InputTownCutscene;
    TriggerTaskType _nowChangeTaskType = TriggerTaskType::MainTask;
    int taskAdcooling = core::GameConfig::Instance().TaskAdcooling;
    int CalcGiftID = 0;
    bool _isShowAllBubble = false, tickeyNewIsOn = false;
    float intensity = 0, sharpness = 0, duration = 0;
    int CurTestId = 66666;
};

void DescribeDebugOptions(TypeRegistry& types);

}  // namespace brannock::devtools
