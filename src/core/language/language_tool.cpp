/*
 * Finds the texts shown to the player and puts names into them. A key's prefix picks a table, and
 * the column picks the language; most lookups fall back to the key itself when there is no row.
 * The display language comes from the build's configuration, while the player's stored choice is
 * kept apart in _LangType and the preferences. ReplaceNames works on finished text and uses the
 * same lookups to turn character tokens into names.
 */
#include "core/language/language_tool.h"

#include <set>

#include "base/log.h"
#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/language/xml_localization_helper.h"
#include "data/config/config_manager.h"
#include "data/player/data_manager.h"
#include "engine/prefs/prefs.h"
#include "progress/dialogue/dialog_manager.h"
#include "progress/player/user_info.h"
#include "tables/characters.h"
#include "tables/language.h"

namespace brannock::core {
namespace C_LanguageTool {
namespace {

constexpr const char* kLanguageSetting = "DefaultLang";
// Dialogue numbers 0 to 9999 lie in the first table and 10000 to 19999 in the second.
constexpr int kLinesPerDialogTable = 10'000;

// Reached once a row is found, so a wrong column throws for a known key but goes unnoticed for an
// unknown one.
std::string TextOf(const tables::LanguageColumns& row, std::string_view column) {
    if (column == "EN") return row.EN;
    if (column == "CHA") return row.CHA;
    throw Error(ErrorKind::Argument, fmt::format("The language tables have no column '{}'.", column));
}

template <class Table>
std::string Lookup(const std::string& key, std::string_view column) {
    // The record tests false when the table has no such row, and the key then stands in for the
    // text.
    const typename Table::Record row = Table::Get(key);
    return row ? TextOf(*row, column) : key;
}

std::string GetDialogText(const std::string& key, std::string_view column, std::string_view npc) {
    // With an NPC the table's name is built at run time, and the number in the key plays no part.
    if (!npc.empty()) {
        Log::Info(" C_LanguageTool.Get Dialog -------- key == {0}, value == {0}", key);
        return GetTextFromTable(fmt::format("ConfLanguageDialogLove{}", npc), key, column);
    }
    // Relies on GetText having matched the "Dialog_" prefix, since substr throws when the key is
    // shorter than that.
    const std::optional<int> line =
        TryParse<int>(Trim(std::string_view(key).substr(std::string_view("Dialog_").size())));
    // A key without a readable number gives an empty text, not the key.
    if (!line) return "";
    // "Dialog_10023" gives 10023 / 10000 = 1, so the second table is asked, with the whole key.
    // Numbers from 20000 on give an empty text.
    switch (*line / kLinesPerDialogTable) {
        case 0: return Lookup<tables::ConfLanguageDialog0>(key, column);
        case 1: return Lookup<tables::ConfLanguageDialog1>(key, column);
        default: return "";
    }
}

std::string PlayerName() {
    // Texts are also shown before the player's save is open.
    const auto& player = data::DataManager::CUserInfo;
    return !player || IsNullOrEmpty(player->UserData().NickName()) ? "Zeraru" : *player->UserData().NickName();
}

// A token is "[", a kind, any separator, an id and "]".
OptionalText NameFor(std::u16string_view token) {
    // Drops "[", the kind, the separator and "]": "[c_7]" has 5 units, so one unit is taken from
    // position 3, "7". The caller lets through no token under 5 units, which keeps the length from
    // going below 1.
    const std::string id = ToUtf8(token.substr(3, token.size() - 4));
    // For the player the id must be "0"; another id falls to the next test and yields no name.
    if (token[1] == 'p' && id == "0") return PlayerName();
    if (token[1] != 'c') return std::nullopt;
    const tables::ConfRole::Record role = tables::ConfRole::Get(id);
    // The role's name is itself a key into ConfLanguage, so it is looked up in the display
    // language.
    return role && !role->Name.empty() ? OptionalText(GetLanguageText(role->Name)) : std::nullopt;
}

// Replaces every occurrence, and gives how far the text before `before` grew.
int64_t ReplaceEvery(std::u16string& units, const std::u16string& token, const std::u16string& name, size_t before) {
    std::u16string result;
    int64_t growth = 0;
    size_t from = 0;
    for (size_t found = units.find(token); found != units.npos; found = units.find(token, from)) {
        result.append(units, from, found - from).append(name);
        // Positions refer to the old text, because units is not changed until the loop ends.
        // Replacing "[c_7]" with "Ann" adds 3 - 5 = -2 for each occurrence that starts before the
        // limit.
        if (found < before) growth += std::ssize(name) - std::ssize(token);
        from = found + token.size();
    }
    units = std::move(result.append(units, from));
    return growth;
}

}  // namespace

LangType _LangType = LangType::NONE;
OrderedMap<std::string, const Type*> loadMap;

// Tables load their rows when first read, so a class without a static "loadData" has nothing to load.
bool CheckLoadConfig(const Type& tableType) {
    if (loadMap.Contains(tableType.name)) return false;
    const Member* loadData = tableType.FindMember("loadData");
    if (loadData && loadData->isStatic && loadData->role == Member::Role::Method) loadData->function.Call({});
    // Recorded after loading, so a loadData that throws leaves the table unrecorded and the next
    // call tries again.
    loadMap.Add(tableType.name, &tableType);
    return false;
}

// Any default other than CHN shows English, NONE included.
std::string_view DisplayColumn() { return GameConfig::Instance().defaultLangType == LangType::CHN ? "CHA" : "EN"; }

std::string Get(const OptionalText& key, std::string_view subValue) {
    // An absent key gives an empty text, whereas a key without a row generally shows as itself.
    return key ? GetText(*key, DisplayColumn(), subValue) : "";
}

// The prefixes are case-sensitive. "Story_" keys have no table here and give an empty text; a key
// with none of the prefixes goes to ConfLanguage.
std::string GetText(const std::string& key, std::string_view column, std::string_view subValue) {
    if (key.starts_with("task_")) return Lookup<tables::ConfLanguageTask>(key, column);
    if (key.starts_with("SkinName_")) return Lookup<tables::ConfLanguagegSkinName>(key, column);
    if (key.starts_with("bubble_")) return Lookup<tables::ConfLanguageBubble>(key, column);
    if (key.starts_with("zeraru_")) return Lookup<tables::ConfLanguageZeraru>(key, column);
    if (key.starts_with("Dialog_")) return GetDialogText(key, column, subValue);
    if (key.starts_with("Story_")) return "";
    return Lookup<tables::ConfLanguage>(key, column);
}

std::string GetTextFromTable(std::string_view table, const std::string& key, std::string_view column) {
    return progress::DialogManager::GetDialogLanguageText(table, key, column);
}

std::string GetLanguageText(const std::string& key) { return Lookup<tables::ConfLanguage>(key, DisplayColumn()); }

LangType GetLangType() {
    // Reads the preferences while the cache is still NONE. The fallback is kept in the cache but
    // not written to the preferences.
    if (_LangType == LangType::NONE) {
        const auto fallback = static_cast<int>(GameConfig::Instance().defaultLangType);
        _LangType = static_cast<LangType>(engine::Prefs::GetInt(kLanguageSetting, fallback));
    }
    return _LangType;
}

void SetLangType(LangType language) {
    // NONE marks a choice not yet read, so it is refused and neither the stored value nor the
    // cache changes.
    if (language == LangType::NONE) return;
    engine::Prefs::SetInt(kLanguageSetting, static_cast<int>(language));
    _LangType = language;
}

std::string GetRandomName() {
    // The last row is never drawn.
    const int id = Random::Range(1, std::max(1, static_cast<int>(tables::ConfLanguageRandomName::GetAll().size())));
    // NONE counts as Chinese here, unlike in DisplayColumn.
    const bool isChinese = GetLangType() == LangType::CHN || GetLangType() == LangType::NONE;
    return Lookup<tables::ConfLanguageRandomName>(ToText(id), isChinese ? "CHA" : "EN");
}

std::string ReplaceNames(std::string_view text, int lastIndex) {
    // Positions, lastIndex among them, count UTF-16 units and not bytes of the UTF-8 text.
    std::u16string units = ToUtf16(text);
    if (units.empty()) return "";
    // A position past the end starts at the last character.
    int64_t at = lastIndex == INT_MIN ? std::ssize(units) - 1 : std::min<int64_t>(lastIndex, std::ssize(units) - 1);
    // Tokens whose names hold them. Met again, they are left, or each replacement would bring them back for ever.
    std::set<std::u16string> selfHolding;
    // Scans from right to left. A negative lastIndex other than INT_MIN skips the loop and leaves
    // the text as it is.
    while (at >= 0) {
        const size_t open = units.rfind(u'[', static_cast<size_t>(at));
        if (open == units.npos) break;
        // Moves on before the tests below, so each continue goes further left and the scan cannot
        // stay on one bracket.
        at = static_cast<int64_t>(open) - 1;
        const size_t close = units.find(u']', open);
        // "[c_]" has 4 units and so no id. It is left in the text, as is a bracket that is never
        // closed.
        if (close == units.npos || close - open + 1 <= 4) continue;
        const std::u16string token = units.substr(open, close - open + 1);
        if (selfHolding.contains(token)) continue;
        const OptionalText name = NameFor(token);
        if (!name) continue;
        const std::u16string replacement = ToUtf16(*name);
        // The occurrences before this token move the character that the scan goes on from.
        at += ReplaceEvery(units, token, replacement, open);
        // In "[c_7] and [c_7]" with the name "Ann", the scan finds position 10 and sets at to 9.
        // Both tokens are replaced, the earlier one shifts at by -2 to 7, and that is still the
        // space before the second name.
        if (replacement.find(token) != replacement.npos) selfHolding.insert(token);
    }
    return ToUtf8(units);
}

}  // namespace C_LanguageTool

void DescribeLanguageTool(TypeRegistry& types) {
    // The scene names it as the framework localization component's helper.
    types.NativeClass<XmlLocalizationHelper>("XmlLocalizationHelper").Constructor<>();
    types.Facade("C_LanguageTool")
        .Static("Get",
                [](const OptionalText& key, LangType, const std::string& subValue) {
                    // The language argument is accepted but not used; the text comes in the
                    // display language.
                    return C_LanguageTool::Get(key, subValue);
                },
                {"id", "langType", "subValue"}, {LangType::NONE, ""})
        .Static("GetText", &C_LanguageTool::GetText, {"key", "lang", "subValue"}, {""})
        .Static("GetLanguageText", &C_LanguageTool::GetLanguageText, {"key"})
        .Static("GetLangType", &C_LanguageTool::GetLangType)
        .Static("SetLangType", &C_LanguageTool::SetLangType, {"langType"})
        .Static("GetRandomName", &C_LanguageTool::GetRandomName)
        .Static("ReplaceNames", &C_LanguageTool::ReplaceNames, {"txt", "lastIndex"}, {INT_MIN})
        .Static("CheckLoadConfig", &C_LanguageTool::CheckLoadConfig, {"tableType"})
        .StaticProperty("_LangType", &C_LanguageTool::_LangType)
        .StaticProperty("loadMap", [] { return C_LanguageTool::loadMap; });
}

}  // namespace brannock::core
