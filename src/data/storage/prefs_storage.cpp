/*
 * Keeps two dictionaries of texts in memory, one for the current user's modules and one for the
 * global ones, and moves them to and from the engine's key-value store. IniUserData splits the
 * user's single stored text into entries, while ReadData fetches a global entry when it is first
 * asked for. Changes stay in memory until Serialize writes both dictionaries. ReadAllData,
 * OnGetUidCoverLocalData and CoveDataUseNewAccountId work on the stored text, so they do not see
 * entries that are not yet serialized.
 */
#include "data/storage/prefs_storage.h"

#include "base/log.h"
#include "base/number.h"
#include "base/text.h"
#include "engine/prefs/prefs.h"

namespace brannock::data {

namespace Prefs = engine::Prefs;

std::vector<std::string> UnreadableParts(std::string_view saveText) {
    std::vector<std::string> parts;
    for (const std::string& part : Split(saveText, ';', EmptyPieces::Drop)) {
        // Only the first colon counts, as the JSON after it has its own. From "A:{};b c:{};x" the
        // result is "b c:{}", for the space in its name, and "x", which has no colon.
        const size_t colon = part.find(':');
        const bool isName =
            colon != 0 && colon != part.npos && std::ranges::all_of(part.substr(0, colon), [](char c) {
                return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
            });
        if (!isName) parts.push_back(part);
    }
    return parts;
}

void EnginePlayerPrefsStorage::IniUserData(const std::string& userID) {
    const int id = Parse<int>(userID);
    // Id 0 is exempt, so the save made without an account can be read again, while a repeated call
    // with the same account id does nothing.
    if (m_userID != 0 && m_userID == id) return;
    m_userID = id;
    for (const std::string& entry : Split(ReadAllData(), ';')) {
        const size_t colon = entry.find(':');
        if (colon == 0 || colon == entry.npos) continue;
        const std::string name = entry.substr(0, colon);
        // If the stored text has a name twice, the first entry stays.
        if (!m_userLocalStorageDict.Contains(name)) m_userLocalStorageDict.Add(name, entry.substr(colon + 1));
    }
}

// TrySerializeStorageData gives an empty text for an unchanged module, and ignoring it here keeps
// the text already held.
void EnginePlayerPrefsStorage::SaveUserData(const std::string& dataKey, std::string dataContent) {
    if (!dataContent.empty()) m_userLocalStorageDict.Set(dataKey, std::move(dataContent));
}

void EnginePlayerPrefsStorage::SaveData(const std::string& dataKey, std::string dataContent) {
    if (!dataContent.empty()) m_globalLocalStorageDict.Set(dataKey, std::move(dataContent));
}

std::string EnginePlayerPrefsStorage::ReadData(const std::string& dataKey) {
    const std::string* text = m_globalLocalStorageDict.Find(dataKey);
    // The text is kept even when it is empty, so the store is asked once for each key, and
    // Serialize writes the entry back.
    return text ? *text : m_globalLocalStorageDict.Add(dataKey, Prefs::GetString(dataKey));
}

void EnginePlayerPrefsStorage::DeleteData(const std::string& dataKey) {
    m_userLocalStorageDict.Remove(dataKey);
    m_globalLocalStorageDict.Remove(dataKey);
}

std::string EnginePlayerPrefsStorage::ToString() const {
    std::string text;
    // Nothing is escaped here, so a module's text must not contain ";". Entries A and B, each
    // "{}", become "A:{};B:{};".
    for (const auto& [name, json] : m_userLocalStorageDict) text.append(name).append(":").append(json).append(";");
    return text;
}

std::string EnginePlayerPrefsStorage::ReadAllData() const { return Prefs::GetString(ToText(m_userID)); }

bool EnginePlayerPrefsStorage::Serialize() {
    // With no user entries in memory, the stored text is left as it is and not replaced by an
    // empty one.
    if (!m_userLocalStorageDict.empty()) Prefs::SetString(ToText(m_userID), ToString());
    for (const auto& [key, text] : m_globalLocalStorageDict) {
        Log::Info("save global data :" + key);
        Prefs::SetString(key, text);
    }
    return Prefs::Save();
}

void EnginePlayerPrefsStorage::ClearUserData() {
    m_userLocalStorageDict.Clear();
    Prefs::DeleteKey(ToText(m_userID));
    Prefs::Save();
}

void EnginePlayerPrefsStorage::OnGetUidCoverLocalData() {
    const std::string text = Prefs::GetString("0");
    // The account's id must already be current. With id 0 the text would be copied onto itself and
    // then deleted.
    if (m_userID == 0 || text.empty()) return;
    Prefs::SetString(ToText(m_userID), text);
    Prefs::DeleteKey("0");
}

void EnginePlayerPrefsStorage::CoveDataUseNewAccountId(int id) { Prefs::SetString(ToText(id), ReadAllData()); }

namespace {

// Being noreturn, it lets the functions below that have a result end without a return statement.
[[noreturn]] void Refuse(std::string_view operation) {
    throw Error(ErrorKind::NotImplemented, fmt::format("PersistentStorage.{}", operation));
}

}  // namespace

void PersistentStorage::IniUserData(const std::string&) { Refuse("IniUserData"); }
void PersistentStorage::SaveUserData(const std::string&, std::string) { Refuse("SaveUserData"); }
void PersistentStorage::SaveData(const std::string&, std::string) { Refuse("SaveData"); }
std::string PersistentStorage::ReadData(const std::string&) { Refuse("ReadData"); }
std::string PersistentStorage::ReadUserData(const std::string&) const { Refuse("ReadUserData"); }
void PersistentStorage::DeleteData(const std::string&) { Refuse("DeleteData"); }
void PersistentStorage::ClearUserData() { Refuse("ClearUserData"); }
bool PersistentStorage::Serialize() { Refuse("Serialize"); }
std::string PersistentStorage::ReadAllData() const { Refuse("ReadAllData"); }
void PersistentStorage::CoveDataUseNewAccountId(int) { Refuse("CoveDataUseNewAccountId"); }
std::string PersistentStorage::ToString() const { Refuse("ToString"); }
void PersistentStorage::SerializeUserData() { Refuse("SerializeUserData"); }

}  // namespace brannock::data
