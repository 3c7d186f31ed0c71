// The puzzle levels: boards, costs, difficulty, extra moves and boosters.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the rows behind a puzzle level: its board file, its costs, the tuning of its
// difficulty, and the offers of moves and boosters. Most of the layouts are keyed by an int id,
// while the level constants are keyed by name. Rows point at one another by plain int, so a cost
// row is found by a second lookup with the number that an offer holds.
struct LevelMapColumns : Columns {
    int id = Column("id");
    std::string levelFileName = Column("levelFileName");
    int Difficulty = Column("Difficulty");
    float dif = Column("dif");
};
using ConfLevelMap = Table<"ConfLevelMap", LevelMapColumns>;

struct LevelMapHamsterColumns : Columns {
    int id = Column("id");
    std::string levelFileName = Column("levelFileName");
};
using ConfLevelMapHamster = Table<"ConfLevelMapHamster", LevelMapHamsterColumns>;

struct LevelMapCostColumns : Columns {
    int id = Column("id");
    // Eleven separate members and not a list, so they can't be indexed by number; code that picks
    // one by a count needs a switch or an array of member pointers, and must settle what happens
    // beyond 11.
    int CostGold1 = Column("CostGold1");
    int CostGold2 = Column("CostGold2");
    int CostGold3 = Column("CostGold3");
    int CostGold4 = Column("CostGold4");
    int CostGold5 = Column("CostGold5");
    int CostGold6 = Column("CostGold6");
    int CostGold7 = Column("CostGold7");
    int CostGold8 = Column("CostGold8");
    int CostGold9 = Column("CostGold9");
    int CostGold10 = Column("CostGold10");
    int CostGold11 = Column("CostGold11");
};
using ConfLevelMapCost = Table<"ConfLevelMapCost", LevelMapCostColumns>;

struct LevelConstColumns : Columns {
    std::string id = Column("id");
    // Text for every constant, so a numeric one has to be parsed where it is used.
    std::string value = Column("value");
};
using ConfLevelConst = Table<"ConfLevelConst", LevelConstColumns>;

struct LevelDynDegreeColumns : Columns {
    int id = Column("id");
    // Two sets of three follow, with the same Start, Step and Limit pattern, the second for the
    // probability. They are all int, so keep the sets apart when passing them on.
    int Start = Column("Start");
    int Step = Column("Step");
    int Limit = Column("Limit");
    int StartProbability = Column("StartProbability");
    int StepProbability = Column("StepProbability");
    int LimitProbability = Column("LimitProbability");
    int extraStep = Column("extraStep");
};
using ConfLevelDynDegree = Table<"ConfLevelDynDegree", LevelDynDegreeColumns>;

struct LevelAddMovesColumns : Columns {
    int id = Column("id");
    int FailedTimes = Column("FailedTimes");
    int ConsumeId = Column("ConsumeId");
    int ConsumeNum = Column("ConsumeNum");
    std::string Prop = Column("Prop");
    // The same member exists in LevelPropColumns, so both kinds of offer can refer to a cost row
    // in the same way.
    int levelMapCostID = Column("levelMapCostID");
};
using ConfLevelAddMoves = Table<"ConfLevelAddMoves", LevelAddMovesColumns>;

struct LevelAddMovesFirstColumns : Columns {
    int id = Column("id");
    int defualtprobability = Column("defualtprobability");
    int conditon = Column("conditon");
    int probability = Column("probability");
};
using ConfLevelAddMovesFirst = Table<"ConfLevelAddMovesFirst", LevelAddMovesFirstColumns>;

struct LevelRemainMovesColumns : Columns {
    int id = Column("id");
    int ActivityId = Column("ActivityId");
    // A single string, which has to be taken apart before any weight can be drawn from it.
    std::string RandomWeight = Column("RandomWeight");
};
using ConfLevelRemainMoves = Table<"ConfLevelRemainMoves", LevelRemainMovesColumns>;

struct LevelPropColumns : Columns {
    int id = Column("id");
    int Goodsid = Column("Goodsid");
    int BuyNumber = Column("BuyNumber");
    int BuyPrice = Column("BuyPrice");
    int UnlockLevel = Column("UnlockLevel");
    std::string GuideInfo = Column("GuideInfo");
    int FreeGuideGroupId = Column("FreeGuideGroupId");
    int AwardPropLevel = Column("AwardPropLevel");
    int AwardPropNum = Column("AwardPropNum");
    int ShowType = Column("ShowType");
    int levelMapCostID = Column("levelMapCostID");
};
using ConfLevelProp = Table<"ConfLevelProp", LevelPropColumns>;

struct GuideLevelColumns : Columns {
    // The id is the whole row, so the one thing that this table can tell is whether an id is
    // listed.
    int id = Column("id");
};
using ConfGuideLevel = Table<"ConfGuideLevel", GuideLevelColumns>;

}  // namespace brannock::tables
