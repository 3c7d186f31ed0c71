// What the payment, data and ads SDKs share: the init guard, and the way their callbacks reach the main thread.
#pragma once

#include <mutex>

#include "base/text.h"
#include "engine/scene/component.h"

namespace brannock::platform {

// Work that any thread hands to the main one. Each action is handed the game time in seconds as text.
class ActionList {
public:
    using FailureLog = void (*)(const std::exception&);
    using Queued = Delegate<void(const std::string& time)>;

    void Add(Queued action);
    // For the actions, all of them so far, that have no use for the time.
    void Add(Action action);
    // Runs each action once, in order. One that an action adds runs too; those of other threads wait for the next call.
    void Drain(FailureLog logFailure);

private:
    std::recursive_mutex m_mutex;
    std::vector<Queued> m_actions;
};

// A handler that the main thread sets and Java's threads read.
template <class... Args>
class CallbackSlot {
public:
    using Handler = Delegate<void(Args...)>;

    void operator=(Handler handler) {
        const std::scoped_lock lock(m_mutex);
        std::swap(m_handler, handler);
    }
    explicit operator bool() const { return static_cast<bool>(Get()); }
    void operator()(Args... arguments) const { Get().CallIfSet(arguments...); }

private:
    Handler Get() const {
        const std::scoped_lock lock(m_mutex);
        return m_handler;
    }

    mutable std::mutex m_mutex;
    Handler m_handler;
};

class SdkFrame {
public:
    struct Traits {
        // Of the facade's scene object.
        const char* name;
        void (*logRefusal)(const std::string&);
        ActionList::FailureLog logFailure;
        void (*onQuit)() = nullptr;
        // The data facade's object is kept across loads before the facade is attached; the others' after.
        bool keepsBeforeAttaching = false;
    };

    explicit SdkFrame(const Traits& traits) : m_traits(traits) {}

    // Makes sure of the kept scene object that drains the action list each frame. An object of the name that is
    // already there gets the facade if it has none, since nothing else would drain the answers.
    engine::Behaviour& getInstance();
    // Each must be present, with no blank other than at its ends. The empty text is present: a store without a key
    // passes it.
    bool checkInitParams(std::initializer_list<OptionalText> parameters) const;
    bool checkAvailable() const;
    // There is no editor in this build.
    static bool IsEditor() { return false; }
    // Straight to the engine log.
    static void EnginePrint(const std::string& message);

    // From a Java thread. Without a handler the callback is dropped unparsed; otherwise what `parse` gives goes to
    // the handler that the slot holds at the next drain.
    template <class Arg>
    void Queue(const CallbackSlot<Arg>& slot, auto&& parse) {
        if (slot) actionlist.Add([&slot, record = parse()] { slot(record); });
    }

    bool isInit = false;
    ActionList actionlist;

private:
    class Facade;

    const Traits m_traits;
    // `instance`.
    Ref<engine::Behaviour> m_facade;
};

}  // namespace brannock::platform
