// The live events' rankings: expected scores, robots and rewards.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the rows that feed the events' rankings: expected scores with their random spread, the
// robots' scores, and rewards by rank. Events with the same shape of data share a layout, so one
// function can take the rows of several events, while each table stays a type of its own. Changing
// a shared layout therefore changes what is asked of each table that uses it.
struct ExpectedScoreColumns : Columns {
    int id = Column("id");
    int layer = Column("layer");
    int Time = Column("Time");
    int Score = Column("Score");
};
using ConfPRExpectedScore = Table<"ConfPRExpectedScore", ExpectedScoreColumns>;
using ConfPointsExpectedScore = Table<"ConfPointsExpectedScore", ExpectedScoreColumns>;
using ConfCorvinaExpectedScore = Table<"ConfCorvinaExpectedScore", ExpectedScoreColumns>;

struct ExpectedScoreRandomColumns : Columns {
    int id = Column("id");
    // Nothing in the layout orders the two bounds, so code that draws between them relies on the
    // data to keep Min no greater than Max.
    int Min = Column("Min");
    int Max = Column("Max");
};
using ConfPRExpectedScoreRandom = Table<"ConfPRExpectedScoreRandom", ExpectedScoreRandomColumns>;
using ConfPointsExpectedScoreRandom = Table<"ConfPointsExpectedScoreRandom", ExpectedScoreRandomColumns>;
using ConfCorvinaExpectedScoreRandom = Table<"ConfCorvinaExpectedScoreRandom", ExpectedScoreRandomColumns>;

struct RobotScoresColumns : Columns {
    int id = Column("id");
    // Robots are numbered from 1 here, whereas the layers in the next layout start at 0.
    TextList Robot1 = Column("Robot1");
    TextList Robot2 = Column("Robot2");
    TextList Robot3 = Column("Robot3");
    TextList Robot4 = Column("Robot4");
};
using ConfPRRobotScoreRandom = Table<"ConfPRRobotScoreRandom", RobotScoresColumns>;

struct LayerScoresColumns : Columns {
    int id = Column("id");
    // Layers 0 to 6 give seven members. A layer number can't index them directly, and a layer 7
    // would need a new member and a new case in the code that chooses.
    TextList Layer0 = Column("Layer0");
    TextList Layer1 = Column("Layer1");
    TextList Layer2 = Column("Layer2");
    TextList Layer3 = Column("Layer3");
    TextList Layer4 = Column("Layer4");
    TextList Layer5 = Column("Layer5");
    TextList Layer6 = Column("Layer6");
};
using ConfPointsRobotScoreRandom = Table<"ConfPointsRobotScoreRandom", LayerScoresColumns>;
using ConfCorvinaRobotScoreRandom = Table<"ConfCorvinaRobotScoreRandom", LayerScoresColumns>;

struct RankingRewardsColumns : Columns {
    int id = Column("id");
    int RewardType = Column("RewardType");
    int Type = Column("Type");
    // A range held as text, so it must be parsed into numbers first; compared as strings, "10"
    // sorts before "9".
    std::string RankRange = Column("RankRange");
    TextList Rewards = Column("Rewards");
    std::string RewardIcon = Column("RewardIcon");
    std::string RewardOpenIcon = Column("RewardOpenIcon");
};
using ConfPointsRankingRewards = Table<"ConfPointsRankingRewards", RankingRewardsColumns>;
using ConfCorvinaRankingRewards = Table<"ConfCorvinaRankingRewards", RankingRewardsColumns>;

// Lacks the RewardType, Type and RewardOpenIcon of the layout above, so its rows can't be passed
// to code written for that one.
struct EliteRankRewardsColumns : Columns {
    int id = Column("id");
    std::string RankRange = Column("RankRange");
    TextList Rewards = Column("Rewards");
    std::string RewardIcon = Column("RewardIcon");
};
using ConfEliteRankRewards = Table<"ConfEliteRankRewards", EliteRankRewardsColumns>;

struct EliteRankLikeRewardsColumns : Columns {
    int id = Column("id");
    TextList Rewards = Column("Rewards");
};
using ConfEliteRankLikeRewards = Table<"ConfEliteRankLikeRewards", EliteRankLikeRewardsColumns>;

}  // namespace brannock::tables
