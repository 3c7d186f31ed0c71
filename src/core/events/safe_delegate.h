// Events that never hold a handler twice, and that can be raised whether or not anyone listens.
#pragma once

#include "base/delegate.h"

namespace brannock::core {

template <class Signature>
class SafeFunc;

template <class R, class... Args>
class SafeFunc<R(Args...)> {
public:
    using Handler = Delegate<R(Args...)>;

    // A handler that is there already moves to the end.
    void operator+=(const Handler& handler) {
        *this -= handler;
        if (handler) m_handlers.push_back(handler);
    }
    void operator-=(const Handler& handler) { std::erase(m_handlers, handler); }

    // Gives the last handler's result, or the result type's zero. An error ends the call.
    R SafeInvoke(Args... args) const {
        const std::vector<Handler> snapshot = m_handlers;
        if (snapshot.empty()) return R();
        for (size_t i = 0; i + 1 < snapshot.size(); ++i) snapshot[i](args...);
        return snapshot.back()(args...);
    }
    bool IsNull() const { return m_handlers.empty(); }
    void Dispose() { m_handlers.clear(); }

private:
    std::vector<Handler> m_handlers;
};

template <class... Args>
using SafeAction = SafeFunc<void(Args...)>;

}  // namespace brannock::core
