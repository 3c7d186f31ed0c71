// The life cycle of `UserComponent`, the local player, and the account record.
#include "net/account/user_component.h"

#include "base/credentials.h"
#include "base/log_filter.h"
#include "core/config/game_config.h"
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "core/utils/device_helper.h"
#include "data/player/data_manager.h"
#include "data/storage/storage_component.h"
#include "engine/frame.h"
#include "engine/prefs/prefs.h"
#include "framework/sound_component.h"
#include "net/account/login_state.h"
#include "net/json/message_handler.h"
#include "net/json/replies.h"
#include "platform/analytics/user_campaign.h"
#include "platform/haptics/haptics_component.h"
#include "progress/player/user_info.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;

// False until InitializeUserData has created the player object. Code that can run earlier, such as
// Update or the campaign handler, tests this first.
bool IsPlayerLoaded() { return static_cast<bool>(data::DataManager::CUserInfo); }

// Goes through the loaded player. Accessors below that do not test IsPlayerLoaded, such as
// VibrationsState and SetTaskInfo, are for use after InitializeUserData.
data::StorageUserInfo& UserData() { return progress::Player().UserData(); }

void MuteGroup(const std::string& name, bool isMuted) {
    // A group that does not exist is skipped.
    if (const auto group = Client::Sound->GetSoundGroup(name)) group->SetMute(isMuted);
}

}  // namespace

// Only the two binding replies are registered here, for as long as the component lives. The
// login's handlers are added later, by InitLogInModule from OnLoginInit.
void UserComponent::Start() {
    FrameworkComponent::Start();
    MessageHandler::RegisterMessageHandler(SCBindUser::MessageID, {this, &UserComponent::BindAccountCallBack});
    MessageHandler::RegisterMessageHandler(SCUnboundUser::MessageID, {this, &UserComponent::OnUnBoundUserDoneCallBack});
}

void UserComponent::Update() {
    // Frames run before a player is loaded too; PublicTools is updated in those as well.
    if (IsPlayerLoaded()) progress::Player().Update();
    core::PublicTools::Instance().OnUpdate(engine::Time::Delta());
}

void UserComponent::OnDestroy() {
    // Must name the same message, object and method as Start did, so that no handler is left
    // pointing at a destroyed component.
    MessageHandler::UnRegisterMessageHandler(SCBindUser::MessageID, {this, &UserComponent::BindAccountCallBack});
    MessageHandler::UnRegisterMessageHandler(SCUnboundUser::MessageID,
                                             {this, &UserComponent::OnUnBoundUserDoneCallBack});
    DestroyLogInModule();
}

void UserComponent::DropReferences() {
    onOverCallBack = nullptr;
    onOverUnBindCallBack = nullptr;
}

void UserComponent::InitializeUserData() {
    // This first AccountInfo() call also opens the storage of the account's user id, if that has
    // not happened yet. It must therefore precede the reading of StorageUserInfo below, which has
    // to come from that account's save.
    MessageHeader::UserID = AccountInfo().Uid();
    MessageHeader::UserIdentifierID = LoginState::Instance().userIdentifier = GetCurrentServerIdentifier();
    MessageHeader::DeviceID = core::DeviceHelper::GetDeviceId();
    auto& user = data::Saved<data::StorageUserInfo>();
    // The player object wraps the saved module and must exist before Init. The bag is then filled
    // from the goods of that same module.
    data::DataManager::CUserInfo = MakeRef<progress::C_UserInfo>(user);
    progress::Player().Init();
    progress::BagMananger::Instance().Init(user.goodsCount().Entries());
    core::PublicTools::Instance().SetIsMustLogin(false);
    // A player record lost as a whole starts as a new player's does, since it holds the goods; the rest of the save
    // is kept. It is set up once in a run, whichever way, so that a later set-up keeps what was played since. An
    // account's comes back with its cloud save, and the server keeps its head icon.
    const bool isRecordLost = Client::LocalStorage->TakeStartedAfresh(data::StorageUserInfo::StorageModukeKey);
    if (IsNewUser()) {
        AccountInfo().StorageVersion.Set(core::GameConfig::Instance().StorageDataTargetVersion);
        progress::Player().SetUserDefaultData();
    } else {
        if (isRecordLost && AccountInfo().Uid() == 0) progress::Player().SetUserDefaultData();
        ApplySoundSettings();
    }

    // A campaign received before the load wins over the saved one; otherwise the saved one
    // replaces the default. If 2 was received, 2 is stored and read back. If nothing was received
    // and the save holds 3, the field goes from 4 to 3.
    if (m_isGetUseCampaign) user.UserCampaign.Set(m_userCampaign);
    m_userCampaign = user.UserCampaign();
    ApplyVibrationSetting();
    // Each load resets the switch to the configured value, so a change made through SetIsDebug
    // does not outlast the next load. The log filter is not touched here.
    user.IsDebug.Set(core::GameConfig::Instance().DebugEnable());
}

void UserComponent::ReloadUserData() { progress::Player().ReloadData(); }

bool UserComponent::IsNewUser() {
    // Both must be zero. A guest whose local version is 3 is not new, and neither is user 57 on a
    // device with no save. AccountInfo() is evaluated first, which opens the storage whose version
    // is then read.
    const bool isNew = AccountInfo().Uid() == 0 && Client::LocalStorage->LocalVersion() == 0;
    core::DebugUtil::Log("Is a new user: {}", ToText(isNew));
    return isNew;
}

// The stored flags mean muted, not audible: SoundBG true silences "Music", and SoundEffect true
// silences both "UISound" and "Level".
void UserComponent::ApplySoundSettings() {
    MuteGroup("Music", UserData().SoundBG());
    MuteGroup("UISound", UserData().SoundEffect());
    MuteGroup("Level", UserData().SoundEffect());
}

void UserComponent::ApplyVibrationSetting() { Client::Haptics->SetHapticsActive(UserData().Vibrations()); }

data::StorageAccountInfo& UserComponent::AccountInfo() {
    if (!m_accountInfo) {
        auto& account = data::Saved<data::StorageAccountInfo>();
        Client::LocalStorage->InitializeUserStorage(account.Uid());
        // Set only once the account's storage is open, and before the next line:
        // GetCurrentServerIdentifier calls AccountInfo() again, and with the field still null that
        // would recurse without end.
        m_accountInfo = account;
        LoginState::Instance().userIdentifier = GetCurrentServerIdentifier();
    }
    return *m_accountInfo;
}

void UserComponent::SetAccountInfo(const Ref<data::StorageAccountInfo>& account) { m_accountInfo = account; }

int UserComponent::GetUID() const { return m_accountInfo ? m_accountInfo->Uid() : 0; }

const std::string& UserComponent::UserIdentifier() const { return LoginState::Instance().userIdentifier; }

std::string UserComponent::UserID() const {
    // Only a null Facebook id falls back to the identifier.
    return m_accountInfo ? m_accountInfo->FbId().value_or(UserIdentifier()) : UserIdentifier();
}

std::string UserComponent::GetCurrentServerIdentifier() {
    // Identifiers are kept per server type, so changing the type in the configuration changes
    // which player this device logs in as.
    const core::ServerType serverType = core::GameConfig::Instance().serverType();
    std::string identifier = GetUserServerIdentifier(static_cast<int>(serverType));
    // The identifier logs the player in alone, so the line says only whether there is one.
    core::Qel_Test::Log(fmt::format("The user identifier is \"{}\" on {}", MaskSecret(identifier), ToText(serverType)));
    return identifier;
}

std::string UserComponent::GetUserServerIdentifier(int serverType) {
    // An identifier that is missing or null comes back as "".
    return AccountInfo().UserServerIdentifilerDict().ValueOr(serverType).value_or("");
}

void UserComponent::SaveUserServerIdentifier(int serverType, const OptionalText& identifier) {
    AccountInfo().UserServerIdentifilerDict().Set(serverType, identifier);
}

bool UserComponent::IsDebug() const { return IsPlayerLoaded() && UserData().IsDebug(); }

void UserComponent::SetIsDebug(bool isDebug) {
    // Before a load there is nowhere to keep the switch, so the call is dropped whole and the log
    // filter stays as it was.
    if (!IsPlayerLoaded()) return;
    UserData().IsDebug.Set(isDebug);
    Log::SetErrorsOnly(!isDebug);
}

void UserComponent::OnReceivedUserCampaignHandler(const Ref<Object>&,
                                                  const platform::UserCampaignReceivedEventArgs& record) {
    // The campaign may arrive before or after the load. After it, the value goes straight into the
    // save. Before it, the field keeps the value, and the flag set last tells InitializeUserData
    // to store it in place of the saved one.
    m_userCampaign = record.UserCampaign();
    core::DebugUtil::LogWarning("内购 真实的用户来源:{}", m_userCampaign);
    core::DebugUtil::LogWarning("内购分层:{0}", m_userCampaign);
    if (IsPlayerLoaded()) UserData().UserCampaign.Set(m_userCampaign);
    m_isGetUseCampaign = true;
}

void UserComponent::DeleteDataAndQuit() {
    // The server type is captured when the lambda is made, before DeleteAll can remove it, so both
    // runs write the same value back. The second run also covers the logout time that
    // OnApplicationQuit stores.
    const Action wipe = [serverType = core::GameConfig::Instance().serverType()] {
        engine::Prefs::DeleteAll();
        core::GameConfig::Instance().SetServerType(serverType);
    };
    Client::LocalStorage->Clear();
    wipe();
    // Once more at the very end, for whatever the rest of this frame and the quit itself store.
    engine::Application::ShuttingDown().Add(wipe);
    engine::Application::Quit();
}

bool UserComponent::VibrationsState() const { return UserData().Vibrations(); }

void UserComponent::SetVibrationsState(bool isOn) const {
    UserData().Vibrations.Set(isOn);
    ApplyVibrationSetting();
}

float UserComponent::LevelPlayTimeScale() const { return UserData().levelPlayTimeScale(); }

void UserComponent::SetLevelPlayTimeScale(float scale) const { UserData().levelPlayTimeScale.Set(scale); }

int UserComponent::HasPopTaskUi() const { return IsPlayerLoaded() ? UserData().HasPopTaskUi() : 0; }

void UserComponent::SetHasPopTaskUi(int value) const { UserData().HasPopTaskUi.Set(value); }

Ref<data::StorageList<int>> UserComponent::HasPopBuildingDoneHouse() const {
    // This is the save's own list and not a copy, so a change made through it changes the save.
    return Ref(&UserData().HasPopBuildingDoneHouseId());
}

void UserComponent::AddPopBuildingDoneHouse(int house) const { UserData().HasPopBuildingDoneHouseId().Add(house); }

// The qualification is needed: unqualified, the name would find this method again and recurse.
void UserComponent::SetUserGoodsData(int id, int count) const { progress::SetUserGoodsData(id, count); }

// The text is stored unparsed, so bad JSON is not noticed here. Null is accepted.
void UserComponent::SetTaskInfo(const OptionalText& text) const { UserData().taskData.Set(text); }

OptionalText UserComponent::GetTaskInfo() const { return UserData().taskData(); }

void DescribeUserComponent(TypeRegistry& types) {
    using Self = UserComponent;
    // Reads through AccountInfo(), so a script that merely reads either property may open the
    // account's save. Both properties give the same record, but only "AccountInfo" can be
    // assigned.
    const auto account = [](Self& self) { return Ref(&self.AccountInfo()); };
    // Scripts may pass isneedLogin to InitializeUserData, but its value has no effect.
    types.Class<Self, framework::FrameworkComponent>("UserComponent")
        .Method("InitializeUserData", [](Self& self, bool /*isneedLogin*/) { self.InitializeUserData(); },
                {"isneedLogin"}, {false})
        .Method("ReloadUserData", &Self::ReloadUserData)
        .Property("UserInfo", [](Self&) { return data::DataManager::CUserInfo; })
        .Property("AccountInfo", account, &Self::SetAccountInfo)
        .Property("StorageAccountInfo", account)
        .Method("GetUID", &Self::GetUID)
        .Property("UserID", &Self::UserID)
        .Property("UserIdentifier", &Self::UserIdentifier)
        .Method("GetUserServerIdentifier", &Self::GetUserServerIdentifier, {"serverType"})
        .Method("SaveUserServerIdentifier", &Self::SaveUserServerIdentifier, {"serverType", "identifier"})
        .Property("IsDebug", &Self::IsDebug, &Self::SetIsDebug)
        .Property("VibrationsState", &Self::VibrationsState, &Self::SetVibrationsState)
        .Property("LevelPlayTimeScale", &Self::LevelPlayTimeScale, &Self::SetLevelPlayTimeScale)
        .Property("HasPopTaskUi", &Self::HasPopTaskUi, &Self::SetHasPopTaskUi)
        .Property("HasPopBuildingDoneHouse", &Self::HasPopBuildingDoneHouse)
        .Method("AddPopBuildingDoneHouse", &Self::AddPopBuildingDoneHouse, {"house"})
        .Method("SetUserGoodsData", &Self::SetUserGoodsData, {"id", "count"})
        .Method("SetTaskInfo", &Self::SetTaskInfo, {"text"})
        .Method("GetTaskInfo", &Self::GetTaskInfo)
        .Property("UserCampaign", &Self::UserCampaign)
        .Property("IsGetUseCampaign", &Self::m_isGetUseCampaign)
        .ReadOnly()
        .Property("getSerDataCount", &Self::getSerDataCount)
        .Method("DeleteDataAndQuit", &Self::DeleteDataAndQuit);
}

}  // namespace brannock::net
