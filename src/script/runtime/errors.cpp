// Errors on their way from scripts to native code and back.
#include <fmt/format.h>
#include <js/Exception.h>
#include <js/SavedFrameAPI.h>

#include "script/runtime/modules.h"
#include "script/runtime/realm.h"

namespace brannock::script {
namespace {

uint64_t g_lastSerial = 0;

// The serial tells whether the value that the realm kept is the one behind this error. The native frames that led to
// the script are left out: the message ends with the script's own.
struct ScriptError : Error {
    explicit ScriptError(const std::string& message) : Error(ErrorKind::General, message, StackTrace()) {}

    uint64_t serial = ++g_lastSerial;
};

// A frame of a script stack, as the V8 format writes it: "name (file:line:column)", or "file:line:column".
struct Frame {
    std::string source, function;
    uint32_t line = 0, column = 0;

    std::string Place() const { return fmt::format("{}:{}:{}", source, line, column); }
    std::string Text() const { return function.empty() ? Place() : fmt::format("{} ({})", function, Place()); }
};

std::vector<Frame> ReadFrames(JSContext* cx, JS::HandleObject stack) {
    std::vector<Frame> frames;
    for (JS::RootedObject frame(cx, stack), parent(cx); frame; frame = parent) {
        JS::RootedString source(cx), function(cx);
        Frame& read = frames.emplace_back();
        JS::GetSavedFrameSource(cx, nullptr, frame, &source);
        JS::GetSavedFrameFunctionDisplayName(cx, nullptr, frame, &function);
        JS::GetSavedFrameLine(cx, nullptr, frame, &read.line);
        JS::GetSavedFrameColumn(cx, nullptr, frame, &read.column);
        if (source) read.source = ReadText(cx, source);
        if (function) read.function = ReadText(cx, function);
        JS::GetSavedFrameParent(cx, nullptr, frame, &parent);
    }
    return frames;
}

bool IsLoaders(const Frame& frame) { return frame.source == kPreludeFile; }

// The author's frames, innermost first. Those of the loader and of the engine's own functions say nothing to the
// author, and neither does the outermost one when all it did was call the loader: the host's `require` of the bundle.
std::vector<Frame> AuthorsFrames(JSContext* cx, JS::HandleObject stack) {
    std::vector<Frame> frames = ReadFrames(cx, stack);
    // The host's own call of the loader is no frame of the author's; an author's callback that requires is.
    if (frames.size() >= 2 && frames.back().source == "chunk" && IsLoaders(frames[frames.size() - 2])) {
        frames.pop_back();
    }
    std::erase_if(frames, [](const Frame& frame) { return IsLoaders(frame) || frame.source == "self-hosted"; });
    return frames;
}

// Where the error is, as "file:line:column"; empty when that is not known.
std::string PlaceOf(const JSErrorReport& report, const std::vector<Frame>& frames) {
    if (!report.filename) return "";
    const std::string_view file = report.filename;
    // The loader's own errors, such as a module that is not there, belong to the author's call.
    if (file == kPreludeFile) return frames.empty() ? "" : frames[0].Place();
    if (!frames.empty() && frames[0].source == file && frames[0].line == report.lineno) return frames[0].Place();
    // The parser counts columns from 0; the errors made at run time, like the frames, from 1.
    const unsigned column = report.column + (report.exnType == JSEXN_SYNTAXERR ? 1 : 0);
    return fmt::format("{}:{}:{}", file, report.lineno, column);
}

}  // namespace

// "file:line:column: " and the message first, then the author's frames, one a line. An error that the loader raises,
// such as a module that is not there, is placed at the author's call.
std::string DescribeThrown(JSContext* cx, JS::HandleValue thrown, JS::HandleObject stack) {
    const JS::RootedObject object(cx, thrown.isObject() ? &thrown.toObject() : nullptr);
    JS::RootedObject origin(cx, object ? JS::ExceptionStackOrNull(object) : nullptr);
    if (!origin) origin = stack;
    const std::vector<Frame> frames = AuthorsFrames(cx, origin);

    std::string text = "A script failed.", place;
    JS::ErrorReportBuilder builder(cx);
    if (builder.init(cx, JS::ExceptionStack(cx, thrown, origin), JS::ErrorReportBuilder::WithSideEffects)) {
        if (builder.toStringResult()) text = builder.toStringResult().c_str();
        place = PlaceOf(*builder.report(), frames);
    }
    if (!place.empty()) text = place + ": " + text;
    for (const Frame& frame : frames) text += "\n    at " + frame.Text();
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
