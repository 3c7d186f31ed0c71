// Which save the game goes on with after a login, and the goods and tasks that the server keeps beside the save.
#include "core/tools/public_tools.h"
#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"
#include "map/house/map_manager.h"
#include "net/account/cloud_save.h"
#include "net/account/login_state.h"
#include "net/account/user_component.h"
#include "net/json/masking.h"
#include "net/json/message_handler.h"
#include "net/json/message_tools.h"
#include "net/json/replies.h"
#include "net/json/status_code.h"
#include "platform/notifications/local_notifications.h"
#include "progress/player/user_info.h"
#include "progress/tasks/task_manager.h"

namespace brannock::net {
namespace {

using Client = core::BrannockGameClient;
using core::PublicTools;

// The pointer is dereferenced afresh on each call, so LocalStorage has to be set before any
// function below that touches the save runs.
data::StorageComponent& Storage() { return *Client::LocalStorage; }

progress::GameTaskManager& Tasks() { return progress::GameTaskManager::Instance(); }

// Asked twice on the way to the server's tasks: before the request in GetUserData, and again when
// the reply arrives.
bool HasTaskText() { return !IsNullOrEmpty(progress::Player().UserData().taskData()); }

// A null module stands for a part that the incoming data lacks, and the local module then stays as
// it is.
void Cover(const Ref<data::StorageBase>& module) {
    if (module) Storage().CoverData(*module);
}

void TakeNoticeStateFromDevice() {
    progress::Player().SetNoticeState(platform::TSLocalNotificationExtension::GetNotificationEnabled());
}

// The server's copy may be the only one of the player's progress, so it is not overwritten either.
void RefuseCloudSave(const Error& error) {
    // This path leaves saveChosenUid untouched, so it does not name the account as one whose save
    // has been settled.
    LoginState::Instance().isCloudSaveUnread = true;
    Log::Error("The cloud save cannot be read, and is neither adopted nor replaced: {}", MaskCredentials(error.what()));
}

}  // namespace

// An empty text starts a new storage for the account, an unreadable one changes no save, and a
// readable one is compared by version. After the comparison the local save is uploaded, the cloud
// save is adopted at once, or the adoption is left to a callback.
void UserComponent::OnReceiveUserDataHandler(const std::string& userData, bool isFromFacebook) {
    PublicTools& tools = PublicTools::Instance();
    // Cleared before parsing, so that a failure at an earlier login does not outlive a later
    // success.
    LoginState::Instance().isCloudSaveUnread = false;
    tools.isShowCG = userData.empty();
    if (userData.empty()) {
        LoginState::Instance().saveChosenUid = AccountInfo().Uid();
        Storage().InitializeUserStorage(AccountInfo().Uid());
        return TakeNoticeStateFromDevice();
    }

    CloudSave save;
    try {
        save = CloudSave::Parse(userData);
    } catch (const Error& error) {
        // Returning here keeps control from both SaveDataToRemote and the Cover calls, either of
        // which would replace one of the two saves.
        return RefuseCloudSave(error);
    }
    LoginState::Instance().saveChosenUid = AccountInfo().Uid();
    const auto& version = save.version.module;
    // A cloud save without a version module cannot win, and counts as the older one.
    const bool cloudWins =
        version && GetVersionCompareRes(version->LocalStorageVersion(), version->LocalLastSavedVersion()) == 1;
    core::Qel_Test::Log(std::string("当前使用的数据:       ") + (cloudWins ? "服务器数据" : "本地数据"));

    // Equal versions land here too: with 5 and 4 on both sides, neither 4 < 4 nor 5 < 5 holds, so
    // the local save is uploaded.
    if (!cloudWins) {
        Storage().SaveDataToRemote();
    } else if (isFromFacebook || tools.IshasPopDataDifferent()) {
        // No reload is needed after this return, as the adoption does its own.
        return UseCloudDataAndLogin(save, isFromFacebook);
    } else {
        tools.isLocalDataDifferentCloud = true;
        // The callback can run after this method has ended, so it holds a reference to the
        // component and its own copy of the text, which it parses again. Until then nothing is
        // uploaded or covered, and the game goes on with the local save.
        tools.SetCloudData(
            userData, [self = Ref(this), userData] { self->UseCloudDataAndLogin(CloudSave::Parse(userData), false); });
    }
    ReloadUserData();
}

// The result is 1 when the given save is ahead in either number and 0 otherwise, never negative.
// Own version 12 saved at 9, against 10 saved at 11, gives 1 because 9 < 11, although 12 is above
// 10.
int UserComponent::GetVersionCompareRes(uint64_t localVer, uint64_t localSavVer) const {
    const uint64_t ownSaved = Storage().LocalLastSavedVersion(), own = Storage().LocalVersion();
    core::Qel_Test::Log(fmt::format("版本号判断；    {}    {}     {}    {}", ownSaved, localSavVer, own, localVer));
    return ownSaved < localSavVer || own < localVer;
}

// The modules are covered first, then the user data is reloaded, and only then are the managers
// started again, since they read their state from what has been reloaded.
void UserComponent::UseCloudDataAndLogin(const CloudSave& save, bool isAccountSwitch) {
    Cover(save.task.module);
    Cover(save.user.module);
    Cover(save.version.module);
    Cover(save.map.module);
    ReloadUserData();
    // Whatever still held the old save's state would write it over the adopted one with its next change.
    progress::Player().Init();
    progress::BagMananger::Instance().Init(progress::Player().UserData().goodsCount().Entries());
    // The task manager would write the old save's tasks over the adopted ones. An account switch has restored its
    // tasks already, and tables that lack a task must not leave the adoption half done.
    if (!isAccountSwitch) Guarded([this] { SetTaskData(); });
    map::MapManager::InitData();

    ApplySoundSettings();
    map::MapManager::RefreshAllMapObj();
    ApplyVibrationSetting();
    TakeNoticeStateFromDevice();
    // The exchange empties the pending channel as it is stored, so a later adoption does not apply
    // the same value again.
    if (std::string& channel = PublicTools::Instance().loginChannel; !channel.empty()) {
        AccountInfo().userLoginChannel.Set(std::exchange(channel, {}));
    }
    Storage().SaveDataToLocalOnGetDataFromSer();
}

// With no task data and isMustLogin true, neither branch runs and the task manager keeps its
// state.
void UserComponent::SetTaskData() {
    if (Tasks().GetTaskData()) {
        Tasks().Init();
        Tasks().OnTaskLocalDataChange(true);
    } else if (!PublicTools::Instance().isMustLogin()) {
        Tasks().InitWhitFirstTask();
    }
}

// Like the three JSON methods below, this replaces one module and stops there. The reload and the
// manager restarts of UseCloudDataAndLogin are left to the caller.
void UserComponent::CoverTaskData(const std::string& json) const { Cover(data::StorageTaskInfo::Parse(json)); }

void UserComponent::CoverUserInfoData(const std::string& json) const { Cover(data::StorageUserInfo::Parse(json)); }

void UserComponent::CoverStorageVersionData(const std::string& json) const {
    Cover(data::StorageVersionData::Parse(json));
}

void UserComponent::CoverStorageMapInfo(const std::string& json) const { Cover(data::StorageMapInfo::Parse(json)); }

void UserComponent::CoverAccountData(int id) const { Storage().CoveDataUseNewAccountId(id); }

void UserComponent::SetLocalVerToZero() const { Storage().SetLocalVerToZero(); }

void UserComponent::ReduceLocalVersionData(uint64_t num) const { Storage().ReduceLocalVersionData(num); }

void UserComponent::SetLocalVer(uint64_t num) const { Storage().SetLocalVer(num); }

void UserComponent::GetUserData() {
    // Registered ahead of the send, so that the handler is in place when the reply comes.
    MessageHandler::RegisterMessageHandler(SCWsGetGoodCounts::MessageID, {this, &UserComponent::OnGetDataCallBack});
    MessageTools::SendCSWsGetGoodsDataMessage();
    if (HasTaskText()) return;
    SendGetTaskData();
    isNeedGetTaskCount = true;
}

void UserComponent::SendGetTaskData() {
    MessageHandler::RegisterMessageHandler(SCWsGetTaskData::MessageID,
                                           {this, &UserComponent::OnGetTaskDataMessageCallBack});
    MessageTools::SendCSWsGetTaskDataMessage();
}

void UserComponent::OnGetDataCallBack(S2CMessageBase& reply) {
    // Done before the response code is looked at, so a failed reply ends the registration as well.
    MessageHandler::UnRegisterMessageHandler(SCWsGetGoodCounts::MessageID, {this, &UserComponent::OnGetDataCallBack});
    if (reply.ResponseCode() != REQUEST_SUCCESS) return;
    isGetGoodsCount = true;
    progress::BagMananger::Instance().Init(reply.As<SCWsGetGoodCounts>().goodsCount);
    CheckIsGetGoodsCount();
}

void UserComponent::OnGetTaskDataMessageCallBack(S2CMessageBase& reply) {
    if (reply.ResponseCode() != REQUEST_SUCCESS) return;
    // A task text may have arrived while the request was under way, for instance with an adopted
    // save. It then takes precedence and the server's lists are dropped.
    if (!HasTaskText()) {
        const auto& data = reply.As<SCWsGetTaskData>();
        Tasks().Init(data.chapterId, data.unLockList, data.processList, data.rewardList, data.delayTask, data.isAlldone,
                     nullptr);
        map::MapManager::RefreshAllMapObj();
        Tasks().SetLocalDataBaseSerData();
    }
    CheckIsGetGoodsCount();
}

// Both callbacks end here because either reply may come first. A task reply that comes before the
// goods does nothing here, and the goods reply then makes the call.
void UserComponent::CheckIsGetGoodsCount() const {
    // Asking moves a task text that an old version left in the key-value store into the save.
    if (isGetGoodsCount && isNeedGetTaskCount) Tasks().GetTaskData();
}

void DescribeUserSaveChoice(TypeRegistry& types) {
    using Self = UserComponent;
    // The names are strings apart from the member pointers, so renaming a method in C++ does not
    // change the name it is registered under.
    types.Class<Self, framework::FrameworkComponent>("UserComponent")
        .Method("GetVersionCompareRes", &Self::GetVersionCompareRes, {"localVer", "localSavVer"})
        .Method("CoverTaskData", &Self::CoverTaskData, {"json"})
        .Method("CoverUserInfoData", &Self::CoverUserInfoData, {"json"})
        .Method("CoverStorageVersionData", &Self::CoverStorageVersionData, {"json"})
        .Method("CoverStorageMapInfo", &Self::CoverStorageMapInfo, {"json"})
        .Method("CoverAccountData", &Self::CoverAccountData, {"id"})
        .Method("SetLocalVerToZero", &Self::SetLocalVerToZero)
        .Method("ReduceLocalVersionData", &Self::ReduceLocalVersionData, {"num"})
        .Method("SetLocalVer", &Self::SetLocalVer, {"num"})
        .Method("LogDataVersion", &Self::LogDataVersion)
        .Method("SetTaskData", &Self::SetTaskData)
        .Method("GetUserData", &Self::GetUserData)
        .Method("OnGetTaskDataMessageCallBack", &Self::OnGetTaskDataMessageCallBack, {"reply"});
}

}  // namespace brannock::net
