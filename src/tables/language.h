// Every text that the player sees, by key. `C_LanguageTool` picks the table from the key's prefix.
#pragma once

#include "tables/table.h"

namespace brannock::tables {

// Gives the text tables one shared row layout: a string key and a column for each language.
// Because the table's name is part of its type, the sixteen tables are distinct types, yet they
// have the same row type, and code that picks a language from a row can serve them all. A member
// added here is asked of all sixteen, so their data must gain the column together.
struct LanguageColumns : Columns {
    std::string id = Column("id");
    // The language is chosen by picking a member, so a further language also needs a change in the
    // code that picks.
    std::string EN = Column("EN");
    std::string CHA = Column("CHA");
};
using ConfLanguage = Table<"ConfLanguage", LanguageColumns>;
using ConfLanguageTask = Table<"ConfLanguageTask", LanguageColumns>;
using ConfLanguagegSkinName = Table<"ConfLanguagegSkinName", LanguageColumns>;
using ConfLanguageBubble = Table<"ConfLanguageBubble", LanguageColumns>;
using ConfLanguageZeraru = Table<"ConfLanguageZeraru", LanguageColumns>;
using ConfLanguageDialog0 = Table<"ConfLanguageDialog0", LanguageColumns>;
using ConfLanguageDialog1 = Table<"ConfLanguageDialog1", LanguageColumns>;
using ConfLanguageDialogLove1 = Table<"ConfLanguageDialogLove1", LanguageColumns>;
using ConfLanguageDialogLove2 = Table<"ConfLanguageDialogLove2", LanguageColumns>;
using ConfLanguageDialogLove3 = Table<"ConfLanguageDialogLove3", LanguageColumns>;
using ConfLanguageDialogLove4 = Table<"ConfLanguageDialogLove4", LanguageColumns>;
using ConfLanguageDialogLove5 = Table<"ConfLanguageDialogLove5", LanguageColumns>;
using ConfLanguageRandomName = Table<"ConfLanguageRandomName", LanguageColumns>;
using ConfLanguageDialogChoose = Table<"ConfLanguageDialogChoose", LanguageColumns>;
using ConfLanguageDialogTemplate = Table<"ConfLanguageDialogTemplate", LanguageColumns>;
using ConfLanguagePush = Table<"ConfLanguagePush", LanguageColumns>;

}  // namespace brannock::tables
