// The two shared loggers. Like `Log`, each takes a text as it stands, or a format and its arguments.
#pragma once

#include "base/log.h"

namespace brannock::core {

// Writes only on a debug device whose log is on, and formats nothing otherwise.
namespace DebugUtil {

bool CanLog();
void Write(LogType type, const std::string& text);

template <LogType kType>
struct Logger {
    void operator()(const std::string& text) const {
        if (CanLog()) Write(kType, text);
    }
    template <class First, class... Rest>
    void operator()(fmt::format_string<const First&, const Rest&...> format, const First& first,
                    const Rest&... rest) const {
        if (CanLog()) Write(kType, fmt::format(format, first, rest...));
    }
};

inline constexpr Logger<LogType::Log> Log;
inline constexpr Logger<LogType::Warning> LogWarning;
inline constexpr Logger<LogType::Error> LogError;

}  // namespace DebugUtil

// The developers' lines, written on every device.
namespace Qel_Test {

void Log(const std::string& text);
void Logerror(const std::string& text);
void LogLoading(const std::string& text);
void LogTime(const std::string& text);
// Names the account whose save is in use. The save itself holds credentials, and stays out of the log.
void LogUserInfo(int step);

}  // namespace Qel_Test

void DescribeDebugUtil(TypeRegistry& types);

}  // namespace brannock::core
