// Rewards beside the puzzle levels: winning streaks, romance levels and balloons.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Six tables share this layout, but each alias is a class of its own, with its own cache, list and
// `reload`. Reloading `ConfWinningStreak1` leaves the other five as they were, while a column
// changed here changes for all six.
struct WinningStreakColumns : Columns {
    // The cache files a record under this value, but `RecordCache` looks up a row it has just read
    // by that row's column 0. The id must therefore be the first column of the table, or `Get`
    // would search under the wrong key.
    int id = Column("id");
    int winningValue = Column("winningValue");
    int failedID = Column("failedID");
    std::string fishImage = Column("fishImage");
    TextList levelAward = Column("levelAward");
};
using ConfWinningStreak = Table<"ConfWinningStreak", WinningStreakColumns>;
using ConfWinningStreak0 = Table<"ConfWinningStreak0", WinningStreakColumns>;
using ConfWinningStreak1 = Table<"ConfWinningStreak1", WinningStreakColumns>;
using ConfWinningStreak2 = Table<"ConfWinningStreak2", WinningStreakColumns>;
using ConfWinningStreak3 = Table<"ConfWinningStreak3", WinningStreakColumns>;
using ConfWinningStreak101 = Table<"ConfWinningStreak101", WinningStreakColumns>;

struct TribleWinningStreakColumns : Columns {
    int id = Column("id");
    TextList levelAward = Column("levelAward");
};
using ConfTribleWinningStreak = Table<"ConfTribleWinningStreak", TribleWinningStreakColumns>;

struct RomanticDatingColumns : Columns {
    int id = Column("id");
    int UnlockLevel = Column("UnlockLevel");
    std::string boxIcon = Column("boxIcon");
    TextList levelAward = Column("levelAward");
};
using ConfRomanticDating = Table<"ConfRomanticDating", RomanticDatingColumns>;

struct RomanticNightColumns : Columns {
    int id = Column("id");
    // Rows are found by `id`, not by this value: `Get(5)` gives the row with id 5, whatever
    // `winningValue` it holds.
    int winningValue = Column("winningValue");
    TextList levelAward = Column("levelAward");
};
using ConfRomanticNight = Table<"ConfRomanticNight", RomanticNightColumns>;

struct PoChanColumns : Columns {
    int id = Column("id");
    IntList CoinCount = Column("CoinCount");
};
using ConfPoChan = Table<"ConfPoChan", PoChanColumns>;

struct MaxBalloonColumns : Columns {
    int id = Column("id");
    int Num = Column("Num");
    TextList Reward = Column("Reward");
    std::string RewardIcon = Column("RewardIcon");
    std::string OpenReward = Column("OpenReward");
};
using ConfMaxBalloon = Table<"ConfMaxBalloon", MaxBalloonColumns>;

struct BallonActivityColumns : Columns {
    int id = Column("id");
    // One text, where `MaxBalloonColumns` has a list in `Reward`, so taking it apart is left to
    // whoever reads the record.
    std::string rewards = Column("rewards");
    int cdTime = Column("cdTime");
};
using ConfBallonActivity = Table<"ConfBallonActivity", BallonActivityColumns>;

}  // namespace brannock::tables
