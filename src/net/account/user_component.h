// The player's account: loading the local player, the two-stage login, the choice between the device's save and the
// cloud's, and the binding of outside accounts. It is `BrannockGameClient::User`.
#pragma once

#include "base/text.h"
#include "framework/event_component.h"

namespace brannock::data {
struct StorageAccountInfo;
template <class T>
class StorageList;
}

namespace brannock::platform {
struct UserCampaignReceivedEventArgs;
}

namespace brannock::net {

class S2CMessageBase;
struct CloudSave;
struct SCLogin;

namespace ChannelFlag {
inline constexpr const char *GUEST = "guest", *APPLE = "apple", *FACEBOOK = "facebook";
}

enum class ThirdAccountSysType { facebook, apple };

class UserComponent final : public framework::FrameworkComponent {
public:
    // What a bind callback is told.
    enum BindResult { kNotBound, kBound, kOwnedByAnother };

    // The local player (user_component.cpp). The player state is `progress::Player()`.
    void InitializeUserData();
    void ReloadUserData();
    bool IsNewUser();
    // The first use opens the account's save. Setting null makes the next use do so again.
    data::StorageAccountInfo& AccountInfo();
    void SetAccountInfo(const Ref<data::StorageAccountInfo>& account);
    bool HasAccountInfo() const { return !m_accountInfo.IsNull(); }
    // These three load nothing, and are 0 or "" until the account record is there.
    int GetUID() const;
    const std::string& UserIdentifier() const;
    // For payments and analytics: the Facebook id when one is stored, or else the identifier.
    std::string UserID() const;
    std::string GetUserServerIdentifier(int serverType);
    void SaveUserServerIdentifier(int serverType, const OptionalText& identifier);
    // Also sets the log filter. False, and not settable, before a player is loaded.
    bool IsDebug() const;
    void SetIsDebug(bool isDebug);
    // The user module's switches and marks. Setting the vibration switch also switches the haptics.
    bool VibrationsState() const;
    void SetVibrationsState(bool isOn) const;
    float LevelPlayTimeScale() const;
    void SetLevelPlayTimeScale(float scale) const;
    // 0 before a player is loaded.
    int HasPopTaskUi() const;
    void SetHasPopTaskUi(int value) const;
    Ref<data::StorageList<int>> HasPopBuildingDoneHouse() const;
    // A house that is there already is added again.
    void AddPopBuildingDoneHouse(int house) const;
    void SetUserGoodsData(int id, int count) const;
    // The user module's task JSON.
    void SetTaskInfo(const OptionalText& text) const;
    OptionalText GetTaskInfo() const;
    // Kept for the scripts; nothing calls it.
    void SetonHttpsLoginCallBack(Action callback) { onHttpsLoginCallBack = std::move(callback); }
    void OnReceivedUserCampaignHandler(const Ref<Object>& sender,
                                       const platform::UserCampaignReceivedEventArgs& record);
    int UserCampaign() const { return m_userCampaign; }
    // Only the selected server type survives.
    void DeleteDataAndQuit();

    // The login (user_login.cpp). How far it has come is in `LoginState`.
    void OnLoginInit();
    // Without `isSessionUnuse`, a session that is held is kept and nothing is sent.
    void StartHttpLogin(bool isSessionUnuse);
    // Game-websocket logins in this run.
    int m_nLoginTimes = 0;

    // The choice of a save, and the server's task data (user_save_choice.cpp).
    // `isFromFacebook`: the text is another account's, which the player has already chosen.
    void OnReceiveUserDataHandler(const std::string& userData, bool isFromFacebook);
    // Takes the cloud save's counters; 1 when it wins.
    int GetVersionCompareRes(uint64_t localVer, uint64_t localSavVer) const;
    // Restores the task manager from the save, or starts the story.
    void SetTaskData();
    // Each reads a module's JSON and puts it in the save's cache in place of the module of that key.
    void CoverTaskData(const std::string& json) const;
    void CoverUserInfoData(const std::string& json) const;
    void CoverStorageVersionData(const std::string& json) const;
    void CoverStorageMapInfo(const std::string& json) const;
    // Copies the current user's save to the key of account `id`.
    void CoverAccountData(int id) const;
    // The local save's two counters, for the debug panel and the account switch. Only the first does not save.
    void SetLocalVerToZero() const;
    void ReduceLocalVersionData(uint64_t num) const;
    void SetLocalVer(uint64_t num) const;
    // Writes nothing.
    void LogDataVersion() const {}

    // Outside accounts (user_binding.cpp).
    void BindThridAccountSys(ThirdAccountSysType type, const Delegate<void(int)>& callback);
    // Apple only; otherwise nothing is sent and nothing calls back.
    void UnBindThridAccountSys(ThirdAccountSysType type, const Delegate<void(bool)>& callback);
    void SetLoginTypeAndId(const OptionalText& channel, const OptionalText& id);
    // A Facebook id is stored.
    bool isBindFB();
    // The stored Apple id is neither null nor "".
    bool IsHasLoginAppleId();

    void OnApplicationQuit() override;

private:
    friend void DescribeUserComponent(TypeRegistry& types);
    friend void DescribeUserLogin(TypeRegistry& types);
    friend void DescribeUserSaveChoice(TypeRegistry& types);
    friend void DescribeUserBinding(TypeRegistry& types);

    static constexpr int m_defaultCampaign = 4;

    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void DropReferences() override;

    std::string GetCurrentServerIdentifier();
    static void ApplySoundSettings();
    static void ApplyVibrationSetting();

    void LoginCheatCheck();
    void InitLogInModule();
    void DestroyLogInModule();
    void LoginHttp();
    void OnHttpCallBack(S2CMessageBase& reply);
    void OnHttpLoginSuccessful(SCLogin& reply);
    void OnHttpLoginFail();
    void WhiteHandLogin() const;
    void OnWebsocketLoginSuccess(const Ref<Object>& sender, framework::GameEventArgs& record);
    void WebSocketLoginFailed(const Ref<Object>& sender, framework::GameEventArgs& record);
    void UpdateAccountInfo(const SCLogin& reply);
    void GetServerMangerConsts();
    void OnConstCallBack(S2CMessageBase& reply);

    void UseCloudDataAndLogin(const CloudSave& save, bool isAccountSwitch);
    void GetUserData();
    void SendGetTaskData();
    void OnGetDataCallBack(S2CMessageBase& reply);
    void OnGetTaskDataMessageCallBack(S2CMessageBase& reply);
    void CheckIsGetGoodsCount() const;

    void BindAccountCallBack(S2CMessageBase& reply);
    void OnUnBoundUserDoneCallBack(S2CMessageBase& reply);

    // The login's own fields live in `LoginState`, each named there. m_storageComponent, m_userDataInfo and m_userInfo
    // are not held: they are `Client::LocalStorage`, its `StorageUserInfo` module (`UserData`) and
    // `DataManager::CUserInfo`.
    Ref<data::StorageAccountInfo> m_accountInfo;
    int m_userCampaign = m_defaultCampaign;
    bool m_isGetUseCampaign = false;

    // The last successful reply of the HTTPS login. The account takes it over once the websocket login holds.
    Ref<SCLogin> sclogin;
    OptionalText m_userTag;  // `UserTag`
    Action onHttpsLoginCallBack;
    int mLoginTimeStamp = 0;
    bool mIsCheating = false;

    bool isNeedGetTaskCount = false, isGetGoodsCount = false;
    Delegate<void(int)> onOverCallBack;
    Delegate<void(bool)> onOverUnBindCallBack;

    // Kept for the scripts.
    int getSerDataCount = 0;
};

void DescribeUserComponent(TypeRegistry& types);
void DescribeUserLogin(TypeRegistry& types);
void DescribeUserSaveChoice(TypeRegistry& types);
void DescribeUserBinding(TypeRegistry& types);

}  // namespace brannock::net
