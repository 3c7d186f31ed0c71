#include "progress/dialogue/dialog_manager.h"

#include <fmt/format.h>

#include "base/ordered_map.h"
#include "data/config/config_manager.h"

namespace brannock::progress::DialogManager {
namespace {

// Table name -> its records. The template table class stays switched to the last table read; nothing else reads it.
OrderedMap<std::string, tables::ConfDialogTemplate::Records> m_dialogMap;

}  // namespace

const tables::ConfDialogTemplate::Records& GetDialogConfig(const std::string& dialogTableName) {
    if (const auto* known = m_dialogMap.Find(dialogTableName)) return *known;
    tables::ConfDialogTemplate::TABLE_NAME() = dialogTableName;
    tables::ConfDialogTemplate::reload();
    const tables::ConfDialogTemplate::Records& records = tables::ConfDialogTemplate::GetAll();
    // A hero or NPC without tables is an error to the one who asked, and nothing is kept, so a later request asks
    // again; a table that is there but empty is a dialogue without lines.
    if (records.empty() && !data::ConfigManager::Instance().HasDataTable(dialogTableName)) {
        throw Error(ErrorKind::KeyNotFound, fmt::format("no such table: {}", dialogTableName));
    }
    return m_dialogMap.Add(dialogTableName, records);
}

tables::ConfLanguage::Record GetLanguageConf(std::string_view languageTableKey, const std::string& dialogID) {
    const Ref<data::DataRow> row = data::ConfigManager::Instance().GetDataRowByUniqueID(languageTableKey, dialogID);
    return row ? tables::ConfLanguage::ParseDataRow(*row) : nullptr;
}

std::string GetDialogLanguageText(std::string_view languageTableKey, const std::string& key, std::string_view lang) {
    const tables::ConfLanguage::Record row = GetLanguageConf(languageTableKey, key);
    if (!row) return key;
    return lang == "EN" ? row->EN : row->CHA;
}

}  // namespace brannock::progress::DialogManager
