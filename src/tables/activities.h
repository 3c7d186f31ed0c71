// Live events: their definitions, schedules and constants. Dates and times are texts for the scripts to parse.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Lays out the rows of the live-event tables as structs whose members fill themselves. Making a
// layout first hands its reader to the Columns base, then runs the member initialisers from top to
// bottom. Each one takes the next cell, and the member's type picks the decoder. So the
// declaration order, not the column name, decides which cell a member gets: here open is the
// seventh member and reads cell 6, counted from 0. A Table alias ties each layout to its class
// name, while the constants at the end get static accessors through ConstantTable.
struct ActColumns : Columns {
    int id = Column("id");
    // Begin and end stand twice in a row: as separate date and time texts in cells 1 to 4, and as
    // one text each in cells 8 and 9. Nothing here compares the two forms.
    std::string beginDate = Column("beginDate");
    std::string beginTime = Column("beginTime");
    std::string endDate = Column("endDate");
    std::string endTime = Column("endTime");
    // A number, unlike the times around it, so it goes through GetInt32 and needs no parsing.
    int closeTime = Column("closeTime");
    bool open = Column("open");
    int actType = Column("actType");
    std::string beginTimeStamp = Column("beginTimeStamp");
    std::string endTimeStamp = Column("endTimeStamp");
    // A blank cell gives {0} rather than an empty list, so a loop over it runs once with 0. Skip
    // that 0 before using an entry as an id.
    IntList actList = Column("actList");
};
using ConfAct = Table<"ConfAct", ActColumns>;

// With id as its only column, a row can tell a reader no more than that the id is listed.
struct ActListColumns : Columns {
    int id = Column("id");
};
using ConfActList = Table<"ConfActList", ActListColumns>;

// The three texts follow one another, so exchanging two of these members would still compile, and
// would put the title where the body belongs.
struct ActServerPushColumns : Columns {
    int id = Column("id");
    std::string time = Column("time");
    std::string title = Column("title");
    std::string body = Column("body");
};
using ConfActServerPush = Table<"ConfActServerPush", ActServerPushColumns>;

struct ActivityColumns : Columns {
    int id = Column("id");
    // Decoded with GetBoolean, as is IsFailedShow, while the other Is columns of this row are int
    // and go through GetInt32. Changing one type to match the rest would change both the decoder
    // and the kind that ListColumns reports.
    bool IsDouble = Column("IsDouble");
    int Condition = Column("Condition");
    int IsResident = Column("IsResident");
    int Rank = Column("Rank");
    std::string UIAssetName = Column("UIAssetName");
    // Kept as one text. It is not split here, so its format is a matter between the table and
    // whoever reads the row.
    std::string ExtraParams = Column("ExtraParams");
    int IsLoginPop = Column("IsLoginPop");
    int IsOpenPop = Column("IsOpenPop");
    bool IsFailedShow = Column("IsFailedShow");
    std::string BIName = Column("BIName");
    std::string CutScene = Column("CutScene");
    std::string MulIconFullPath = Column("MulIconFullPath");
};
using ConfActivity = Table<"ConfActivity", ActivityColumns>;

struct ActivityDropColumns : Columns {
    int id = Column("id");
    // Test the first entry, not the size: a row without goods holds one empty text, so its size is
    // 1, the same as for a row with a single item.
    TextList DropGoods = Column("DropGoods");
    int GoodsNumberMax = Column("GoodsNumberMax");
    int DropWeight = Column("DropWeight");
};
using ConfActivityDrop = Table<"ConfActivityDrop", ActivityDropColumns>;

struct ActivityShowColumns : Columns {
    int id = Column("id");
    // FlowerGoods and FlowerRewards are split independently, and nothing makes them equally long.
    // Check both sizes before walking them side by side.
    TextList FlowerGoods = Column("FlowerGoods");
    TextList FlowerRewards = Column("FlowerRewards");
    std::string RewardIcon = Column("RewardIcon");
};
using ConfActivityShow = Table<"ConfActivityShow", ActivityShowColumns>;

struct LocalActivityDataColumns : Columns {
    int id = Column("id");
    // The spelling is the database's. ListColumns reports this string, so correcting it would give
    // a name that the database does not have.
    std::string BranceExcel = Column("BranceExcel");
    std::string ExtraParams = Column("ExtraParams");
};
using ConfLocalActivityData = Table<"ConfLocalActivityData", LocalActivityDataColumns>;

struct LocalActivityTimeColumns : Columns {
    int id = Column("id");
    int ActivityType = Column("ActivityType");
    int ExtraDataID = Column("ExtraDataID");
    std::string StartUTCTime = Column("StartUTCTime");
    // The display time sits between start and end, in cell 4, not first as the course of an event
    // might suggest. All three are texts, so sorting them by time would compile and mix up cells 3
    // and 4.
    std::string DisplayUTCTime = Column("DisplayUTCTime");
    std::string EndUTCTime = Column("EndUTCTime");
};
using ConfLocalActivityTime = Table<"ConfLocalActivityTime", LocalActivityTimeColumns>;

struct LoopActivityColumns : Columns {
    int id = Column("id");
    int OpenAtHour = Column("OpenAtHour");
    // A list, although DisplayTime beside it is a single number. A blank cell gives {0}, so the
    // first entry can be read without a size check, but a second one cannot.
    IntList Duration = Column("Duration");
    int DisplayTime = Column("DisplayTime");
    int IntervalDays = Column("IntervalDays");
    // An int used under a yes-or-no name. Compare it with 0 rather than assume that it is a bool.
    int OpenRightNow = Column("OpenRightNow");
    IntList LoopDatas = Column("LoopDatas");
};
using ConfLoopActivity = Table<"ConfLoopActivity", LoopActivityColumns>;

// One wide row of 29 columns without an id, as the accessors below take no key. A new constant
// must go at the position that it has in the database: put in the middle, it shifts the cell of
// every member after it.
struct ActivityConfigColumns : Columns {
    int DAILYSIGN_MAX_FILLCHECK_TIMES = Column("DAILYSIGN_MAX_FILLCHECK_TIMES");
    int JIGSAW_DAILY_PIECE_TIMES = Column("JIGSAW_DAILY_PIECE_TIMES");
    int JIGSAW_OPEN_DAYS = Column("JIGSAW_OPEN_DAYS");
    // One undivided text, whereas POINTRANKING_OPEN_REWARD in the next cell is split into a list.
    std::string ELEMENT_COLLECT_BIG_REWARD = Column("ELEMENT_COLLECT_BIG_REWARD");
    TextList POINTRANKING_OPEN_REWARD = Column("POINTRANKING_OPEN_REWARD");
    // A number, while SLOT_OPEN_REWARD after it is a text, so one routine cannot read both
    // rewards.
    int SLOT_FIRST_REWARD = Column("SLOT_FIRST_REWARD");
    std::string SLOT_OPEN_REWARD = Column("SLOT_OPEN_REWARD");
    int SLOT_SPIN_COST = Column("SLOT_SPIN_COST");
    int SLOT_MAX_COUNT = Column("SLOT_MAX_COUNT");
    int TIME_SIGN_IS_REPAIR = Column("TIME_SIGN_IS_REPAIR");
    // A text, unlike SLOT_SPIN_COST, which is a plain int. It has to be parsed before any
    // arithmetic.
    std::string TIME_SIGN_REPAIR_COST = Column("TIME_SIGN_REPAIR_COST");
    int TIME_SIGN_UNLOCK = Column("TIME_SIGN_UNLOCK");
    int FIVE_MOVES_PACKAGE_UNLOCK = Column("FIVE_MOVES_PACKAGE_UNLOCK");
    int FIVE_MOVES_PACKAGE_ID = Column("FIVE_MOVES_PACKAGE_ID");
    int FIVE_MOVES_PACKAGE_TIMES = Column("FIVE_MOVES_PACKAGE_TIMES");
    int FIVE_MOVES_PACKAGE_CD = Column("FIVE_MOVES_PACKAGE_CD");
    // This group does not follow the order of the one above. There the unlock comes first, in cell
    // 12, and the id in cell 13; here the id is in cell 16 and the unlock in cell 17. Both are
    // int, so aligning the groups would swap the values without a compile error.
    int FIVE_MOVES_SHOP_PACKAGE_ID = Column("FIVE_MOVES_SHOP_PACKAGE_ID");
    int FIVE_MOVES_SHOP_PACKAGE_UNLOCK = Column("FIVE_MOVES_SHOP_PACKAGE_UNLOCK");
    int TIME_BONUS_UNLOCK = Column("TIME_BONUS_UNLOCK");
    int PIGMENT_RUSH_CUBE_SCORE = Column("PIGMENT_RUSH_CUBE_SCORE");
    int PIGMENT_RUSH_STEP_SCORE = Column("PIGMENT_RUSH_STEP_SCORE");
    int ADVANCED_LEVEL_START_LEVEL = Column("ADVANCED_LEVEL_START_LEVEL");
    int ADVANCED_LEVEL_UNLOCK = Column("ADVANCED_LEVEL_UNLOCK");
    int ADVANCED_LEVEL_NORNAL_MOVES = Column("ADVANCED_LEVEL_NORNAL_MOVES");
    int ADVANCED_LEVEL_HARD_MOVES = Column("ADVANCED_LEVEL_HARD_MOVES");
    int POINTRANKING_ROBOT_COUNT = Column("POINTRANKING_ROBOT_COUNT");
    int CORVINA_ROBOT_COUNT = Column("CORVINA_ROBOT_COUNT");
    int ROBOT_UPDATE_DURATION = Column("ROBOT_UPDATE_DURATION");
    int CORVINA_MOUSE_COUNT = Column("CORVINA_MOUSE_COUNT");
};
// Each accessor names its column by member pointer, so removing or renaming a member stops the
// build here instead of failing at run time. The order of the accessors is free, as the cells were
// already assigned by the layout. A new column needs a member above and an accessor here.
struct ConstActivityConfig : ConstantTable<"ConstActivityConfig", ActivityConfigColumns> {
    static int DAILYSIGN_MAX_FILLCHECK_TIMES() { return Value(&Layout::DAILYSIGN_MAX_FILLCHECK_TIMES); }
    static int JIGSAW_DAILY_PIECE_TIMES() { return Value(&Layout::JIGSAW_DAILY_PIECE_TIMES); }
    static int JIGSAW_OPEN_DAYS() { return Value(&Layout::JIGSAW_OPEN_DAYS); }
    // Texts and lists are returned by reference, which spares a copy on each call. This relies on
    // Value returning a reference to a stored member: a temporary would be gone before the caller
    // could read it.
    static const std::string& ELEMENT_COLLECT_BIG_REWARD() { return Value(&Layout::ELEMENT_COLLECT_BIG_REWARD); }
    static const TextList& POINTRANKING_OPEN_REWARD() { return Value(&Layout::POINTRANKING_OPEN_REWARD); }
    static int SLOT_FIRST_REWARD() { return Value(&Layout::SLOT_FIRST_REWARD); }
    static const std::string& SLOT_OPEN_REWARD() { return Value(&Layout::SLOT_OPEN_REWARD); }
    static int SLOT_SPIN_COST() { return Value(&Layout::SLOT_SPIN_COST); }
    static int SLOT_MAX_COUNT() { return Value(&Layout::SLOT_MAX_COUNT); }
    static int TIME_SIGN_IS_REPAIR() { return Value(&Layout::TIME_SIGN_IS_REPAIR); }
    static const std::string& TIME_SIGN_REPAIR_COST() { return Value(&Layout::TIME_SIGN_REPAIR_COST); }
    static int TIME_SIGN_UNLOCK() { return Value(&Layout::TIME_SIGN_UNLOCK); }
    static int FIVE_MOVES_PACKAGE_UNLOCK() { return Value(&Layout::FIVE_MOVES_PACKAGE_UNLOCK); }
    static int FIVE_MOVES_PACKAGE_ID() { return Value(&Layout::FIVE_MOVES_PACKAGE_ID); }
    static int FIVE_MOVES_PACKAGE_TIMES() { return Value(&Layout::FIVE_MOVES_PACKAGE_TIMES); }
    static int FIVE_MOVES_PACKAGE_CD() { return Value(&Layout::FIVE_MOVES_PACKAGE_CD); }
    static int FIVE_MOVES_SHOP_PACKAGE_ID() { return Value(&Layout::FIVE_MOVES_SHOP_PACKAGE_ID); }
    static int FIVE_MOVES_SHOP_PACKAGE_UNLOCK() { return Value(&Layout::FIVE_MOVES_SHOP_PACKAGE_UNLOCK); }
    static int TIME_BONUS_UNLOCK() { return Value(&Layout::TIME_BONUS_UNLOCK); }
    static int PIGMENT_RUSH_CUBE_SCORE() { return Value(&Layout::PIGMENT_RUSH_CUBE_SCORE); }
    static int PIGMENT_RUSH_STEP_SCORE() { return Value(&Layout::PIGMENT_RUSH_STEP_SCORE); }
    static int ADVANCED_LEVEL_START_LEVEL() { return Value(&Layout::ADVANCED_LEVEL_START_LEVEL); }
    static int ADVANCED_LEVEL_UNLOCK() { return Value(&Layout::ADVANCED_LEVEL_UNLOCK); }
    static int ADVANCED_LEVEL_NORNAL_MOVES() { return Value(&Layout::ADVANCED_LEVEL_NORNAL_MOVES); }
    static int ADVANCED_LEVEL_HARD_MOVES() { return Value(&Layout::ADVANCED_LEVEL_HARD_MOVES); }
    static int POINTRANKING_ROBOT_COUNT() { return Value(&Layout::POINTRANKING_ROBOT_COUNT); }
    static int CORVINA_ROBOT_COUNT() { return Value(&Layout::CORVINA_ROBOT_COUNT); }
    static int ROBOT_UPDATE_DURATION() { return Value(&Layout::ROBOT_UPDATE_DURATION); }
    static int CORVINA_MOUSE_COUNT() { return Value(&Layout::CORVINA_MOUSE_COUNT); }
};

}  // namespace brannock::tables
