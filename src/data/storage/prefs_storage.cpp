#include "data/storage/prefs_storage.h"

#include "base/log.h"
#include "base/number.h"
#include "base/text.h"
#include "engine/prefs/prefs.h"

namespace brannock::data {

namespace Prefs = engine::Prefs;

void EnginePlayerPrefsStorage::IniUserData(int userID) {
    if (m_userID != 0 && m_userID == userID) return;
    m_userID = userID;
    for (const std::string& entry : Split(ReadAllData(), ';')) {
        const size_t colon = entry.find(':');
        if (colon == 0 || colon == entry.npos) continue;
        const std::string name = entry.substr(0, colon);
        if (!m_userEntries.Contains(name)) m_userEntries.Add(name, entry.substr(colon + 1));
    }
}

void EnginePlayerPrefsStorage::SaveUserData(const std::string& dataKey, std::string dataContent) {
    if (!dataContent.empty()) m_userEntries.Set(dataKey, std::move(dataContent));
}

void EnginePlayerPrefsStorage::SaveData(const std::string& dataKey, std::string dataContent) {
    if (!dataContent.empty()) m_globalEntries.Set(dataKey, std::move(dataContent));
}

std::string EnginePlayerPrefsStorage::ReadData(const std::string& dataKey) {
    const std::string* text = m_globalEntries.Find(dataKey);
    return text ? *text : m_globalEntries.Add(dataKey, Prefs::GetString(dataKey));
}

std::string EnginePlayerPrefsStorage::ToString() const {
    std::string text;
    for (const auto& [name, json] : m_userEntries) text.append(name).append(":").append(json).append(";");
    return text;
}

std::string EnginePlayerPrefsStorage::ReadAllData() const { return Prefs::GetString(ToText(m_userID)); }

bool EnginePlayerPrefsStorage::Serialize() const {
    if (!m_userEntries.empty()) Prefs::SetString(ToText(m_userID), ToString());
    for (const auto& [key, text] : m_globalEntries) {
        Log::Info("save global data :" + key);
        Prefs::SetString(key, text);
    }
    return Prefs::Save();
}

void EnginePlayerPrefsStorage::ClearUserData() {
    m_userEntries.Clear();
    Prefs::DeleteKey(ToText(m_userID));
}

void EnginePlayerPrefsStorage::OnGetUidCoverLocalData() const {
    const std::string text = Prefs::GetString("0");
    if (m_userID == 0 || text.empty()) return;
    Prefs::SetString(ToText(m_userID), text);
    Prefs::DeleteKey("0");
}

void EnginePlayerPrefsStorage::CoveDataUseNewAccountId(int id) const { Prefs::SetString(ToText(id), ReadAllData()); }

}  // namespace brannock::data
