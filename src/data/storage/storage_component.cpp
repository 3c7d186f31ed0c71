#include "data/storage/storage_component.h"

#include <limits>

#include "base/codec.h"
#include "base/log.h"
#include "base/number.h"
#include "core/tools/public_tools.h"
#include "core/utils/datetime_helper.h"
#include "engine/application.h"
#include "engine/frame.h"
#include "engine/prefs/prefs.h"
#include "net/account/login_state.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "net/json/requests.h"
#include "net/json/status_code.h"
#include "net/transport/network_connection_component.h"

namespace brannock::data {
namespace {

constexpr float REMOTE_SAVE_INTERVAL = 1;

// An empty text leaves the defaults.
void Fill(StorageBase& module, const std::string& json) {
    try {
        if (!json.empty()) module.Read(Json::Parse(json));
    } catch (const Error& error) {
        throw Error(error.Kind(), fmt::format("{}: {}", module.StorageKey(), error.what()));
    }
}

}  // namespace

void StorageComponent::Awake() {
    FrameworkComponent::Awake();
    RegisterStorageModules();
}

// A name declared twice is an error.
void StorageComponent::RegisterStorageModules() {
    if (m_storageModuleTypeDict.empty()) {
        for (const StorageModuleKind& kind : StorageModuleKinds()) {
            const std::string& name = kind.attribute.StorageModuleName();
            m_storageModuleTypeDict.Add(name, kind.create);
            m_storageModuleAttributeDict.Add(name, kind.attribute);
        }
    }
    if (!m_storageModuleTypeDict.Contains(StorageVersionData::StorageModukeKey)) {
        m_storageModuleTypeDict.Add(StorageVersionData::StorageModukeKey,
                                    [] { return Ref<StorageBase>(MakeRef<StorageVersionData>()); });
        m_storageModuleAttributeDict.Add(StorageVersionData::StorageModukeKey, StorageVersionData::Attribute());
    }
}

Ref<StorageBase> StorageComponent::NewModule(const std::string& storageKey) const {
    const StorageModuleFactory* create = m_storageModuleTypeDict.Find(storageKey);
    if (!create) {
        Log::Error("找不到名称为：" + storageKey + " 的StorageModule");
        return nullptr;
    }
    return (*create)();
}

void StorageComponent::Start() {
    FrameworkComponent::Start();
    net::MessageHandler::RegisterMessageHandler(net::SCSyncPlayData::MessageID,
                                                {this, &StorageComponent::OnSyncUserDataResponseHandler});
}

void StorageComponent::OnDestroy() {
    net::MessageHandler::UnRegisterMessageHandler(net::SCSyncPlayData::MessageID,
                                                  {this, &StorageComponent::OnSyncUserDataResponseHandler});
    DropModules();
}

void StorageComponent::InitializeUserStorage(int userID) {
    Log::Info("初始化玩家数据:       {}", userID);
    m_userID = userID;
    m_localStorage->IniUserData(ToText(userID));
    const std::string stored = HasAccount() ? "" : m_localStorage->ReadAllData();
    m_isSaveLost = !stored.empty() && !IsAnyModuleReadable(stored);
    HoldVersion(GetStorage<StorageVersionData>());
    KeepUnreadableSave();
    if (std::exchange(m_isRepairUnsaved, false)) SaveDataToLocal(true);
}

Ref<StorageBase> StorageComponent::GetStorageByStorageKey(const std::string& storageKey) {
    if (const Ref<StorageBase>* loaded = m_storageDataDict.Find(storageKey)) return *loaded;
    const Ref<StorageBase> module = NewModule(storageKey);
    if (!module) return nullptr;
    const bool isUserData = m_storageModuleAttributeDict.At(storageKey).IsUserData();
    const std::string text =
        isUserData ? m_localStorage->ReadUserData(storageKey) : m_localStorage->ReadData(storageKey);
    try {
        Fill(*module, text);
    } catch (const Error& damage) {
        return StartAfresh(storageKey, text, damage);
    }
    Host(*module);
    return module;
}

// A module that cannot be read starts anew, as on a new device, once the stored text is safe in a file of its own;
// when only some of its fields cannot be read, those start anew and the others are kept. For an account whose cloud
// save is still to be compared, the version counters start from zero, so that at the login the cloud save wins or is
// offered, and this one never replaces it. Otherwise the repair counts as a change.
Ref<StorageBase> StorageComponent::StartAfresh(const std::string& storageKey, const std::string& text,
                                               const Error& damage) {
    const Ref<StorageBase> module = NewModule(storageKey);
    const bool isUserData = module->IsUserDataModule();
    const std::optional<int> owner = storageKey == StorageAccountInfo::StorageModukeKey
                                         ? RecoverAccount(*module.As<StorageAccountInfo>(), text)
                                         : std::nullopt;
    const std::vector<std::string> unread = ReadFieldByField(*module, text);
    const Path kept = KeepDamagedSave(storageKey, isUserData, text);
    std::string_view reason = damage.what();
    if (reason.ends_with('.')) reason.remove_suffix(1);
    if (owner) {
        Log::Error("{}. The save is kept as '{}', and {} is taken from the save of user {}.", reason, kept.string(),
                   storageKey, *owner);
    } else if (unread.empty()) {
        m_freshModules.insert(storageKey);
        Log::Error("{}. The save is kept as '{}', and {} starts afresh.", reason, kept.string(), storageKey);
    } else {
        Log::Error("{}. The save is kept as '{}', and {} of {} start afresh.", reason, kept.string(),
                   Join(unread, ", "), storageKey);
    }

    Host(*module);
    Keep(*module, module->SerializeStorageData());
    if (!isUserData) {
        SaveRepair();
        return module;
    }
    const Ref<StorageVersionData> version = storageKey == StorageVersionData::StorageModukeKey
                                                ? module.As<StorageVersionData>()
                                                : GetStorage<StorageVersionData>();
    if (IsCloudSaveToCome()) {
        ZeroCounters(version);
    } else {
        CountRepair(version);
    }
    SaveRepair();
    return module;
}

// Reads the fields of a JSON object one by one, each tried first on a module of its own, so that one that does not
// parse keeps its default and costs nothing else. Returns the keys of those; none when the text is no object.
std::vector<std::string> StorageComponent::ReadFieldByField(StorageBase& module, const std::string& text) const {
    std::vector<std::string> unread;
    Json json;
    try {
        json = Json::Parse(text);
    } catch (const Error&) {
        return unread;
    }
    if (!json.IsObject()) return unread;
    size_t present = 0;
    for (size_t i = 0; i < module.Fields().size(); ++i) {
        StorageField& field = *module.Fields()[i];
        const std::string key = field.Key();
        if (!json.Has(key)) continue;
        ++present;
        try {
            NewModule(module.StorageKey())->Fields()[i]->Read(json[key]);
        } catch (const Error&) {
            unread.push_back(key);
            continue;
        }
        field.Read(json[key]);
    }
    // Nothing was read after all: the module as a whole starts afresh.
    if (unread.size() == present) unread.clear();
    return unread;
}

namespace {

// The id that a damaged account text still holds, read as a field or found in what is left of the text.
std::optional<int> UidIn(const std::string& text) {
    StorageAccountInfo scratch;
    const std::string key = "\"" + scratch.Uid.Key() + "\":";
    try {
        const Json json = Json::Parse(text);
        if (json.IsObject() && json.Has(scratch.Uid.Key())) {
            scratch.Uid.Read(json[scratch.Uid.Key()]);
            return scratch.Uid();
        }
    } catch (const Error&) {
    }
    const size_t at = text.find(key);
    if (at == text.npos) return std::nullopt;
    const size_t begin = at + key.size();
    size_t end = begin;
    while (end < text.size() && text[end] >= '0' && text[end] <= '9') ++end;
    // Digits that the cut ended may be only the start of the id.
    if (end == begin || end == text.size()) return std::nullopt;
    return TryParse<int>(std::string_view(text).substr(begin, end - begin));
}

// The module text that a stored save text holds under the name; empty when none.
std::string PartOf(const std::string& saveText, std::string_view name) {
    for (const std::string& part : Split(saveText, ';', EmptyPieces::Drop)) {
        if (part.size() > name.size() && part.starts_with(name) && part[name.size()] == ':')
            return part.substr(name.size() + 1);
    }
    return {};
}

}  // namespace

// The account of a player who has logged in is found again from the store: every account's own save is stored under
// its id, and it holds a copy of the account record from the last local save after the record changed. Without it,
// the player would be taken back to the save made before the first login, or for a new player, with the login
// identifiers gone, and that save could then be written over the account's. The damaged text chooses the account
// while it still names one, and only if the device holds that account's save; else the one account save on the
// device. Of several, the stamps of the device's clock choose the one saved last, and they are not certain: none is
// taken where another was saved at the same time, where a save's stamp is missing or does not read, or where the last
// is after the clock's time now, which a clock since turned back gives the save of an account played before. Once the
// clock is right again or has caught up, and until the account played since saves again, that former account's save
// is still taken. Where none is taken, the player starts as before the first login, every save kept as it is. An id
// of 0 that still reads is a player who has not logged in. Gives the id of the save that the record came from.
std::optional<int> StorageComponent::RecoverAccount(StorageAccountInfo& account, const std::string& text) const {
    const std::optional<int> named = UidIn(text);
    if (named && *named <= 0) return std::nullopt;
    std::optional<int> owner;
    uint64_t lastSaved = 0;
    bool isTied = false, isStampUnread = false;
    int saves = 0;
    for (const std::string& key : engine::Prefs::Keys()) {
        const std::optional<int> id = TryParse<int>(key);
        if (!id || *id <= 0 || ToText(*id) != key || (named && *id != *named)) continue;
        const std::string saveText = engine::Prefs::GetString(key);
        const std::string versionText = PartOf(saveText, StorageVersionData::StorageModukeKey);
        // An entry under a number that holds no save module is some other setting.
        if (versionText.empty() && PartOf(saveText, StorageAccountInfo::StorageModukeKey).empty()) continue;
        ++saves;
        // What no stamp reads into, where the part, the field or its number is missing.
        constexpr uint64_t kUnstamped = std::numeric_limits<uint64_t>::max();
        StorageVersionData version;
        version.LocalLastSaveTicks.Set(kUnstamped);
        try {
            Fill(version, versionText);
        } catch (const Error&) {
            isStampUnread = true;
        }
        if (version.LocalLastSaveTicks() == kUnstamped) isStampUnread = true;
        if (owner && version.LocalLastSaveTicks() < lastSaved) continue;
        isTied = owner && version.LocalLastSaveTicks() == lastSaved;
        owner = id;
        lastSaved = version.LocalLastSaveTicks();
    }
    if (!owner || isTied) return std::nullopt;
    if (saves > 1 && (isStampUnread || lastSaved > core::DatetimeHelper::GetCurrentTimeUnixSeconds()))
        return std::nullopt;
    try {
        Fill(account, PartOf(engine::Prefs::GetString(ToText(*owner)), StorageAccountInfo::StorageModukeKey));
    } catch (const Error&) {
    }
    // The key of the save is the account's, whatever an older copy says.
    account.Uid.Read(Json::Parse(ToText(*owner)));
    return owner;
}

// Whether some entry of a stored save text is a per-user module's and reads, at least in part. A global module's
// entry there is a copy; the module is read from its own.
bool StorageComponent::IsAnyModuleReadable(const std::string& saveText) const {
    for (const std::string& part : Split(saveText, ';', EmptyPieces::Drop)) {
        const size_t colon = part.find(':');
        if (colon == part.npos || colon + 1 == part.size()) continue;
        const std::string name = part.substr(0, colon), json = part.substr(colon + 1);
        const StorageModuleAttribute* attribute = m_storageModuleAttributeDict.Find(name);
        if (!attribute || !attribute->IsUserData()) continue;
        const Ref<StorageBase> module = NewModule(name);
        try {
            Fill(*module, json);
            return true;
        } catch (const Error&) {
            // Some fields failed and the others read.
            if (!ReadFieldByField(*module, json).empty()) return true;
        }
    }
    return false;
}

// The whole of the user's stored text for a per-user module, else the module's own entry. Kept once in a run: a
// second damage of the same text is in the copy already, and the store then holds the first repair. Nor is a text
// kept again that an earlier run kept already, when that run could not write its repair.
Path StorageComponent::KeepDamagedSave(const std::string& storageKey, bool isUserData, const std::string& text) {
    const std::string name = isUserData ? "save-" + ToText(m_userID) : storageKey;
    if (const Path* kept = m_keptSaves.Find(name)) return *kept;
    std::string stored = isUserData ? m_localStorage->ReadAllData() : text;
    if (stored.empty()) stored = storageKey + ":" + text + ";";
    const Path folder = engine::Application::DataFolder();
    std::error_code failure;
    for (const auto& file : std::filesystem::directory_iterator(folder, failure)) {
        if (file.path().filename().string().starts_with(name + ".damaged-") && file.is_regular_file(failure) &&
            file.file_size(failure) == stored.size() && ReadFile(file.path()) == stored) {
            return m_keptSaves.Add(name, file.path());
        }
    }
    const Path kept = DamagedName(folder / name);
    WriteFile(kept, stored);
    return m_keptSaves.Add(name, kept);
}

// Text of the save that is not "name:module;" would otherwise be dropped unseen when the save is next written.
void StorageComponent::KeepUnreadableSave() {
    const std::vector<std::string> parts = UnreadableParts(m_localStorage->ReadAllData());
    if (parts.empty()) return;
    const Path kept = KeepDamagedSave("", true, "");
    size_t cut = std::min<size_t>(parts.front().size(), 40);
    while (cut > 0 && cut < parts.front().size() && (static_cast<unsigned char>(parts.front()[cut]) & 0xC0) == 0x80)
        --cut;
    std::string first = parts.front().substr(0, cut);
    if (cut < parts.front().size()) first += "…";
    Log::Error(
        "The save of user {} holds {} part(s) without a module name, the first \"{}\". The save is kept as '{}', "
        "and what of it cannot be read starts afresh.",
        m_userID, parts.size(), first, kept.string());
    // An entry whose name is none would be written back, and kept aside again at every start.
    for (const std::string& part : parts) {
        if (const size_t colon = part.find(':'); colon != 0 && colon != part.npos) {
            m_localStorage->DeleteData(part.substr(0, colon));
        }
    }
    // No module lost anything, so while an account's cloud save is still to come its counters stay, and the login
    // compares the same save as without the parts. Otherwise the save now differs from what was stored and uploaded.
    if (!IsCloudSaveToCome()) CountRepair(m_localStorageVersionData);
    SaveRepair();
}

// Before the first login there is no cloud save to prefer, and counters of zero would make a new player of one whose
// save exists: the defaults of a new player would replace what was read.
bool StorageComponent::HasAccount() const { return m_userID != 0; }

// Once this run's login has compared the cloud save with this one, counters of zero would not let the cloud save win
// in this run, and at the next login, after a dropped connection, it would win over the changes made since.
bool StorageComponent::IsCloudSaveToCome() const {
    return HasAccount() && net::LoginState::Instance().saveChosenUid != m_userID;
}

// The repaired save is written at once, whatever the counters say, so that the next start does not find the damage
// again; what is written is what was read, with the repair. Before the user's version record is held, that waits for
// it.
void StorageComponent::SaveRepair() {
    if (m_localStorageVersionData) {
        SaveDataToLocal(true);
    } else {
        m_isRepairUnsaved = true;
    }
}

// The save exists and now differs from what was stored, as after any change; a save whose version record was lost
// then no longer looks like a new player's. A save of which nothing could be read has no player to keep: it stays
// a new player's, who then gets a new player's goods.
void StorageComponent::CountRepair(const Ref<StorageVersionData>& version) {
    if (version && !m_isSaveLost) version->LocalStorageVersion.Set(version->LocalStorageVersion() + 1);
}

void StorageComponent::ZeroCounters(const Ref<StorageVersionData>& version) {
    if (!version) return;
    version->LocalStorageVersion.Set(0);
    version->LocalLastSavedVersion.Set(0);
    version->MarkDirty();
    if (version == m_localStorageVersionData) HoldVersion(m_localStorageVersionData);
}

Ref<StorageBase> StorageComponent::Override(const std::string& storageKey, const std::string& storageContent) {
    // A ";" in the text would end the entry early in the save text.
    std::string text = ReplaceAll(storageContent, ";", "\\u003b");
    if (const Ref<StorageBase> module = NewModule(storageKey)) {
        // Read first, so that a bad text replaces nothing.
        Fill(*module, storageContent);
        Keep(*module, std::move(text));
    } else {
        // No module of that name is loaded, nor can be: the lookup would only name it again.
        m_localStorage->SaveUserData(storageKey, std::move(text));
        return nullptr;
    }

    const Ref<StorageBase> former = m_storageDataDict.ValueOr(storageKey);
    if (former) former->OnStorageChangedEvent = nullptr;
    m_storageDataDict.Remove(storageKey);
    if (former && former == m_localStorageVersionData) HoldVersion(GetStorage<StorageVersionData>());
    return GetStorageByStorageKey(storageKey);
}

void StorageComponent::CoverData(StorageBase& storageBase) {
    Require(GetStorageByStorageKey(storageBase.StorageKey()));
    Host(storageBase);
}

void StorageComponent::Host(StorageBase& module) {
    Ref<StorageBase>& place = m_storageDataDict[module.StorageKey()];
    if (place) place->OnStorageChangedEvent = nullptr;
    place = module;
    module.OnStorageChangedEvent = {this, &StorageComponent::OnStorageDataChangedHandler};
}

void StorageComponent::DropModules() {
    for (const auto& [name, module] : std::exchange(m_storageDataDict, {})) module->OnStorageChangedEvent = nullptr;
    HoldVersion(nullptr);
}

// The save that follows is another, whose damage is kept in its turn.
void StorageComponent::Clear() {
    m_localStorage->ClearUserData();
    m_keptSaves.Clear();
    DropModules();
    m_freshModules.clear();
    m_userID = -1;
}

void StorageComponent::OverrideAccount(const std::string& accountInfo, int uid) {
    StorageAccountInfo account;
    Fill(account, accountInfo);
    Clear();
    Keep(account, accountInfo);
    InitializeUserStorage(uid);
    m_hasWriteFailed = !m_localStorage->Serialize();
}

void StorageComponent::Keep(const StorageBase& module, std::string json) {
    if (module.IsUserDataModule()) {
        m_localStorage->SaveUserData(module.StorageKey(), std::move(json));
    } else {
        m_localStorage->SaveData(module.StorageKey(), std::move(json));
    }
}

void StorageComponent::OnStorageDataChangedHandler(StorageBase& changedStorageInstance) {
    if (!m_localStorageVersionData) throw Error("StorageVersionData未实例化,本地存储失败");
    Keep(changedStorageInstance, changedStorageInstance.SerializeStorageData());
    m_localStorageVersionData->LocalStorageVersion.Set(LocalVersion() + 1);
}

// The mark of the last upload follows a counter down; otherwise nothing would be saved until the counter caught up.
void StorageComponent::HoldVersion(const Ref<StorageVersionData>& version) {
    m_localStorageVersionData = version;
    m_lastVersionCount = m_localStorageVersionData ? std::min(m_lastVersionCount, LocalVersion()) : 0;
}

void StorageComponent::SetCounters(uint64_t local, uint64_t lastSaved) {
    m_localStorageVersionData->LocalStorageVersion.Set(local);
    m_localStorageVersionData->LocalLastSavedVersion.Set(lastSaved);
    HoldVersion(m_localStorageVersionData);
}

void StorageComponent::SetLocalVer(uint64_t num) {
    SetCounters(num, num);
    SaveDataToLocal(true);
}

void StorageComponent::SetLocalVerToZero() {
    Log::Info("设置本地存档为0");
    SetCounters(0, 0);
}

void StorageComponent::ReduceLocalVersionData(uint64_t num) {
    const auto reduced = [num](uint64_t counter) { return counter - std::min(counter, num); };
    SetCounters(reduced(LocalVersion()), reduced(LocalLastSavedVersion()));
    SaveDataToLocal(true);
}

void StorageComponent::Update() {
    const float now = engine::Time::Realtime();
    if (now - m_lastRemoteSaveTime < REMOTE_SAVE_INTERVAL) return;
    if (!m_localStorageVersionData || m_lastVersionCount >= LocalVersion()) return;
    SaveDataToLocal(false);
    if (!net::LoginState::Instance().IsLoggedIn()) return;
    SaveDataToRemote();
    m_lastRemoteSaveTime = now;
    m_lastVersionCount = LocalVersion();
}

void StorageComponent::ForceSave() {
    SaveDataToLocal(m_hasWriteFailed);
    SaveDataToRemote();
}

void StorageComponent::MarkSaved() {
    m_localStorageVersionData->LocalLastSavedVersion.Set(LocalVersion());
    m_localStorageVersionData->LocalLastSaveTicks.Set(core::DatetimeHelper::GetCurrentTimeUnixSeconds());
    m_localStorageVersionData->MarkDirty();
}

void StorageComponent::SaveDataToLocal(bool isMustSave) {
    if (!m_localStorageVersionData || (!isMustSave && LocalLastSavedVersion() >= LocalVersion())) return;
    MarkSaved();
    // Global modules go into the user's text too, because the server reads them there.
    for (const auto& [name, module] : m_storageDataDict) {
        std::string json;
        if (!module->TrySerializeStorageData(json)) continue;
        // The provider drops an empty text, so the module's previous entry stays.
        if (json.empty()) Log::Error("存档数据为空了---------------------- {}     类型:   {}", json, name);
        m_localStorage->SaveUserData(name, std::move(json));
    }
    WriteStore();
}

void StorageComponent::SaveDataToLocalOnGetDataFromSer() {
    HoldVersion(GetStorage<StorageVersionData>());
    MarkSaved();
    for (const auto& [name, module] : m_storageDataDict)
        m_localStorage->SaveUserData(name, module->SerializeStorageData());
    WriteStore("    ");
}

void StorageComponent::WriteStore(std::string_view logSuffix) {
    m_hasWriteFailed = !m_localStorage->Serialize();
    if (!m_hasWriteFailed) Log::Info("save local data :{}{}", LocalLastSavedVersion(), logSuffix);
}

void StorageComponent::SaveDataToRemote() {
    if (!m_localStorageVersionData || core::PublicTools::Instance().isLocalDataDifferentCloud) return;
    if (net::LoginState::Instance().isCloudSaveUnread) return;
    const auto request = MakeRef<net::CSSyncPlayData>();
    request->playdata = m_localStorage->ToString();
    request->sign = Md5(*request->playdata);
    core::BrannockGameClient::NetworkConnection->SendMessage(request);
}

// A refused upload is not repeated: the next one carries the whole save again.
void StorageComponent::OnSyncUserDataResponseHandler(net::S2CMessageBase& reply) {
    if (reply.ResponseCode() != net::REQUEST_SUCCESS) return;
    if (!m_localStorageVersionData) return;
    Log::Info("数据同步成功");
    m_localStorageVersionData->RemoteStorageVersion.Set(RemoteVersion() + 1);
    m_localStorageVersionData->RemoteLastSyncTicks.Set(core::DatetimeHelper::GetCurrentTimeUnixSeconds());
}

void DescribeStorageComponent(TypeRegistry& types) {
    using Self = StorageComponent;
    types.Class<Self, framework::FrameworkComponent>("StorageComponent")
        .Constant("storageKey", "StorageData")
        .Property("CustomeStorageModuleAssemblyName", &Self::m_moduleLibrary)
        .Property("LOCAL_SAVE_INTERVAL", &Self::m_localSaveInterval)
        .Property("GetstorageVersionData", &Self::GetstorageVersionData, &Self::HoldVersion)
        .Property("LocalVersion", &Self::LocalVersion)
        .Property("LocalLastSavedVersion", &Self::LocalLastSavedVersion)
        .Property("RemoteVersion", &Self::RemoteVersion)
        .Method("InitializeUserStorage", &Self::InitializeUserStorage, {"userID"})
        .Method("GetStorageByStorageKey",
                [](Self& self, const std::string& key, const std::string&) { return self.GetStorageByStorageKey(key); },
                {"storageKey", "storageContent"}, {""})
        .Method("CoverData", &Self::CoverData, {"storageBase"})
        .Method("Clear", &Self::Clear)
        .Method("OverrideAccount", &Self::OverrideAccount, {"accountInfo", "uid"})
        .Method("OnGetUidCoverLocalData", &Self::OnGetUidCoverLocalData)
        .Method("CoveDataUseNewAccountId", &Self::CoveDataUseNewAccountId, {"id"})
        .Method("ForceSave", &Self::ForceSave)
        .Method("SaveDataToRemote", &Self::SaveDataToRemote)
        .Method("SaveDataToLocalOnGetDataFromSer", &Self::SaveDataToLocalOnGetDataFromSer)
        .Method("SetLocalVer", &Self::SetLocalVer, {"num"})
        .Method("SetLocalVerToZero", &Self::SetLocalVerToZero)
        .Method("ReduceLocalVersionData", &Self::ReduceLocalVersionData, {"num"});
}

}  // namespace brannock::data
