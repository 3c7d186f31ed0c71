#include "core/services/exception_handling.h"

#include "base/json.h"
#include "base/text.h"
#include "core/utils/common_util.h"
#include "core/utils/debug_util.h"
#include "engine/frame.h"

namespace brannock::core::ExceptionHandling {
namespace {

bool isExceptionHandlingSetup = false;
constexpr float interval = 30;
// Closed for `interval` seconds of game time after each failure of a per-frame update that is logged.
bool isUploadUpdateError = true;

void Report(const std::string& condition, const std::string& stackTrace) {
    std::string text = condition + "-" + stackTrace;
    std::ranges::replace_if(
        text, [](char c) { return c == '\n' || c == '\t' || c == '\r'; }, '-');
    const std::string json = JsonWriter().Text(text).Take();

    if (!Contains(stackTrace, "Update")) return DebugUtil::Log("catch handler: " + json);
    if (!isUploadUpdateError) return;
    DebugUtil::Log("catch update handler: " + json);
    isUploadUpdateError = false;
    CommonUtil::DelayCall(interval, [] { isUploadUpdateError = true; });
}

// Only the main thread's messages are heard, as the engine's log notice gives them. The report waits for the next
// frame, since a line written while the log notifies its hooks reaches none of them.
void HandleException(const std::string& condition, const std::string& stackTrace, LogType type) {
    if (type == LogType::Exception && engine::IsMainThread()) engine::Post([=] { Report(condition, stackTrace); });
}

}  // namespace

void SetupExceptionHandling() {
    if (std::exchange(isExceptionHandlingSetup, true)) return;
    Log::AddHook(&HandleException);
}

}  // namespace brannock::core::ExceptionHandling
