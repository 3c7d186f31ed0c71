// The save in the key-value store. A user's modules are one text under the user's id, "Name:{json};Name:{json};",
// which is also what the server keeps. Each global module is an entry of its own.
#pragma once

#include <string>
#include <vector>

#include "base/ordered_map.h"

namespace brannock::data {

// Where the save manager keeps its texts.
class ILocalStorageProvider {
public:
    virtual ~ILocalStorageProvider() = default;

    // Makes the user current and reads that user's save text.
    virtual void IniUserData(const std::string& userID) = 0;
    virtual void SaveUserData(const std::string& dataKey, std::string dataContent) = 0;
    virtual void SaveData(const std::string& dataKey, std::string dataContent) = 0;
    virtual std::string ReadData(const std::string& dataKey) = 0;
    // Empty when absent.
    virtual std::string ReadUserData(const std::string& dataKey) const = 0;
    // From memory only.
    virtual void DeleteData(const std::string& dataKey) = 0;
    virtual void ClearUserData() = 0;
    // False, after an error line, when the device could not be written.
    virtual bool Serialize() = 0;
    // The current user's save text as stored.
    virtual std::string ReadAllData() const = 0;
    // Moves the save stored under "0" to the current user.
    virtual void OnGetUidCoverLocalData() = 0;
    // Copies the current user's stored save to another id.
    virtual void CoveDataUseNewAccountId(int id) = 0;

    // The current user's save text as in memory: what is uploaded.
    virtual std::string ToString() const = 0;
};

// The parts of a save text that are not "name:module", the name of letters, digits and "_"; empty parts aside.
std::vector<std::string> UnreadableParts(std::string_view saveText);

// Holds the texts in memory until `Serialize`.
class EnginePlayerPrefsStorage final : public ILocalStorageProvider {
public:
    // Adds that user's stored entries to those in memory, which win. So the save made before the first login becomes
    // the account's.
    void IniUserData(const std::string& userID) override;

    // An empty text is ignored.
    void SaveUserData(const std::string& dataKey, std::string dataContent) override;
    void SaveData(const std::string& dataKey, std::string dataContent) override;
    std::string ReadUserData(const std::string& dataKey) const override {
        return m_userLocalStorageDict.ValueOr(dataKey);
    }
    std::string ReadData(const std::string& dataKey) override;
    void DeleteData(const std::string& dataKey) override;

    std::string ToString() const override;
    std::string ReadAllData() const override;

    // Writes the device in one transaction.
    bool Serialize() override;

    // These three change the store, which reaches the device with its next write.
    void ClearUserData() override;
    void OnGetUidCoverLocalData() override;
    void CoveDataUseNewAccountId(int id) override;

private:
    int m_userID = 0;
    OrderedMap<std::string, std::string> m_userLocalStorageDict, m_globalLocalStorageDict;
};

// A store that was never finished: all but one of its operations are refused. Nothing creates it.
class PersistentStorage final : public ILocalStorageProvider {
public:
    void IniUserData(const std::string& userID) override;
    void SaveUserData(const std::string& dataKey, std::string dataContent) override;
    void SaveData(const std::string& dataKey, std::string dataContent) override;
    std::string ReadData(const std::string& dataKey) override;
    std::string ReadUserData(const std::string& dataKey) const override;
    void DeleteData(const std::string& dataKey) override;
    void ClearUserData() override;
    bool Serialize() override;
    std::string ReadAllData() const override;
    void OnGetUidCoverLocalData() override {}
    void CoveDataUseNewAccountId(int id) override;
    std::string ToString() const override;
    void SerializeUserData();
};

}  // namespace brannock::data
