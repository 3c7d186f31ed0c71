#include "core/services/exception_handling.h"

#include "base/json.h"
#include "base/text.h"
#include "core/utils/debug_util.h"
#include "engine/frame.h"

namespace brannock::core::ExceptionHandling {
namespace {

// `interval`
constexpr float kUpdateErrorInterval = 30;

// `isUploadUpdateError` is set while the game time has reached this.
float g_nextUpdateErrorTime = 0;

void Report(const std::string& condition, const std::string& stackTrace) {
    std::string text = condition + "-" + stackTrace;
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, '-');
    const std::string json = JsonWriter().Text(text).Take();

    if (!Contains(stackTrace, "Update")) return DebugUtil::Log("catch handler: " + json);
    if (engine::Time::Now() < g_nextUpdateErrorTime) return;
    g_nextUpdateErrorTime = engine::Time::Now() + kUpdateErrorInterval;
    DebugUtil::Log("catch update handler: " + json);
}

// Any thread may log, but only the main one may read the debug switch.
void HandleException(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Exception) engine::Post([=] { Report(condition, stackTrace); });
}

}  // namespace

// A second call changes nothing, which `isExceptionHandlingSetup` ensures elsewhere.
void SetupExceptionHandling() {
    Log::RemoveHook(&HandleException);
    Log::AddHook(&HandleException);
}

}  // namespace brannock::core::ExceptionHandling
