// Events that never hold a handler twice, and that can be raised whether or not anyone listens.
#pragma once

#include <span>

#include "base/delegate.h"

namespace brannock::core {

// Calls that do nothing, or give the result type's zero, when nobody listens.
namespace EventsExtension {

template <class... Args, class... Given>
void SafeInvoke(const Event<void(Args...)>& evt, Given&&... param) {
    if (evt) evt(std::forward<Given>(param)...);
}

template <class R, class... Args, class... Given>
R SafeInvoke(const Delegate<R(Args...)>& evt, Given&&... param) {
    if (!evt) return R();
    return evt(std::forward<Given>(param)...);
}

// Handlers called in order; the last one's result is the result. An error ends the call.
template <class R, class... Args, class... Given>
R SafeInvoke(std::span<const Delegate<R(Args...)>> evt, Given&&... param) {
    if (evt.empty()) return R();
    for (const Delegate<R(Args...)>& handler : evt.first(evt.size() - 1)) handler(param...);
    return evt.back()(std::forward<Given>(param)...);
}

}  // namespace EventsExtension

// The wrapper family, `SafeFunc<R(Args...)>` for a function and `SafeAction<Args...>` for a callback.
template <class Signature>
class SafeFunc;

template <class R, class... Args>
class SafeFunc<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    SafeFunc() = default;
    SafeFunc(Handler handler) { *this += std::move(handler); }

    // A handler that is there already moves to the end.
    void operator+=(const Handler& handler) {
        *this -= handler;
        if (handler) act.push_back(handler);
    }
    // The last equal handler.
    void operator-=(const Handler& handler) {
        if (const auto found = std::find(act.rbegin(), act.rend(), handler); found != act.rend())
            act.erase(found.base() - 1);
    }
    // These leave `events` as it was: the result must be stored back.
    friend SafeFunc operator+(SafeFunc events, const Handler& handler) {
        events += handler;
        return events;
    }
    friend SafeFunc operator-(SafeFunc events, const Handler& handler) {
        events -= handler;
        return events;
    }

    // The plain callback: every handler in order, as they are now, or none.
    operator Handler() const {
        if (act.size() < 2) return act.empty() ? Handler() : act.front();
        return [handlers = act](Args... param) {
            return EventsExtension::SafeInvoke(std::span<const Handler>(handlers), std::forward<Args>(param)...);
        };
    }

    R SafeInvoke(Args... param) const {
        const std::vector<Handler> snapshot = act;
        return EventsExtension::SafeInvoke(std::span<const Handler>(snapshot), std::forward<Args>(param)...);
    }
    bool IsNull() const { return act.empty(); }
    void Dispose() { act.clear(); }

private:
    // The multicast callback, in order of subscribing.
    std::vector<Handler> act;
};

template <class... Args>
using SafeAction = SafeFunc<void(Args...)>;

}  // namespace brannock::core
