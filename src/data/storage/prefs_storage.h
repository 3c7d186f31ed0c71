// The save in the key-value store. A user's modules are one text under the user's id, "Name:{json};Name:{json};",
// which is also what the server keeps. Each global module is an entry of its own.
#pragma once

#include <string>

#include "base/ordered_map.h"

namespace brannock::data {

// Holds the texts in memory until `Serialize`.
class EnginePlayerPrefsStorage {
public:
    // Adds that user's stored entries to those in memory, which win. So the save made before the first login becomes
    // the account's.
    void IniUserData(int userID);

    // An empty text is ignored.
    void SaveUserData(const std::string& dataKey, std::string dataContent);
    void SaveData(const std::string& dataKey, std::string dataContent);
    // Empty when absent.
    std::string ReadUserData(const std::string& dataKey) const { return m_userEntries.ValueOr(dataKey); }
    std::string ReadData(const std::string& dataKey);

    int UserID() const { return m_userID; }
    // The current user's save text: as in memory, and as stored.
    std::string ToString() const;
    std::string ReadAllData() const;

    // Writes the device in one transaction. False, after an error line, when that fails.
    bool Serialize() const;

    // These three change the store, which reaches the device with its next write.
    void ClearUserData();
    // Moves the save stored under "0" to the current user.
    void OnGetUidCoverLocalData() const;
    // Copies the current user's stored save to another id.
    void CoveDataUseNewAccountId(int id) const;

private:
    int m_userID = 0;
    OrderedMap<std::string, std::string> m_userEntries, m_globalEntries;
};

}  // namespace brannock::data
