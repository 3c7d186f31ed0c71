/*
 * Carries log lines from native code and scripts to the base log. DebugUtil tags a line by its
 * severity, and its script loggers first ask CanLog, which takes its answer from the game
 * configuration; Qel_Test and the script overload that takes a log type write without asking.
 * DescribeDebugUtil binds the script side.
 */
#include "core/utils/debug_util.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "core/config/game_config.h"
#include "data/storage/storage_component.h"

namespace brannock::core {
namespace {

template <LogType kType>
void LogFromScript(const std::string& text, const Value::Items& arguments) {
    // Asked before any argument is turned into text, so a closed log costs no formatting.
    if (!DebugUtil::CanLog()) return;
    std::vector<FormatArgument> texts;
    for (const Value& argument : arguments) texts.push_back(argument.AsFormatArgument(argument.ToString()));
    // Without arguments the text is not read as a format, so braces in it stay as they are.
    DebugUtil::Write(kType, texts.empty() ? text : FormatComposite(text, texts));
}

// Scripts give the arguments of the format one by one, any number of them, or as one array; a lone null stands for
// that array left out, so the text is written as it stands.
template <LogType kType>
void DescribeLogger(TypeBuilder<void>& debug, const char* name) {
    debug
        .Static(name,
                [](const std::string& text, const Value::Items& arguments) {
                    // A single array [1, 2] is unpacked and acts like the two arguments 1 and 2. A
                    // null among several arguments is not dropped but formatted with the rest.
                    const bool isArray = arguments.size() == 1 && arguments[0].GetKind() == Kind::Array;
                    const bool isNone = arguments.size() == 1 && arguments[0].GetKind() == Kind::Null;
                    LogFromScript<kType>(text, isArray ? arguments[0].AsArray() : isNone ? Value::Items() : arguments);
                },
                {"text", "args"})
        .Rest();
}

// An exception is written as an error, and a type other than these four writes nothing. Unlike
// DebugUtil::Write, this puts no tag in front.
void LogUngated(LogType type, const std::string& text) {
    if (type == LogType::Error || type == LogType::Exception) Log::Error(text);
    if (type == LogType::Warning || type == LogType::Log) Log::Write(type, text);
}

}  // namespace

bool DebugUtil::CanLog() { return GameConfig::Instance().CanLog(); }

void DebugUtil::Write(LogType type, const std::string& text) {
    // Any type besides Log and Warning gets the error tag.
    base::Log::Write(type, (type == LogType::Log ? "[I]> " : type == LogType::Warning ? "[W]> " : "[E]> ") + text);
}

void Qel_Test::Log(const std::string& text) { base::Log::Info("qel:   " + text); }

void Qel_Test::Logerror(const std::string& text) { base::Log::Error("qel:   " + text); }

void Qel_Test::LogLoading(const std::string& text) { base::Log::Info("qelLoadingLog  :   " + text); }

void Qel_Test::LogTime(const std::string& text) { base::Log::Info("qel时间打印:   " + text + "    " + LogTimestamp()); }

void Qel_Test::LogUserInfo(int step) {
    base::Log::Error("主动打印的存档信息:    step_{}  :::  {}", step, data::Saved<data::StorageAccountInfo>().Uid());
}

void DescribeDebugUtil(TypeRegistry& types) {
    auto debug = types.Facade("DebugUtil");
    DescribeLogger<LogType::Log>(debug, "Log");
    DescribeLogger<LogType::Warning>(debug, "LogWarning");
    DescribeLogger<LogType::Error>(debug, "LogError");
    // Shares the name "Log" with the gated logger above; this one takes the log type first.
    debug.Static("Log", &LogUngated, {"logType", "text"});
    // Scripts call these, but they only ever did something in the editor.
    debug.Static("Assert", [](bool, const std::string&) {}, {"condition", "text"}, {""})
        .Static("FixMaterialInEditor", [](const Value&) {}, {"object"})
        .Static("ExportToLocal", [](const std::string&) {}, {"text"})
        .Static("AppendTextToPersistent", [](const std::string&, const std::string&) {}, {"path", "text"});
}

}  // namespace brannock::core
