// UTC day arithmetic, and the timing lines of the start-up.
#pragma once

#include <string>

#include "base/date_time.h"
#include "base/object.h"

namespace brannock::core {

namespace DatetimeHelper {

// Seconds since the start at the last mark.
inline float nowTime = 0;

uint64_t GetCurrentTimeUnixSeconds();
int GetDayBySeconds(int64_t seconds);
int GetDayInterval(int64_t seconds1, int64_t seconds2);
bool IsSameDay(int64_t seconds1, int64_t seconds2);

void SetLogTimeBegin();
// Warns with the text and the seconds since the mark.
void SetLogTimeEnd(const std::string& text);

}  // namespace DatetimeHelper

void DescribeDatetimeHelper(TypeRegistry& types);

}  // namespace brannock::core
