// The phases and rewards of the pigment rush, wind-surf and winning-streak events.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Lays out the phase and reward rows of three events, one struct per table. Each member takes the
// next cell in declaration order, so a struct must list its columns exactly as the database does.
// Several tables have the same shape, such as the two level phases, but each keeps its own layout
// and alias, so the compiler tells their rows apart. The structs only hold numbers and texts:
// which row fits a level or a value is for the reader to work out.
struct PigmentRushRewardsColumns : Columns {
    int id = Column("id");
    TextList OpenRewards = Column("OpenRewards");
    // Follows OpenRewards and has the same type, so only the position tells the two apart: cell 1
    // holds OpenRewards, cell 2 Rewards.
    TextList Rewards = Column("Rewards");
};
using ConfPigmentRushRewards = Table<"ConfPigmentRushRewards", PigmentRushRewardsColumns>;

struct WindSurfCoinPhaseColumns : Columns {
    int id = Column("id");
    int startLevel = Column("startLevel");
    int endLevel = Column("endLevel");
    // The one column in which this row differs from WindSurfPhaseColumns, which has speedID in the
    // same cell.
    int timeID = Column("timeID");
};
using ConfWindSurfCoinPhase = Table<"ConfWindSurfCoinPhase", WindSurfCoinPhaseColumns>;

struct WindSurfFailedTimesColumns : Columns {
    int id = Column("id");
    // Nothing here orders low and upper or says whether the bounds belong to the range. Settle
    // that in the code that searches the rows, and look there before changing how rows meet.
    int low = Column("low");
    int upper = Column("upper");
    int coin = Column("coin");
};
using ConfWindSurfFailedTimes = Table<"ConfWindSurfFailedTimes", WindSurfFailedTimesColumns>;

struct WindSurfPeriodColumns : Columns {
    int id = Column("id");
    int level = Column("level");
    // Three separate columns rather than a list, so there is no size to check, and a blank one
    // cannot be told by a missing entry.
    int time_1 = Column("time_1");
    int time_2 = Column("time_2");
    int time_3 = Column("time_3");
};
using ConfWindSurfPeriod = Table<"ConfWindSurfPeriod", WindSurfPeriodColumns>;

struct WindSurfPhaseColumns : Columns {
    int id = Column("id");
    int startLevel = Column("startLevel");
    int endLevel = Column("endLevel");
    int speedID = Column("speedID");
};
using ConfWindSurfPhase = Table<"ConfWindSurfPhase", WindSurfPhaseColumns>;

struct WindSurfRewardColumns : Columns {
    int id = Column("id");
    // Never empty: a row without rewards still has one entry, an empty text.
    TextList rewards = Column("rewards");
};
using ConfWindSurfReward = Table<"ConfWindSurfReward", WindSurfRewardColumns>;

struct WindSurfSpeedRangeColumns : Columns {
    int id = Column("id");
    // Called lower here but low in WindSurfFailedTimesColumns. Generic code over both layouts
    // cannot use one member name.
    int lower = Column("lower");
    int upper = Column("upper");
    int weight = Column("weight");
};
using ConfWindSurfSpeedRange = Table<"ConfWindSurfSpeedRange", WindSurfSpeedRangeColumns>;

struct WinningStreakActivityColumns : Columns {
    int id = Column("id");
    int winningValue = Column("winningValue");
    int stageValue = Column("stageValue");
    std::string fishImage = Column("fishImage");
    // The only list of the row. MaxPos below stays one text, even if it holds several numbers.
    TextList levelAward = Column("levelAward");
    std::string MaxAnimation = Column("MaxAnimation");
    std::string MaxPos = Column("MaxPos");
    std::string btnImage = Column("btnImage");
};
using ConfWinningStreakActivity = Table<"ConfWinningStreakActivity", WinningStreakActivityColumns>;

}  // namespace brannock::tables
