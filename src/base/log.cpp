/*
 * Filters each message, writes it to standard error as one line and then hands it to the hooks.
 * Write is the single path for every entry point; atomic flags steer it and a mutex guards the
 * hook list.
 */
#include "base/log.h"

#include <cstdio>
#include <mutex>

#include "base/log_filter.h"

namespace brannock::inline base::Log {
namespace {

std::atomic<bool> g_enabled = true, g_errorsOnly = false, g_hasEnded = false;
std::mutex g_hooksMutex;
std::vector<Hook> g_hooks;

const char* Label(LogType type) {
    switch (type) {
        case LogType::Log: return "info";
        case LogType::Warning: return "warning";
        case LogType::Exception: return "exception";
        default: return "error";
    }
}

std::vector<Hook> Hooks() {
    // Returning a copy frees the lock before hooks run, so a hook may add or remove hooks without
    // a deadlock.
    const std::scoped_lock lock(g_hooksMutex);
    return g_hooks;
}

}  // namespace

void Write(LogType type, const std::string& message, const std::string& trace) {
    const bool isError = type == LogType::Error || type == LogType::Exception;
    if (!g_enabled || ((g_errorsOnly || g_hasEnded) && !isError)) return;
    const std::string line = fmt::format("[{}] {}{}\n", Label(type), message, trace);
    std::fwrite(line.data(), 1, line.size(), stderr);

    thread_local bool inHook = false;
    // A hook that logs, or whose failure Guarded logs, comes back here on the same thread and
    // stops, which prevents endless recursion.
    if (std::exchange(inHook, true)) return;
    for (const Hook& hook : Hooks()) Guarded([&] { hook(message, trace, type); });
    inHook = false;
}

void Exception(const std::exception& error) {
    const auto* ours = dynamic_cast<const base::Error*>(&error);
    // A foreign exception carries no trace, so it gets that of the place where it is logged.
    Write(LogType::Exception, error.what(), (ours ? ours->Trace() : StackTrace::Capture()).ToString());
}

void End(const std::string& message) {
    // Set first, so that calls starting during the last write are already filtered.
    g_hasEnded = true;
    Write(LogType::Error, message);
}

void AddHook(Hook hook) {
    const std::scoped_lock lock(g_hooksMutex);
    g_hooks.push_back(std::move(hook));
}

void RemoveHook(const Hook& hook) {
    const std::scoped_lock lock(g_hooksMutex);
    std::erase(g_hooks, hook);
}

bool IsEnabled() { return g_enabled; }

void SetEnabled(bool enabled) { g_enabled = enabled; }

void SetErrorsOnly(bool errorsOnly) { g_errorsOnly = errorsOnly; }

}  // namespace brannock::inline base::Log
