// The engine log. It goes to standard error and may be written from any thread.
#pragma once

#include <string>

#include <fmt/format.h>

#include "base/delegate.h"

namespace brannock::inline base {

// Scripts pass these numbers.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

namespace Log {

// Takes the message, the stack trace (of an exception only) and the type, on the thread that logged.
using Hook = Delegate<void(const std::string&, const std::string&, LogType)>;

void Write(LogType type, const std::string& message, const std::string& trace = {});
void Exception(const std::exception& error);

// A text alone is written as it stands; with arguments it is a format.
inline void Info(const std::string& message) { Write(LogType::Log, message); }
inline void Warning(const std::string& message) { Write(LogType::Warning, message); }
inline void Error(const std::string& message) { Write(LogType::Error, message); }

template <class First, class... Rest>
void Info(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Info(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Warning(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Warning(fmt::format(format, first, rest...));
}
template <class First, class... Rest>
void Error(fmt::format_string<const First&, const Rest&...> format, const First& first, const Rest&... rest) {
    Error(fmt::format(format, first, rest...));
}

// The error that ends the run. It stays the last line: from now on only errors and exceptions are written.
void End(const std::string& message);

// What a hook logs does not reach the hooks again.
void AddHook(Hook hook);
void RemoveHook(const Hook& hook);

bool IsEnabled();
void SetEnabled(bool enabled);

}  // namespace Log

// Runs a callback whose failure must not stop its caller: an error is logged, and the result is false.
bool Guarded(auto&& action) {
    try {
        action();
        return true;
    } catch (const std::exception& error) {
        Log::Exception(error);
        return false;
    }
}

// Raises an event so that a failing listener does not keep the others from hearing it.
template <class... Args>
void RaiseGuarded(const Event<void(Args...)>& event, const std::type_identity_t<Args>&... args) {
    event.ForEach([&](const auto& listener) { Guarded([&] { listener(args...); }); });
}

}  // namespace brannock::inline base
