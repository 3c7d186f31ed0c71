/*
 * Does day arithmetic on Unix seconds, measures elapsed time for the log, and offers both to
 * scripts under one facade. The day functions build on whole-day division, while the timing pair
 * shares the mark `nowTime`: SetLogTimeBegin sets it and SetLogTimeEnd reads it.
 */
#include "core/utils/datetime_helper.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::core {
namespace {

constexpr int kSecondsPerDay = 86400;

}  // namespace

uint64_t DatetimeHelper::GetCurrentTimeUnixSeconds() { return DeviceClock::UnixSeconds(); }

int DatetimeHelper::GetDayBySeconds(int64_t seconds) { return static_cast<int>(seconds / kSecondsPerDay); }

// Compares day numbers, not spans of 24 hours: 86399 and 86400 are a second apart but give 1. The
// order of the two does not matter.
int DatetimeHelper::GetDayInterval(int64_t seconds1, int64_t seconds2) {
    return static_cast<int>(std::abs(seconds1 / kSecondsPerDay - seconds2 / kSecondsPerDay));
}

bool DatetimeHelper::IsSameDay(int64_t seconds1, int64_t seconds2) { return GetDayInterval(seconds1, seconds2) == 0; }

void DatetimeHelper::SetLogTimeBegin() { DatetimeHelper::nowTime = engine::Time::Realtime(); }

// The mark is left in place, so several calls can measure from one begin.
void DatetimeHelper::SetLogTimeEnd(const std::string& text) {
    Log::Warning(text + ToText(engine::Time::Realtime() - DatetimeHelper::nowTime));
}

void DescribeDatetimeHelper(TypeRegistry& types) {
    types.Facade("DatetimeHelper")
        .Constant("UTC_STARTTIME", DateTime())
        .StaticProperty("nowTime", &DatetimeHelper::nowTime)
        .Static("GetCurrentTimeUnixSeconds", &DatetimeHelper::GetCurrentTimeUnixSeconds)
        .Static("GetDayBySeconds", &DatetimeHelper::GetDayBySeconds, {"seconds"})
        .Static("GetDayInterval", &DatetimeHelper::GetDayInterval, {"seconds1", "seconds2"})
        .Static("IsSameDay", &DatetimeHelper::IsSameDay, {"seconds1", "seconds2"})
        .Static("GetNowDateTime", &DateTime::Now)
        .Static("SetLogTimeBegin", &DatetimeHelper::SetLogTimeBegin)
        .Static("SetLogTimeEnd", &DatetimeHelper::SetLogTimeEnd, {"text"});
}

}  // namespace brannock::core
