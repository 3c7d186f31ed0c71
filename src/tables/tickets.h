// The tickets of the puzzle levels.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

struct TicketMultipleColumns : Columns {
    int id = Column("id");
    // This spelling, like `acitivityIDs` below, is also the text handed to `Column`. Member and
    // text are separate edits, and the text has to agree with the table.
    int Confition = Column("Confition");
    int UnlockLevel = Column("UnlockLevel");
    int Cost = Column("Cost");
    int Coin = Column("Coin");
    int Star = Column("Star");
    int Clover = Column("Clover");
    int SlotCoin = Column("SlotCoin");
    int Multiple = Column("Multiple");
    IntList acitivityIDs = Column("acitivityIDs");
    IntList acitivityCatIDs = Column("acitivityCatIDs");
};
using ConfTicketMultiple = Table<"ConfTicketMultiple", TicketMultipleColumns>;

// `NameOf` still gives `ConfTicketsLimit` after a switch, so a name built from it never gathers
// two suffixes. Until `reload`, `Get` goes on answering with cached records of the former table.
struct TicketsLimitColumns : Columns {
    int id = Column("id");
    IntList levelInterval = Column("levelInterval");
    int TicketsLimit = Column("TicketsLimit");
};
// Switched to "ConfTicketsLimit_<pay stage>" once there is a player.
using ConfTicketsLimit = Table<"ConfTicketsLimit", TicketsLimitColumns>;

}  // namespace brannock::tables
