/*
 * Carries the last stored time forward by the engine time elapsed since, and divides it into
 * Pacific days. StartTimeZone fixes the zone and seeds the time from the device; SetServerTime
 * then replaces the seed. Conversions to dates read the shared static StartTime, so they depend on
 * StartTimeZone having run. FixedUpdate and OnApplicationPause compare their reading with
 * _lastServerTime and send the scripts an event when the day has changed.
 */
#include "net/clock/system_clock.h"

#include "core/scripting/script_events.h"
#include "core/utils/debug_util.h"
#include "core/utils/time_utils.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"

namespace brannock::net {
namespace {

constexpr int kHour = 3600;
constexpr int kStandardZone = -8, kDaylightZone = -7, kPekingZone = 8;
// A running game notices a new day only this close to midnight.
constexpr int kMidnightWindow = 120;

DateTime FirstSunday(int year, int month) {
    const DateTime first({.year = year, .month = month});
    // 1 March 2024 is a Friday (5), so (7 - 5) % 7 = 2 days lead to 3 March. The remainder keeps a
    // month that begins on a Sunday (0) at its first day instead of moving it a week on.
    return first.AddSeconds((7 - first.DayOfWeek()) % 7 * SystemClock::secondsOfDay);
}

// By the device's own calendar, from the second Sunday of March to the first of November.
bool IsDaylightTime(const DateTime& local) {
    const int year = local.GetFields().year;
    return FirstSunday(year, 3).AddSeconds(7 * SystemClock::secondsOfDay) <= local && local < FirstSunday(year, 11);
}

// Goes through StartTime, so the result counts from Pacific midnight: in standard time second 0
// reads 16:00 and gives 57600.
int TimeOfDay(int time) {
    const DateTime::Fields clock = SystemClock::SecondToDateTime(time).GetFields();
    return clock.hour * kHour + clock.minute * 60 + clock.second;
}

}  // namespace

void SystemClock::Start() {
    FrameworkComponent::Start();
    StartTimeZone();
}

void SystemClock::StartTimeZone() {
    const bool isDaylight = IsDaylightTime(DateTime::Now());
    core::DebugUtil::Log(isDaylight ? "Use PDT TIME" : "Use PST TIME");
    TIME_ZONE_OFFSET = isDaylight ? kDaylightZone : kStandardZone;
    offsetTime = TIME_ZONE_OFFSET * kHour;
    // In daylight time the epoch reads 17:00 instead of 16:00. offsetTime carries the same shift
    // for GetLocalNextDay, so the two must change together or the day boundaries disagree.
    StartTime = isDaylight ? UTCWest_8_StartTime.AddSeconds(kHour) : UTCWest_8_StartTime;
    SetServerTime(static_cast<int>(core::Utils::TotalSeconds()), false);
}

int SystemClock::Now() const { return static_cast<int>(DeviceClock::UnixSeconds()); }

int SystemClock::ServerTime() const {
    return WrappingAdd(_serverTime, TruncateToInt(engine::Time::Realtime() - _acquire_ServerTime_time));
}

void SystemClock::SetServerTime(int serverTime, bool fromServer) {
    _serverTime = serverTime;
    _acquire_ServerTime_time = engine::Time::Realtime();
    _isValidServerTime = fromServer;
    // The device's seed stops here, so it cannot become the install time, where 0 means not yet
    // set.
    if (!fromServer) return;
    auto& installTime = data::Saved<data::StorageAccountInfo>().InstallTime;
    if (installTime() == 0) installTime.Set(serverTime);
}

DateTime SystemClock::PekingTime() const { return DateTime::UtcNow().AddSeconds(kPekingZone * kHour); }

int SystemClock::ServerToday() const {
    const int now = ServerTime();
    return WrappingSubtract(now, TimeOfDay(now));
}

int SystemClock::ServerNextDay() const { return WrappingAdd(ServerToday(), secondsOfDay); }

int SystemClock::WeekEndTime() const {
    const int today = ServerToday(), weekday = SecondToDateTime(today).DayOfWeek();
    // Sunday is 0 and has one day left. Monday gives 8 - 1 = 7, the following Monday and not the
    // one just begun.
    return WrappingAdd(today, secondsOfDay * (weekday == 0 ? 1 : 8 - weekday));
}

int SystemClock::GetLocalNextDay(int time) const {
    // With an offset of -28800, the time 100000 shifts to 71200, which leaves 15200 seconds and
    // gives 115200. A time exactly at midnight gives the midnight after it.
    return WrappingAdd(time, secondsOfDay - WrappingAdd(time, offsetTime) % secondsOfDay);
}

bool SystemClock::IsSameDay(const DateTime& day1, const DateTime& day2) const {
    const DateTime::Fields a = day1.GetFields(), b = day2.GetFields();
    return a.year == b.year && a.month == b.month && a.day == b.day;
}

std::string SystemClock::TimeFormate(const DateTime& dateTime) const {
    const DateTime::Fields date = dateTime.GetFields();
    return fmt::format("{}-{}-{}", date.year, date.month, date.day);
}

void SystemClock::FixedUpdate() {
    const int now = ServerTime();
    if (now == _lastServerTime) return;
    const int timeOfDay = TimeOfDay(now);
    // The smaller distance covers both sides of midnight: 23:59:50 gives 10 and 00:01:30 gives 90.
    // _lastServerTime must still hold the previous reading here, so it is updated afterwards.
    if (std::min(timeOfDay, secondsOfDay - timeOfDay) <= kMidnightWindow) RaiseCrossDayIfDue(now);
    _lastServerTime = now;
}

void SystemClock::OnApplicationPause(bool isPaused) {
    if (isPaused) return;
    const int now = ServerTime();
    // A pause can end at any hour, so the midnight window is not applied. Storing the time
    // afterwards keeps FixedUpdate from raising the same change again.
    RaiseCrossDayIfDue(now);
    _lastServerTime = now;
}

bool SystemClock::CheckCrossDay(int serverTime, int lastServerTime) const {
    // The first test ignores a clock that was corrected backwards over midnight.
    return lastServerTime < serverTime && !IsSameDay(serverTime, lastServerTime);
}

void SystemClock::RaiseCrossDayIfDue(int now) const {
    if (_serverTime < 1 || !CheckCrossDay(now, _lastServerTime)) return;
    Log::Info("Cross one day");
    core::FireScriptEvent(core::HotFixBridgeEvents::CROSS_ONE_DAY, std::nullopt);
}

void DescribeSystemClock(TypeRegistry& types) {
    using Self = SystemClock;
    types.Class<Self, framework::FrameworkComponent>("SystemClock")
        .StaticProperty("TIME_ZONE_OFFSET", &Self::TIME_ZONE_OFFSET)
        .StaticProperty("StartTime", &Self::StartTime)
        .Static("SecondToDateTime", &Self::SecondToDateTime, {"second"})
        .Property("secondsOfDay", [](Self&) { return Self::secondsOfDay; })
        .Property("Now", &Self::Now)
        .Property("ServerTime", &Self::ServerTime)
        .Property("ServerOrLocalTicks", &Self::ServerOrLocalTicks)
        .Property("ServerDateTime", &Self::ServerDateTime)
        .Property("LocalDateTime", &Self::LocalDateTime)
        .Property("ServerToday", &Self::ServerToday)
        .Property("ServerNextDay", &Self::ServerNextDay)
        .Property("WeekEndTime", &Self::WeekEndTime)
        .Property("NextDay", &Self::NextDay)
        .Property("ServerOrLocalTimeTicksNextDay", &Self::ServerOrLocalTimeTicksNextDay)
        .Method("PekingTime", &Self::PekingTime)
        .Method("GetLocalNextDay", &Self::GetLocalNextDay, {"time"})
        .Method("IsSameDay", Overload<int, int>(&Self::IsSameDay), {"day1", "day2"})
        .Method("IsSameDay", Overload<const DateTime&, const DateTime&>(&Self::IsSameDay), {"day1", "day2"})
        .Method("TimeFormate", Overload<int>(&Self::TimeFormate), {"time"})
        .Method("TimeFormate", Overload<const DateTime&>(&Self::TimeFormate), {"dateTime"})
        .Method("SetServerTime", &Self::SetServerTime, {"serverTime", "fromServer"})
        .Method("StartTimeZone", &Self::StartTimeZone);
}

}  // namespace brannock::net
