// Brings a save of an older format up to date.
#pragma once

#include <memory>

namespace brannock::data {

class IUpdataStorageData {
public:
    virtual ~IUpdataStorageData() = default;
    virtual void UpdateData() = 0;
};

// One step of the format, from the version that it is registered under to the next.
class UpdateStorageData : public IUpdataStorageData {};

class UpdateStorageData0_1 : public UpdateStorageData {
public:
    void UpdateData() override;
};

class UpdateStorageData1_2 : public UpdateStorageData {
public:
    void UpdateData() override;
};

class UpdateStorageData2_3 : public UpdateStorageData {
public:
    void UpdateData() override;
};

class UpdateStorageDataManager {
public:
    static UpdateStorageDataManager& Instance();

    // Once the player and the tasks are loaded. Stores the new version in the account, unless a step fails.
    void UpdateData(int oldAccountStorageVersion, int newAccountStorageVersion);
    // From the account's version to the build's.
    void UpdateData();

    // A new step each time; null for a version that has none.
    std::unique_ptr<IUpdataStorageData> GetUpdateObj(int id) const;
};

}  // namespace brannock::data
