// The device's wall clock, and calendar dates.
#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>

namespace brannock::inline base {

// Readable from any thread.
namespace DeviceClock {

int64_t UnixMilliseconds();
inline int64_t UnixSeconds() { return UnixMilliseconds() / 1000; }

// The clock runs on from the new time.
void SetUnixSeconds(int64_t seconds);
// Moves the clock by hand; from the first call on it no longer runs by itself.
void Step(double seconds);

}  // namespace DeviceClock

// A reading of a calendar and a clock, in no particular zone, for the years 1 to 9999.
class DateTime {
public:
    struct Fields {
        int year = 1970, month = 1, day = 1, hour = 0, minute = 0, second = 0, millisecond = 0;
    };

    DateTime() = default;
    explicit DateTime(const Fields& fields);

    // The reading in UTC, and in the device's zone with the offset in force at that time.
    static DateTime Utc(int64_t unixMilliseconds);
    static DateTime Local(int64_t unixMilliseconds);
    static DateTime UtcNow() { return Utc(DeviceClock::UnixMilliseconds()); }
    static DateTime Now() { return Local(DeviceClock::UnixMilliseconds()); }

    Fields GetFields() const;
    // 0 is Sunday.
    int DayOfWeek() const;
    // From the reading 1970-01-01 00:00:00.
    int64_t Milliseconds() const { return m_milliseconds; }
    DateTime AddSeconds(double seconds) const;

    // Replaces runs of y, M, d, H, h, m, s, f and t, as in "yyyy-MM-dd HH:mm:ss" or "MMM d 'at' h tt".
    std::string Format(std::string_view pattern) const;

    auto operator<=>(const DateTime&) const = default;

private:
    int64_t m_milliseconds = 0;
};

// "yyyy-MM-dd HH:mm:ss:fff" now, as log lines carry it.
std::string LogTimestamp();

}  // namespace brannock::inline base
