// The dialogue tables: many tables of one layout, read by name, and the language tables of the NPC dialogues.
#pragma once

#include "tables/dialogue.h"
#include "tables/language.h"

namespace brannock::progress::DialogManager {

// Every record of the named table, read once and then shared by all callers.
const tables::ConfDialogTemplate::Records& GetDialogConfig(const std::string& dialogTableName);
// Null when the table has no such row.
tables::ConfLanguage::Record GetLanguageConf(std::string_view languageTableKey, const std::string& dialogID);
// The "EN" column for `lang` "EN", and the "CHA" column for any other; the key itself when there is no row.
std::string GetDialogLanguageText(std::string_view languageTableKey, const std::string& key, std::string_view lang);

}  // namespace brannock::progress::DialogManager
