// Events named by texts, for native code. All listeners of one event take the same arguments.
#pragma once

#include <any>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"

namespace brannock::core {

class EventException : public Error {
public:
    using Error::Error;
};

// A call whose arguments are not those of the event's listeners raises an `EventException` and changes nothing.
class EventController {
public:
    template <class... Args>
    using Handler = std::type_identity_t<Delegate<void(Args...)>>;

    template <class... Args>
    void AddEventListener(const std::string& eventType, const Handler<Args...>& handler) {
        using Listeners = Event<void(Args...)>;
        if (!ContainsEvent(eventType)) m_theRouter.Add(eventType, {Listeners(), &typeid(void(Args...))});
        Entry& entry = m_theRouter.At(eventType);
        entry.Expect(typeid(void(Args...)), eventType,
                     "Try to add not correct event {0}. Current type is {1}, adding type is {2}.");
        std::any_cast<Listeners&>(entry.listeners).Add(handler);
        ++entry.count;
    }

    template <class... Args>
    void RemoveEventListener(const std::string& eventType, const Handler<Args...>& handler) {
        Entry* entry = m_theRouter.Find(eventType);
        if (!entry) return;
        entry->Expect(typeid(void(Args...)), eventType,
                      "Remove listener {0}\" failed, Current type is {1}, adding type is {2}.");
        if (std::any_cast<Event<void(Args...)>&>(entry->listeners).Remove(handler) && --entry->count == 0)
            m_theRouter.Remove(eventType);
    }

    // A listener's error is dropped, and the others still run.
    template <class... Args>
    void TriggerEvent(const std::string& eventType, Args... args) const {
        const Entry* entry = m_theRouter.Find(eventType);
        if (!entry) return;
        entry->Expect(typeid(void(Args...)), eventType, "TriggerEvent {0} error: types of parameters are not match.");
        std::any_cast<Event<void(Args...)>>(entry->listeners).ForEach([&](const auto& listener) {
            try {
                listener(args...);
            } catch (const std::exception&) {
            }
        });
    }

    bool ContainsEvent(const std::string& eventType) const { return m_theRouter.Contains(eventType); }
    void MarkAsPermanent(const std::string& eventType) { m_permanentEvents.push_back(eventType); }
    // Drops every event that is not permanent.
    void Cleanup();
    // For each event, the signature of each listener.
    OrderedMap<std::string, std::vector<std::string>> GetListenerInfo() const;

private:
    struct Entry {
        void Expect(const std::type_info& offered, const std::string& eventType, std::string_view mismatchText) const;

        std::any listeners;
        const std::type_info* shape = nullptr;
        size_t count = 0;
    };

    OrderedMap<std::string, Entry> m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

// The router of the whole process.
EventController& EventDispatcher();

}  // namespace brannock::core
