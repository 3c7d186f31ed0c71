/*
 * Runs the booted client's clock against a fixed device time and checks Pacific day and week
 * boundaries, daylight time and new-day events. The fixture sets zone and time before booting, and
 * the tests then move time by server syncs, elapsed seconds or the device clock. Scripts read the
 * same clock through Eval.
 */
#include "net/clock/system_clock.h"

#include "core/scripting/script_events.h"
#include "data/storage/storage_component.h"
#include "engine/application.h"
#include "support/client_test.h"

namespace brannock::net {
namespace {

// Tuesday 2023-11-14 22:13:20 UTC, and the start of that Pacific day.
constexpr int kTuesday = 1'700'000'000, kMidnight = 1'699'948'800, kDay = SystemClock::secondsOfDay;

class Clock : public ClientTest {
protected:
    void SetUp() override {
        setenv("TZ", "UTC", 1);
        m_options.clock = kTuesday;
        Boot();
    }

    static SystemClock& Time() { return *core::BrannockGameClient::SystemClock; }
};

TEST_F(Clock, DaysBeginAtPacificMidnightAndTheServerHasTheLastWord) {
    EXPECT_EQ(Time().ServerToday(), kMidnight);
    EXPECT_EQ(Time().NextDay(), kMidnight + kDay);
    EXPECT_EQ(Time().WeekEndTime(), kMidnight + 6 * kDay);
    // 22:13 UTC is 14:13 Pacific and 06:13 the next day in Peking.
    EXPECT_EQ(
        Eval("const c = client.SystemClock; [c.ServerDateTime.Hour, c.PekingTime().Hour, c.TimeFormate(1710000000),"
             "c.IsSameDay(c.LocalDateTime, c.ServerDateTime)].join()"),
        "14,6,2024-3-9,true");

    Time().SetServerTime(kTuesday + 5 * kDay, true);
    Seconds(2.5);
    // The 2.5 seconds count as 2, since ticks are whole seconds.
    EXPECT_EQ(Time().ServerOrLocalTicks(), kTuesday + 5 * kDay + 2);
    // Still the same week on Sunday: it ends as Monday begins.
    EXPECT_EQ(Time().WeekEndTime(), kMidnight + 6 * kDay);
    Time().SetServerTime(kTuesday, true);
    // The second sync, to an earlier time, leaves the install time from the first.
    EXPECT_EQ(data::Saved<data::StorageAccountInfo>().InstallTime(), kTuesday + 5 * kDay);
}

TEST_F(Clock, DaylightTimeRunsFromMarchToNovember) {
    // The offset changes with the calendar date, so 10 March 2024 has -7 from 00:00.
    const std::pair<DateTime::Fields, int> cases[] = {{{2024, 3, 9, 23, 59}, -8}, {{2024, 3, 10}, -7},
                                                      {{2026, 3, 7}, -8},         {{2026, 3, 8}, -7},
                                                      {{2026, 10, 31, 23}, -7},   {{2026, 11, 1}, -8}};
    for (const auto& [date, zone] : cases) {
        DeviceClock::SetUnixSeconds(DateTime(date).Milliseconds() / 1000);
        Time().StartTimeZone();
        EXPECT_EQ(SystemClock::TIME_ZONE_OFFSET, zone) << Time().TimeFormate(DateTime(date));
    }
}

TEST_F(Clock, ANewDayIsAnnouncedNearMidnightOrOnResuming) {
    const auto& days = Listen(core::HotFixBridgeEvents::CROSS_ONE_DAY);
    const auto jumpTo = [&](int time) {
        Time().SetServerTime(time, true);
        Frames(4);
    };
    jumpTo(kMidnight + kDay - 1);
    Seconds(3);
    EXPECT_THAT(days, testing::ElementsAre("null"));
    // Landing 180 seconds past a midnight announces nothing.
    jumpTo(kMidnight + 2 * kDay + 180);
    EXPECT_EQ(days.size(), 1u);

    Time().SetServerTime(kTuesday + 3 * kDay, true);
    // Resuming announces the new day even at 14:13, far from midnight.
    engine::Application::SetPaused(false);
    Frames(4);
    EXPECT_EQ(days.size(), 2u);
}

}  // namespace
}  // namespace brannock::net
