// The story's conversations, line by line, and the choices that they offer.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Describes the rows of the conversations and of the choices in them. The conversation tables
// share one layout, so code that takes a DialogColumns row works on whichever of them it came
// from, though the tables themselves are distinct types. A row holds a language key instead of the
// words, so showing a line takes a second lookup in the language tables.
struct DialogColumns : Columns {
    int id = Column("id");
    int GroupId = Column("GroupId");  // The conversation.
    int Index = Column("Index");
    // Text, so compare it with "1" and not with the number 1; "01" would be another role.
    std::string RoleId = Column("RoleId");  // "1" is the player.
    int Position = Column("Position");
    int Stranger = Column("Stranger");
    std::string RoleEmoj = Column("RoleEmoj");
    std::string Content = Column("Content");  // A language key.
    int ActiveTask = Column("ActiveTask");
    std::string ActorAnim = Column("ActorAnim");
};
// Switched to each of the others in turn; their names are made at run time.
using ConfDialogTemplate = Table<"ConfDialogTemplate", DialogColumns>;
using ConfDialog0 = Table<"ConfDialog0", DialogColumns>;
using ConfDialog11 = Table<"ConfDialog11", DialogColumns>;
using ConfDialog12 = Table<"ConfDialog12", DialogColumns>;
using ConfDialog13 = Table<"ConfDialog13", DialogColumns>;
using ConfDialog21 = Table<"ConfDialog21", DialogColumns>;
using ConfDialog22 = Table<"ConfDialog22", DialogColumns>;
using ConfDialog23 = Table<"ConfDialog23", DialogColumns>;
using ConfDialogLove1 = Table<"ConfDialogLove1", DialogColumns>;
using ConfDialogLove2 = Table<"ConfDialogLove2", DialogColumns>;
using ConfDialogLove3 = Table<"ConfDialogLove3", DialogColumns>;
using ConfDialogLove4 = Table<"ConfDialogLove4", DialogColumns>;
using ConfDialogLove5 = Table<"ConfDialogLove5", DialogColumns>;

// Refers to conversations in two forms: the group members are int, as GroupId is, but dialogid is
// a string and has to be converted before it can be compared with the int id of a line.
struct DialogChooseColumns : Columns {
    int id = Column("id");
    int dialoggroup = Column("dialoggroup");
    std::string dialogid = Column("dialogid");
    std::string EndPlot = Column("EndPlot");
    int AfterChooseDialogGroupID = Column("AfterChooseDialogGroupID");
    int dialogPostfix = Column("dialogPostfix");
    std::string spinPath = Column("spinPath");
    std::string spinAniName = Column("spinAniName");
    std::string spinskin = Column("spinskin");
};
using ConfDialogChoose = Table<"ConfDialogChoose", DialogChooseColumns>;

}  // namespace brannock::tables
