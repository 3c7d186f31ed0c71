// Events named by texts, for native code. All listeners of one event take the same arguments.
#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "base/delegate.h"
#include "base/ordered_map.h"
#include "core/utils/singleton.h"

namespace brannock::core {

class EventException : public Error {
public:
    using Error::Error;
    EventException(const std::string& message, std::exception_ptr innerException)
        : Error(message), m_innerException(std::move(innerException)) {}

    // The error that led to this one, or none.
    const std::exception_ptr& InnerException() const { return m_innerException; }

private:
    std::exception_ptr m_innerException;
};

// Where a listener's code is, so that diagnostics can name its method.
struct ListenerMethod {
    // The name of the function, without its parameters; the class's when the program has no name for it.
    std::string Name() const;

    const void* code = nullptr;
    const std::type_info* type = nullptr;
};

// A listener and the method behind it, which the router's diagnostics list.
template <class... Args>
class EventHandler {
public:
    using Callback = Delegate<void(Args...)>;

    template <class Owner, class Method>
    requires std::is_member_function_pointer_v<Method> EventHandler(Owner* owner, Method method)
        : m_method{CodeOf(method), &typeid(Method)}, m_callback(owner, method) {}
    template <class F>
    requires(std::is_invocable_v<F&, Args...> && !std::is_same_v<std::decay_t<F>, EventHandler>)
        EventHandler(F function)
        : m_method{CodeOf(function), &typeid(F)}, m_callback(std::move(function)) {}

    const Callback& GetCallback() const { return m_callback; }
    const ListenerMethod& GetMethod() const { return m_method; }

private:
    // A member pointer of a virtual method holds a table offset, which names nothing; a closure is named by its
    // class, which says where it was written.
    template <class F>
    static const void* CodeOf(const F& function) {
        if constexpr (std::is_member_function_pointer_v<F>) {
            uintptr_t code = 0;
            std::memcpy(&code, &function, sizeof code);
            return code & 1 ? nullptr : reinterpret_cast<const void*>(code);
        } else if constexpr (std::is_pointer_v<F>) {
            return reinterpret_cast<const void*>(function);
        } else {
            return nullptr;
        }
    }

    ListenerMethod m_method;
    Callback m_callback;
};

// A call whose arguments are not those of the event's listeners raises an `EventException` and changes nothing.
class EventController {
public:
    template <class... Args>
    using Handler = std::type_identity_t<EventHandler<Args...>>;

    template <class... Args>
    void AddEventListener(const std::string& eventType, const Handler<Args...>& handler) {
        if (!ContainsEvent(eventType)) m_theRouter.Add(eventType, {Listeners<Args...>(), &typeid(void(Args...))});
        Entry& entry = m_theRouter.At(eventType);
        entry.Expect(typeid(void(Args...)), eventType,
                     "Try to add not correct event {0}. Current type is {1}, adding type is {2}.");
        Edit<Args...>(entry).push_back(handler.GetCallback());
        entry.methods.push_back(handler.GetMethod());
    }

    // Takes out the last equal listener, and the event with it when that was the last.
    template <class... Args>
    void RemoveEventListener(const std::string& eventType, const Handler<Args...>& handler) {
        Entry* entry = m_theRouter.Find(eventType);
        if (!entry) return;
        entry->Expect(typeid(void(Args...)), eventType,
                      "Remove listener {0}\" failed, Current type is {1}, adding type is {2}.");
        const auto& listeners = *std::any_cast<const Listeners<Args...>&>(entry->listeners);
        const auto found = std::find(listeners.rbegin(), listeners.rend(), handler.GetCallback());
        if (found == listeners.rend()) return;
        const auto index = listeners.rend() - found - 1;
        Edit<Args...>(*entry).erase(Edit<Args...>(*entry).begin() + index);
        entry->methods.erase(entry->methods.begin() + index);
        if (entry->methods.empty()) m_theRouter.Remove(eventType);
    }

    // Calls the listeners that were there when it began. A listener's failure, of whatever kind, is dropped, and
    // the others still run.
    template <class... Args>
    void TriggerEvent(const std::string& eventType, Args... args) const {
        const Entry* entry = m_theRouter.Find(eventType);
        if (!entry) return;
        entry->Expect(typeid(void(Args...)), eventType, "TriggerEvent {0} error: types of parameters are not match.");
        const Listeners<Args...> snapshot = std::any_cast<const Listeners<Args...>&>(entry->listeners);
        for (const Delegate<void(Args...)>& listener : *snapshot) {
            try {
                listener(args...);
            } catch (...) {
            }
        }
    }

    bool ContainsEvent(const std::string& eventType) const { return m_theRouter.Contains(eventType); }
    void MarkAsPermanent(const std::string& eventType) { m_permanentEvents.push_back(eventType); }
    // Drops every event that is not permanent.
    void Cleanup();
    // For each event, the method of each listener, in calling order.
    OrderedMap<std::string, std::vector<std::string>> GetListenerInfo() const;

    struct Entry {
        void Expect(const std::type_info& offered, const std::string& eventType, std::string_view mismatchText) const;

        // A `Listeners<Args...>`, shared with the deliveries under way; written by copying.
        std::any listeners;
        const std::type_info* shape = nullptr;
        // Beside each listener, in the same order.
        std::vector<ListenerMethod> methods;
    };
    const OrderedMap<std::string, Entry>& TheRouter() const { return m_theRouter; }

private:
    template <class... Args>
    using Listeners = std::shared_ptr<const std::vector<Delegate<void(Args...)>>>;

    template <class... Args>
    static std::vector<Delegate<void(Args...)>>& Edit(Entry& entry) {
        auto& listeners = std::any_cast<Listeners<Args...>&>(entry.listeners);
        if (!listeners || listeners.use_count() > 1) {
            listeners = listeners ? std::make_shared<std::vector<Delegate<void(Args...)>>>(*listeners)
                                  : std::make_shared<std::vector<Delegate<void(Args...)>>>();
        }
        return const_cast<std::vector<Delegate<void(Args...)>>&>(*listeners);
    }

    OrderedMap<std::string, Entry> m_theRouter;
    std::vector<std::string> m_permanentEvents;
};

// The router of the whole process, as static operations over one controller.
class EventDispatcher : public D_MonoSingleton<EventDispatcher> {
public:
    // Only makes sure that the controller exists.
    static void Init() { Controller(); }

    template <class... Args>
    static void AddEventListener(const std::string& eventType, const EventController::Handler<Args...>& handler) {
        Controller().AddEventListener<Args...>(eventType, handler);
    }
    template <class... Args>
    static void RemoveEventListener(const std::string& eventType, const EventController::Handler<Args...>& handler) {
        Controller().RemoveEventListener<Args...>(eventType, handler);
    }
    template <class... Args>
    static void TriggerEvent(const std::string& eventType, Args... args) {
        Controller().TriggerEvent(eventType, std::move(args)...);
    }
    static void MarkAsPermanent(const std::string& eventType) { Controller().MarkAsPermanent(eventType); }
    static void Cleanup() { Controller().Cleanup(); }
    static OrderedMap<std::string, std::vector<std::string>> GetListenerInfo() {
        return Controller().GetListenerInfo();
    }
    static const OrderedMap<std::string, EventController::Entry>& TheRouter() { return Controller().TheRouter(); }

private:
    // `m_eventController`
    static EventController& Controller();
};

}  // namespace brannock::core
