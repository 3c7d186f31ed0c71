/*
 * Reads the clock, parses and formats dates, fills countdown patterns and registers these
 * functions for the scripts. A Unix time becomes a DateTime by adding it to the default one, which
 * stands for the epoch. A local DateTime holds the zone's own reading, so its milliseconds less
 * the Unix time give the zone's offset, and two local readings can be subtracted directly.
 */
#include "core/utils/time_utils.h"

#include <ctime>

#include <fmt/format.h>

#include "base/number.h"
#include "base/reflection/type_registry.h"

namespace brannock::core {
namespace Utils {
namespace {

// Under the default rounding mode halves go to the even second: 1500 and 2500 both give 2.
int64_t RoundToSeconds(int64_t milliseconds) { return std::llrint(static_cast<double>(milliseconds) / 1000); }

// Seconds left until `utc`, negative once it has passed; PastTime is the same number with its sign
// turned.
double Countdown(DateTime utc) {
    return static_cast<double>(utc.Milliseconds() - DeviceClock::UnixMilliseconds()) / 1000;
}

DateTime ParseTime(int64_t unixSeconds) { return DateTime().AddSeconds(static_cast<double>(unixSeconds)); }

std::string GetMonthName(int month) {
    return month < 1 || month > 12 ? "error" : DateTime({.month = month}).Format("MMMM");
}

std::optional<DateTime> ParseAs(const std::string& text, const std::string& format) {
    tm read{};
    const char* rest = strptime(text.c_str(), format.c_str(), &read);
    // The format must use up the whole text but for blanks. This is what sends ConvertTime on to
    // its next format when, say, seconds are left over.
    if (!rest || !Trim(rest).empty()) return std::nullopt;
    try {
        // tm counts years from 1900 and months from 0, so December 2026 arrives as 126 and 11.
        // strptime checks fields singly, and an Error over the whole date means that the text does
        // not fit.
        return DateTime({read.tm_year + 1900, read.tm_mon + 1, read.tm_mday, read.tm_hour, read.tm_min, read.tm_sec});
    } catch (const Error&) {
        return std::nullopt;
    }
}

// Replaces the unit's padded token or else its plain one, and says whether there was either.
bool FillUnit(std::string& pattern, char unit, int64_t value) {
    const std::string plain{'%', unit}, padded = plain + unit;
    if (!Contains(pattern, plain)) return false;
    // "%hh" also contains "%h", so the padded token has to be looked for first. For 5 hours "%hh"
    // gives "05" and "%h" gives "5".
    const bool pads = Contains(pattern, padded);
    pattern = ReplaceAll(pattern, pads ? padded : plain, (pads && value <= 9 ? "0" : "") + ToText(value));
    return true;
}

}  // namespace

int64_t TotalSeconds() { return RoundToSeconds(DeviceClock::UnixMilliseconds()); }

// The span is between readings of the local clock, so a day that changes the zone's offset is counted as it reads.
int64_t GetTomorrowTimestamp() {
    const int64_t now = DeviceClock::UnixMilliseconds();
    const DateTime localNow = DateTime::Local(now);
    // The text is built to fit the format, so the result is used without a test. At 22:00:00 local
    // time the difference is 7199 seconds.
    const DateTime endOfDay = *ParseAs(localNow.Format("yyyy-MM-dd") + " 23:59:59", "%Y-%m-%d %T");
    return RoundToSeconds(now) + RoundToSeconds(endOfDay.Milliseconds() - localNow.Milliseconds());
}

std::string GetTimeStampDateString(double unixMilliseconds, std::string_view format) {
    const int64_t now = DeviceClock::UnixMilliseconds();
    const auto offset = static_cast<double>(DateTime::Local(now).Milliseconds() - now);
    // Formatting applies no zone, so the offset is added beforehand: two hours ahead of UTC, time
    // 0 reads 02:00.
    return DateTime().AddSeconds((unixMilliseconds + offset) / 1000).Format(format);
}

DateTime ConvertTime(const std::string& text, DateTime fallback) {
    // The first format to fit the whole text wins. With slashes the month comes first unless the
    // year does, so "03/04/2026" is the 4th of March.
    for (const char* date : {"%Y-%m-%d", "%m/%d/%Y", "%Y/%m/%d"}) {
        for (const char* time : {" %T", "T%T", " %R", ""}) {
            if (const auto parsed = ParseAs(text, std::string(date) + time)) return *parsed;
        }
    }
    return fallback;
}

std::string GetTimeString(std::string pattern, int seconds) {
    // Set aside, so that it is not taken for "%m". No text holds this byte.
    constexpr std::string_view kMilliseconds = "\xFF";
    pattern = ReplaceAll(pattern, "%ms", kMilliseconds);

    // Widened because the milliseconds below would overflow an int beyond 2,147,483 seconds.
    const int64_t total = seconds;
    // The units go from large to small, as each must know whether the one above it was shown. For
    // 90061 seconds "%d %hh:%mm:%ss" gives "1 01:01:01", while "%hh:%mm" gives "25:01".
    const bool hasDays = FillUnit(pattern, 'd', total / 86400);
    const bool hasHours = FillUnit(pattern, 'h', hasDays ? total / 3600 % 24 : total / 3600);
    const bool hasMinutes = FillUnit(pattern, 'm', hasHours ? total / 60 % 60 : total / 60);
    const bool hasSeconds = FillUnit(pattern, 's', hasMinutes ? total % 60 : total);
    // The input is in whole seconds, so nothing is left for the milliseconds once the seconds are
    // shown.
    return ReplaceAll(pattern, kMilliseconds, ToText(hasSeconds ? 0 : total * 1000));
}

}  // namespace Utils

void DescribeTimeUtils(TypeRegistry& types) {
    using Utils::Countdown, Utils::ParseTime;
    // DescribeUtils calls this and then adds its own entries under the same facade name.
    types.Facade("Utils")
        .Static("TotalSeconds", &Utils::TotalSeconds)
        .Static("TotalMilliseconds", &DeviceClock::UnixMilliseconds)
        .Static("Countdown", &Countdown, {"utc"})
        .Static("Countdown", [](int64_t unixSeconds) { return Countdown(ParseTime(unixSeconds)); }, {"unixSeconds"})
        .Static("ParseTime", &ParseTime, {"unixSeconds"})
        .Static("ParseTimeMilliSecond", &DateTime::Utc, {"unixMilliseconds"})
        .Static("ParseTimeFromNow", [](double seconds) { return DateTime::UtcNow().AddSeconds(seconds); }, {"seconds"})
        .Static("Now", &DateTime::UtcNow)
        .Static("PastTime", [](DateTime utc) { return -Countdown(utc); }, {"utc"})
        .Static("GetTomorrowTimestamp", &Utils::GetTomorrowTimestamp)
        .Static("GetDateString", [] { return DateTime::Now().Format("MM/dd/yyyy HH:mm:ss"); })
        .Static("GetTimeStampDateString", &Utils::GetTimeStampDateString, {"unixMilliseconds", "format"})
        .Static("ConvertTime", &Utils::ConvertTime, {"text", "fallback"})
        .Static("GetTimeString", &Utils::GetTimeString, {"pattern", "seconds"})
        .Static("GetMonthName", &Utils::GetMonthName, {"month"});
}

}  // namespace brannock::core
