// The save manager: loads modules on first use, counts their changes, writes them to the device and uploads them.
#pragma once

#include <set>

#include "base/file.h"
#include "core/game_client.h"
#include "data/storage/modules.h"
#include "data/storage/prefs_storage.h"
#include "framework/framework_component.h"

namespace brannock::net {
class S2CMessageBase;
}

namespace brannock::data {

class StorageComponent : public framework::FrameworkComponent {
public:
    // Modules already loaded stay, and are from now on saved under this id. No module may change before the first call.
    void InitializeUserStorage(int userID);

    // Null, after an error line, for an unknown name. A stored text that cannot be read is an error, and is kept.
    Ref<StorageBase> GetStorageByStorageKey(const std::string& storageKey);
    template <class T>
    Ref<T> GetStorage(const std::string& storageKey = T::StorageModukeKey) {
        return GetStorageByStorageKey(storageKey).template As<T>();
    }

    // A module that these four replace or drop is cut off: its later changes go nowhere.
    template <class T>
    Ref<T> OverrideStorage(const std::string& storageKey, const std::string& storageContent) {
        return Override(storageKey, storageContent).template As<T>();
    }
    // In memory only, until `SaveDataToLocalOnGetDataFromSer`.
    void CoverData(StorageBase& storageBase);
    // Deletes the current user's save. Nothing is saved until the next `InitializeUserStorage`.
    void Clear();
    // Takes the JSON of a `StorageAccountInfo`.
    void OverrideAccount(const std::string& accountInfo, int uid);

    // Whether the module's stored text was found unreadable as a whole and started afresh since the last call for it
    // and since the save was last cleared.
    bool TakeStartedAfresh(const std::string& storageKey) { return m_freshModules.erase(storageKey) > 0; }

    void OnGetUidCoverLocalData() { m_localStorage->OnGetUidCoverLocalData(); }
    void CoveDataUseNewAccountId(int id) { m_localStorage->CoveDataUseNewAccountId(id); }

    // Saves and uploads, whatever the login state.
    void ForceSave();
    // Not over a cloud save that waits for the player's choice, or that has not been read.
    void SaveDataToRemote();
    // Writes every loaded module, once a cloud save has been adopted.
    void SaveDataToLocalOnGetDataFromSer();

    const Ref<StorageVersionData>& GetstorageVersionData() const { return m_localStorageVersionData; }
    uint64_t LocalVersion() const { return m_localStorageVersionData->LocalStorageVersion(); }
    uint64_t LocalLastSavedVersion() const { return m_localStorageVersionData->LocalLastSavedVersion(); }
    uint64_t RemoteVersion() const { return m_localStorageVersionData->RemoteStorageVersion(); }
    void SetLocalVer(uint64_t num);
    void SetLocalVerToZero();
    void ReduceLocalVersionData(uint64_t num);

    int UpdateOrder() const override { return framework::kSaveOrder; }
    void OnApplicationPause(bool) override {
        if (IsReady()) ForceSave();
    }
    void OnApplicationQuit() override {
        if (IsReady()) ForceSave();
    }

private:
    friend void DescribeStorageComponent(TypeRegistry& types);

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;

    void RegisterStorageModules();
    Ref<StorageBase> NewModule(const std::string& storageKey) const;
    Ref<StorageBase> Override(const std::string& storageKey, const std::string& storageContent);
    Ref<StorageBase> StartAfresh(const std::string& storageKey, const std::string& text, const Error& damage);
    std::vector<std::string> ReadFieldByField(StorageBase& module, const std::string& text) const;
    std::optional<int> RecoverAccount(StorageAccountInfo& account, const std::string& text) const;
    Path KeepDamagedSave(const std::string& storageKey, bool isUserData, const std::string& text);
    void KeepUnreadableSave();
    bool IsAnyModuleReadable(const std::string& saveText) const;
    bool HasAccount() const;
    bool IsCloudSaveToCome() const;
    void CountRepair(const Ref<StorageVersionData>& version);
    void ZeroCounters(const Ref<StorageVersionData>& version);
    void SaveRepair();
    void Host(StorageBase& module);
    void DropModules();
    void Keep(const StorageBase& module, std::string json);
    void OnStorageDataChangedHandler(StorageBase& changedStorageInstance);

    void HoldVersion(const Ref<StorageVersionData>& version);
    void SetCounters(uint64_t local, uint64_t lastSaved);
    void MarkSaved();
    void SaveDataToLocal(bool isMustSave);
    void WriteStore(std::string_view logSuffix = {});
    void OnSyncUserDataResponseHandler(net::S2CMessageBase& reply);

    std::unique_ptr<ILocalStorageProvider> m_localStorage = std::make_unique<EnginePlayerPrefsStorage>();
    // -1 while there is no user.
    int m_userID = -1;
    using StorageModuleFactory = decltype(StorageModuleKind::create);
    // Filled when the component wakes, from the kinds that the module library declares.
    OrderedMap<std::string, StorageModuleFactory> m_storageModuleTypeDict;
    OrderedMap<std::string, StorageModuleAttribute> m_storageModuleAttributeDict;
    OrderedMap<std::string, Ref<StorageBase>> m_storageDataDict;
    // Null while there is no user.
    Ref<StorageVersionData> m_localStorageVersionData;
    // The time and the local counter of the last upload that `Update` made.
    float m_lastRemoteSaveTime = 0;
    uint64_t m_lastVersionCount = 0;
    bool m_hasWriteFailed = false;
    // The copies of damaged saves made in this run, by the name that they are kept under, so that each is kept once.
    OrderedMap<std::string, Path> m_keptSaves;
    // A repair made before the version record was held, which the user's set-up then writes.
    bool m_isRepairUnsaved = false;
    // Before the first login, a stored save of which no module could be read.
    bool m_isSaveLost = false;
    std::set<std::string> m_freshModules;

    // Kept for the scripts.
    std::string m_moduleLibrary = "BrannockStorageModule";
    float m_localSaveInterval = 10;
};

// The current save's module of that class. Keep no reference to it across a switch of saves.
template <class T>
T& Saved() {
    return *core::BrannockGameClient::LocalStorage->GetStorage<T>();
}

// Records that scripts of an earlier design passed around; nothing here reads them.
struct DataConfirmInfo {
    explicit DataConfirmInfo(std::string userdata) : userdata(std::move(userdata)) {}
    std::string userdata;
};

struct DataContainer {
    std::string strData;
    int intData = 0;
};

void DescribeStorageComponent(TypeRegistry& types);

}  // namespace brannock::data
