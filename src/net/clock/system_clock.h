// The server's time, carried forward between heartbeats, and the game's days, which begin at midnight US Pacific time.
// Times are Unix seconds.
#pragma once

#include "base/date_time.h"
#include "framework/framework_component.h"

namespace brannock::net {

class SystemClock : public framework::FrameworkComponent {
public:
    static constexpr int secondsOfDay = 86400;

    static inline int TIME_ZONE_OFFSET = -8;
    // The Unix epoch, and its reading in Pacific standard time.
    static inline const DateTime UTC_StartTime;
    static inline const DateTime UTCWest_8_StartTime = DateTime().AddSeconds(-8 * 3600);
    // The Pacific reading of the Unix epoch, once the component has started.
    static inline DateTime StartTime;

    // The device's clock.
    int Now() const;
    // Starts from the device's clock, until a server time arrives.
    int ServerTime() const;
    int ServerOrLocalTicks() const { return _isValidServerTime ? ServerTime() : Now(); }
    // The first time from the server becomes the account's install time.
    void SetServerTime(int serverTime, bool fromServer);

    static DateTime SecondToDateTime(int second) { return StartTime.AddSeconds(second); }
    DateTime ServerDateTime() const { return SecondToDateTime(ServerTime()); }
    DateTime LocalDateTime() const { return SecondToDateTime(Now()); }
    DateTime PekingTime() const;

    int ServerToday() const;
    int ServerNextDay() const;
    // The next Monday's start.
    int WeekEndTime() const;
    int NextDay() const { return GetLocalNextDay(Now()); }
    int GetLocalNextDay(int time) const;
    int ServerOrLocalTimeTicksNextDay() const { return _isValidServerTime ? ServerNextDay() : NextDay(); }

    bool IsSameDay(const DateTime& day1, const DateTime& day2) const;
    bool IsSameDay(int day1, int day2) const { return IsSameDay(SecondToDateTime(day1), SecondToDateTime(day2)); }
    // "2024-3-9".
    std::string TimeFormate(const DateTime& dateTime) const;
    std::string TimeFormate(int time) const { return TimeFormate(SecondToDateTime(time)); }

    // Chooses standard or daylight time for the whole run, and falls back to the device's clock.
    void StartTimeZone();

    void OnApplicationPause(bool isPaused) override;

private:
    void Start() override;
    void FixedUpdate() override;
    // Whether the server time has passed into another day since the last one.
    bool CheckCrossDay(int serverTime, int lastServerTime) const;
    void RaiseCrossDayIfDue(int now) const;

    int _serverTime = 0;
    float _acquire_ServerTime_time = 0;
    bool _isValidServerTime = false;
    int _lastServerTime = 0;
    int offsetTime = 0;
};

void DescribeSystemClock(TypeRegistry& types);

}  // namespace brannock::net
