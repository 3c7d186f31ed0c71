// The texts that the player sees, by key. A key without a row shows as itself.
#pragma once

#include <climits>

#include "base/object.h"
#include "base/ordered_map.h"
#include "base/text.h"
#include "core/config/game_config.h"

namespace brannock::core {
namespace C_LanguageTool {

// The player's choice once known, `NONE` before.
extern LangType _LangType;
// The table classes that `CheckLoadConfig` has seen, by name.
extern OrderedMap<std::string, const Type*> loadMap;

// In the build's default language, whatever the player chose. `subValue` is the NPC of a "Dialog_" key.
std::string Get(const OptionalText& key, std::string_view subValue = "");
// `column` is "EN" or "CHA"; the key's prefix picks the table.
std::string GetText(const std::string& key, std::string_view column, std::string_view subValue = "");
// From a language table that is named at run time.
std::string GetTextFromTable(std::string_view table, const std::string& key, std::string_view column);
// From `ConfLanguage`, whatever the prefix.
std::string GetLanguageText(const std::string& key);
// "CHA" or "EN".
std::string_view DisplayColumn();

// The player's choice, which is stored. It decides the random names, and what the scripts make of it.
LangType GetLangType();
void SetLangType(LangType language);
std::string GetRandomName();

// "[c_7]" becomes the name of character 7, and "[p_0]" the player's. Only tokens that start at or before
// `lastIndex` are looked for, and then replaced wherever they stand.
std::string ReplaceNames(std::string_view text, int lastIndex = INT_MIN);
// Loads a table class once, through its static "loadData" when it has one. Always false.
bool CheckLoadConfig(const Type& tableType);

}  // namespace C_LanguageTool

void DescribeLanguageTool(TypeRegistry& types);

}  // namespace brannock::core
