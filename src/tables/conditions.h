// The conditions that the game and the scripts test by id.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Lays out conditions in two levels, plus the constants for unlocking. A condition row lists
// sub-condition ids and says how to join them, and a sub-condition row holds a single test. The
// structs only carry the data: the tests are run by the code that reads them.
struct ConditionColumns : Columns {
    int id = Column("id");
    int logicType = Column("logicType");  // 0: any must hold; else all.
    // A blank cell gives {0}, so a condition without parts still shows one entry, and that 0
    // stands for none.
    IntList subConditionIDs = Column("subConditionIDs");
};
using ConfCondition = Table<"ConfCondition", ConditionColumns>;

struct SubConditionColumns : Columns {
    int id = Column("id");
    int conditionType = Column("conditionType");
    // For example, 4 selects >=. The numbers are stored in the tables, so they cannot be reordered
    // here.
    int operation = Column("operation");  // 0 to 5: ==, <, >, <=, >=, !=.
    // One text for every conditionType, so it has to be parsed according to the type.
    std::string args = Column("args");
};
using ConfSubCondition = Table<"ConfSubCondition", SubConditionColumns>;

struct UnlockColumns : Columns {
    int ChatCondition = Column("ChatCondition");
    int FriendCondition = Column("FriendCondition");
};
// Both columns are int, so an accessor that pointed to the other member would compile. Keep each
// name equal to its member's.
struct ConstUnlock : ConstantTable<"ConstUnlock", UnlockColumns> {
    static int ChatCondition() { return Value(&Layout::ChatCondition); }
    static int FriendCondition() { return Value(&Layout::FriendCondition); }
};

}  // namespace brannock::tables
