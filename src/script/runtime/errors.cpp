// Errors on their way from scripts to native code and back.
#include <fmt/format.h>
#include <js/Exception.h>
#include <js/Stack.h>

#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

uint64_t g_lastSerial = 0;

// The serial tells whether the value that the realm kept is the one behind this error.
struct ScriptError : Error {
    explicit ScriptError(const std::string& message) : Error(message) {}

    uint64_t serial = ++g_lastSerial;
};

std::string DescribeStack(JSContext* cx, JS::HandleObject stack) {
    JS::RootedString text(cx);
    if (!stack || !JS::BuildStackString(cx, nullptr, stack, &text, 0, js::StackFormat::V8)) return "";
    return "\n" + ReadText(cx, text);
}

}  // namespace

std::string DescribeThrown(JSContext* cx, JS::HandleValue thrown, JS::HandleObject stack) {
    const JS::RootedObject object(cx, thrown.isObject() ? &thrown.toObject() : nullptr);
    JS::RootedObject origin(cx, object ? JS::ExceptionStackOrNull(object) : nullptr);
    if (!origin) origin = stack;

    std::string text = "A script failed.";
    JS::ErrorReportBuilder builder(cx);
    if (builder.init(cx, JS::ExceptionStack(cx, thrown, origin), JS::ErrorReportBuilder::WithSideEffects)) {
        if (builder.toStringResult()) text = builder.toStringResult().c_str();
        const JSErrorReport& report = *builder.report();
        if (report.filename) text = fmt::format("{}:{}: {}", report.filename, report.lineno, text);
    }
    text += DescribeStack(cx, origin);
    JS_ClearPendingException(cx);
    return text;
}

void ThrowPending(JSContext* cx) {
    JS::ExceptionStack pending(cx);
    if (!JS_IsExceptionPending(cx) || !JS::StealPendingExceptionStack(cx, &pending)) {
        throw Error("The script engine stopped the script.");
    }
    const ScriptError error(DescribeThrown(cx, pending.exception(), pending.stack()));
    Realm::Current(cx).KeepThrown(error.serial, pending.exception());
    throw error;
}

void SetPending(JSContext* cx, const std::exception& error) {
    const auto* fromScript = dynamic_cast<const ScriptError*>(&error);
    JS::RootedValue thrown(cx);
    if (fromScript && Realm::Current(cx).TakeThrown(fromScript->serial, &thrown)) {
        return JS_SetPendingException(cx, thrown);
    }
    const auto* ours = dynamic_cast<const Error*>(&error);
    const std::string trace = (ours ? ours->Trace() : StackTrace::Capture()).ToString();
    // The engine takes only valid UTF-8, and a message may quote anything.
    JS_ReportErrorUTF8(cx, "%s,stack:%s", ToUtf8(ToUtf16(error.what())).c_str(), trace.c_str());
}

}  // namespace brannock::script
