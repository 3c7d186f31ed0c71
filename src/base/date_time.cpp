/*
 * Keeps an adjustable wall clock and turns its milliseconds into calendar readings and text. The
 * clock is the system's time plus a shared offset, until Step freezes it and the offset alone
 * becomes the time. A DateTime is a bare count of milliseconds from 1970; Utc checks its range,
 * and the other ways of making one from a value pass through it. Format cuts a pattern into runs
 * of one letter and has FormatToken write each.
 */
#include "base/date_time.h"

#include <atomic>
#include <chrono>
#include <ctime>

#include <fmt/format.h>

#include "base/error.h"
#include "base/number.h"

namespace brannock::inline base {
namespace {

using namespace std::chrono;

// The first and last millisecond of the years 1 to 9999, both allowed.
constexpr int64_t kFirstMillisecond = -62'135'596'800'000;
constexpr int64_t kLastMillisecond = 253'402'300'799'999;

// Added to the system's time while the clock runs; the whole time once it is stepped by hand.
std::atomic<int64_t> g_offsetMicroseconds = 0;
std::atomic<bool> g_stepped = false;

int64_t RunningMicroseconds() {
    return g_stepped ? 0 : duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Rounds down, not toward zero, so that -1 ms falls on 1969-12-31 and the time within a day is
// never negative.
sys_days DayOf(int64_t unixMilliseconds) { return floor<days>(sys_time<milliseconds>(milliseconds(unixMilliseconds))); }

// One run of a letter in a date pattern.
std::string FormatToken(const DateTime& time, char letter, size_t count) {
    constexpr std::string_view kMonths[] = {"January", "February", "March",     "April",   "May",      "June",
                                            "July",    "August",   "September", "October", "November", "December"};
    constexpr std::string_view kDays[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    // The run's length is the least width: month 3 gives "3" for "M" and "03" for "MM".
    const auto number = [&](int value) { return fmt::format("{:0{}}", value, count); };
    const auto name = [&](std::string_view whole) { return std::string(count == 3 ? whole.substr(0, 3) : whole); };

    const DateTime::Fields f = time.GetFields();
    switch (letter) {
        case 'y': return number(count <= 2 ? f.year % 100 : f.year);
        case 'M': return count <= 2 ? number(f.month) : name(kMonths[f.month - 1]);
        case 'd': return count <= 2 ? number(f.day) : name(kDays[time.DayOfWeek()]);
        case 'H': return number(f.hour);
        // Maps 0 and 12 to 12, and 13 to (13 + 11) % 12 + 1 = 1.
        case 'h': return number((f.hour + 11) % 12 + 1);
        case 'm': return number(f.minute);
        case 's': return number(f.second);
        // Seven digits are at hand, cut to the run's length: 45 ms is "0450000", so "ff" gives
        // "04".
        case 'f': return fmt::format("{:03}0000", f.millisecond).substr(0, count);
        case 't': return std::string(f.hour < 12 ? "AM" : "PM").substr(0, count);
        // Spaces, dashes, colons and unknown letters come out as they stand.
        default: return std::string(count, letter);
    }
}

}  // namespace

int64_t DeviceClock::UnixMilliseconds() { return (RunningMicroseconds() + g_offsetMicroseconds) / 1000; }

void DeviceClock::SetUnixSeconds(int64_t seconds) {
    // With the system at 1000 s, setting 5000 stores 4000 s, and ten seconds later the clock reads
    // 5010.
    g_offsetMicroseconds = seconds * 1'000'000 - RunningMicroseconds();
}

void DeviceClock::Step(double seconds) {
    // The first call folds the system's time into the offset, so it must read that time before the
    // flag turns it to 0. Later calls add just the step.
    g_offsetMicroseconds += RunningMicroseconds() + std::llround(seconds * 1e6);
    g_stepped = true;
}

DateTime::DateTime(const Fields& f) {
    const year_month_day date{year(f.year), month(f.month), day(f.day)};
    // Checks the date alone. The time of day is simply added, so hour 24 gives midnight of the
    // next day.
    if (!date.ok()) throw Error(ErrorKind::Argument, "There is no such date.");
    const auto time = sys_days(date) + hours(f.hour) + minutes(f.minute) + seconds(f.second);
    *this = Utc((time + milliseconds(f.millisecond)).time_since_epoch().count());
}

DateTime DateTime::Utc(int64_t unixMilliseconds) {
    if (unixMilliseconds < kFirstMillisecond || unixMilliseconds > kLastMillisecond) throw Error(ErrorKind::Overflow);
    DateTime time;
    time.m_milliseconds = unixMilliseconds;
    return time;
}

DateTime DateTime::Local(int64_t unixMilliseconds) {
    const time_t unixSeconds = unixMilliseconds / 1000;
    tm local{};
    localtime_r(&unixSeconds, &local);
    // The zone's offset, summer time included, is added to the count itself. The result reads as
    // local time and is no longer a Unix time.
    return Utc(unixMilliseconds).AddSeconds(static_cast<double>(local.tm_gmtoff));
}

DateTime::Fields DateTime::GetFields() const {
    const sys_days midnight = DayOf(m_milliseconds);
    const year_month_day date(midnight);
    // From 0 to 86,399,999. For example, 45,296,789 splits into 12:34:56 and 789 ms.
    const auto ms = static_cast<int>((milliseconds(m_milliseconds) - midnight.time_since_epoch()).count());
    return {.year = static_cast<int>(date.year()),
            .month = static_cast<int>(static_cast<unsigned>(date.month())),
            .day = static_cast<int>(static_cast<unsigned>(date.day())),
            .hour = ms / 3'600'000,
            .minute = ms / 60'000 % 60,
            .second = ms / 1000 % 60,
            .millisecond = ms % 1000};
}

int DateTime::DayOfWeek() const { return static_cast<int>(weekday(DayOf(m_milliseconds)).c_encoding()); }

DateTime DateTime::AddSeconds(double seconds) const {
    // Rounds to a whole millisecond; a sum outside the years 1 to 9999 is an overflow error from
    // Utc.
    return Utc(TruncateToInt<int64_t>(static_cast<double>(m_milliseconds) + std::round(seconds * 1000)));
}

std::string DateTime::Format(std::string_view pattern) const {
    std::string text;
    for (size_t at = 0; at < pattern.size();) {
        const char letter = pattern[at];
        if (letter == '\'' || letter == '"') {
            // Quoted text is copied without its quotes. A quote that is never closed runs to the
            // end of the pattern.
            const size_t end = std::min(pattern.find(letter, at + 1), pattern.size());
            text += pattern.substr(at + 1, end - at - 1);
            at = end + 1;
        } else {
            const size_t end = std::min(pattern.find_first_not_of(letter, at), pattern.size());
            text += FormatToken(*this, letter, end - at);
            at = end;
        }
    }
    return text;
}

std::string LogTimestamp() { return DateTime::Now().Format("yyyy-MM-dd HH:mm:ss:fff"); }

}  // namespace brannock::inline base
