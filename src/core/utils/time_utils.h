// The time half of the scripts' `Utils`: Unix times, countdowns and their texts.
#pragma once

#include "base/date_time.h"
#include "base/object.h"

namespace brannock::core {
namespace Utils {

// Now, to the nearest second.
int64_t TotalSeconds();
// 23:59:59 of the local day.
int64_t GetTomorrowTimestamp();
// In the zone's offset of now, not of that moment.
std::string GetTimeStampDateString(double unixMilliseconds, std::string_view format);
// Reads "2026-12-31", "2026/12/31" or "12/31/2026", with or without a time of day.
DateTime ConvertTime(const std::string& text, DateTime fallback);
// Fills %d, %h, %m, %s and %ms; a doubled letter pads to two digits. A unit keeps what no larger unit shows.
std::string GetTimeString(std::string pattern, int seconds);

}  // namespace Utils

void DescribeTimeUtils(TypeRegistry& types);

}  // namespace brannock::core
