// The other save, when two compete for the device: what the scripts show of it, and what each answer does.
#include "core/config/game_config.h"
#include "core/scripting/script_events.h"
#include "core/tools/public_tools.h"
#include "data/storage/migrations.h"
#include "data/storage/storage_component.h"
#include "net/account/cloud_save.h"
#include "net/account/login_state.h"
#include "net/account/user_component.h"
#include "net/transport/network_connection_component.h"
#include "net/transport/web_socket_network_component.h"
#include "progress/player/goods.h"
#include "progress/tasks/task_manager.h"

namespace brannock::core {
namespace {

using Client = BrannockGameClient;
using Goods = Ref<Dictionary<int, int>>;
using Ids = Ref<List<int>>;
using BuildEnds = Ref<Dictionary<int, int64_t>>;

// How far the device's counters are put ahead of the cloud's when the player keeps the device's save.
constexpr uint64_t kLeadOverCloud = 100;

// Script callers may pass null for a collection. Replacing it once, when the offer is made, lets
// RestoreOfferedTasks dereference the lists without tests of its own. A collection that is present
// is handed on as the same object, not as a copy.
template <class T>
Ref<T> OrEmpty(const Ref<T>& collection) {
    return collection ? collection : MakeRef<T>();
}

// False for an offer without tasks, which the manager would take for a finished chapter.
bool RestoreOfferedTasks(const ConfirmationData& offer, const net::CloudSave& save) {
    if (offer.unLockList->empty() && offer.processList->empty() && offer.rewardList->empty()) return false;
    // The offer's own list wins; the save's list steps in only when the offer has none and the
    // save does hold tasks.
    const std::vector<int>& triggersDone =
        offer.TriggerDoneTask->empty() && save.tasks ? save.tasks->triggerDoneTask : *offer.TriggerDoneTask;
    progress::GameTaskManager& tasks = progress::GameTaskManager::Instance();
    // The trigger list is built anew, so the manager holds a list of its own and not the one
    // inside the offer.
    tasks.Init(offer.day, *offer.unLockList, *offer.processList, *offer.rewardList, *offer.delayTask, offer.isAlldone,
               MakeRef<List<int>>(triggersDone));
    tasks.OnTaskLocalDataChange(false);
    return true;
}

void DropSession() {
    // There may be no session, and then there is no key to blank; the game connection is closed
    // either way.
    if (const auto& session = net::LoginState::Instance().session) session->SetSessionKey("");
    Client::NetworkConnection->WebSocketComponent().CloseService(net::ConnectID::Game, true);
}

}  // namespace

void PublicTools::SetTargetAccountData(const std::string& userData, const std::string& uid, const std::string& channel,
                                       const Goods& goodsCount, int chapter, const Ids& unLockList,
                                       const Ids& processList, const Ids& rewardList, const BuildEnds& delayTask,
                                       bool isAlldone, const Ids& triggerDoneTask) {
    // Parsing and the test for a user module both stand ahead of the first assignment, so a throw
    // from either finds no member changed yet.
    const auto save = net::CloudSave::Parse(userData);
    const Ref<data::StorageUserInfo>& user = save.user.module;
    if (!user) throw Error(ErrorKind::Format, "The save has no user module.");

    loginChannel = channel;
    chapterID = chapter;
    m_targetAccountUserID = uid;
    // Has to run before the offer is filled in below, because accountinfo is taken from
    // m_storageAccountInfo; the other way round it would show the account of the previous offer.
    KeepModules(save);
    // The raw userData is kept beside the extracted fields because UseNewDataAndRelogin parses it
    // again, and accountinfo_str is the text it later writes over the device's account. Null
    // collections become empty ones.
    m_confirmationdata = {.day = chapter,
                          .level = user->Level(),
                          .coinCount = user->goodsCount().ValueOr(progress::DataConst::Coin),
                          .starCount = user->goodsCount().ValueOr(progress::DataConst::Star),
                          .unLockList = OrEmpty(unLockList),
                          .processList = OrEmpty(processList),
                          .rewardList = OrEmpty(rewardList),
                          .delayTask = OrEmpty(delayTask),
                          .isAlldone = isAlldone,
                          .userData = userData,
                          .accountinfo = m_storageAccountInfo,
                          .goodscount = OrEmpty(goodsCount),
                          .userinfo_str = save.user.json,
                          .mapinfo_str = save.map.json,
                          .accountinfo_str = save.account.json,
                          .versioninfo_str = save.version.json,
                          .TriggerDoneTask = OrEmpty(triggerDoneTask)};
}

void PublicTools::KeepModules(const net::CloudSave& save) {
    // Generic because each module has its own type. A part without a module leaves the kept one
    // untouched.
    const auto keep = [](auto& kept, const auto& part) {
        if (part.module) kept = part.module;
    };
    keep(m_storageUserInfo, save.user);
    keep(m_taskInfo, save.task);
    keep(m_storageVersionData, save.version);
    keep(m_storageMapInfo, save.map);
    keep(m_storageAccountInfo, save.account);
    keep(m_storageChatInfo, save.chat);
}

void PublicTools::OfferSave(const std::string& userData, const std::string& uid, const std::string& channel,
                            const Goods& goodsCount) {
    using enum progress::GameTaskStateType;
    // A save without task data is offered with the defaults of TaskData. The text is parsed here
    // for the tasks and again in SetTargetAccountData for the modules.
    const progress::TaskData tasks = net::CloudSave::Parse(userData).tasks.value_or(progress::TaskData());
    // The list names do not match the states: unLockList takes the tasks in Processing,
    // processList those in Completed, and rewardList those in GetRewardOver. Swapping them to fit
    // the names would restore tasks in the wrong state.
    SetTargetAccountData(userData, uid, channel, goodsCount, tasks.chapterID,
                         MakeRef<List<int>>(tasks.TasksIn(Processing)), MakeRef<List<int>>(tasks.TasksIn(Completed)),
                         MakeRef<List<int>>(tasks.TasksIn(GetRewardOver)),
                         MakeRef<Dictionary<int, int64_t>>(tasks.delayTimeTask), tasks.isAllDone,
                         MakeRef<List<int>>(tasks.triggerDoneTask));
}

// The action is kept only with a save that could be offered, so that it always applies the save on show.
void PublicTools::SetCloudData(const std::string& userdata, const Action& useCloundData) {
    // The cloud save belongs to the account in use, hence its own user id and an empty channel.
    // The null goods become an empty dictionary in the offer.
    OfferSave(userdata, ToText(Client::User->GetUID()), "", nullptr);
    m_useCloundData = useCloundData;
}

void PublicTools::UseNewDataAndRelogin() {
    // A copy, so that an offer made while the steps below run cannot replace the texts being
    // applied.
    const ConfirmationData offer = m_confirmationdata;
    // Checked first, while the device still has its own save and session.
    const auto save = net::CloudSave::Parse(offer.userData);
    // The account record is required because its Uid goes to OverrideAccount below; testing it
    // here means a refusal leaves the session open.
    const Ref<data::StorageAccountInfo>& account = save.account.module;
    if (!account) throw Error(ErrorKind::InvalidOperation, "No save with an account record is on offer.");

    DropSession();
    // The session is gone, so from here on tables that lack a task must not keep the player from the login.
    bool hasTasks = false;
    // If the restore throws, hasTasks stays false, just as for an offer without tasks, and
    // SetTaskData takes over below.
    Guarded([&] { hasTasks = RestoreOfferedTasks(offer, save); });
    Client::LocalStorage->SetLocalVerToZero();
    // For a bound login `targetAccountUserID` holds the sign-in id that the server names, not the user id.
    Client::LocalStorage->OverrideAccount(offer.accountinfo_str, account->Uid());

    net::UserComponent& user = *Client::User;
    // The account info in memory is cleared before the offered save is handed over, and
    // InitializeUserData comes after both.
    user.SetAccountInfo(nullptr);
    user.OnReceiveUserDataHandler(offer.userData, true);
    user.InitializeUserData();
    // SetTaskData runs only when the offer's tasks were not restored, so it does not follow a
    // restore that worked. A failure in this block skips the rest of it, but the login below still
    // goes ahead.
    Guarded([&] {
        if (!hasTasks) user.SetTaskData();
        data::UpdateStorageDataManager::Instance().UpdateData();
    });
    // Set before Relogin, which may start the login at once; OnEnterMainGame reads it to leave out
    // the launch report.
    isFacebookReLogin = true;
    Relogin();
}

void PublicTools::UseCloudDataAndRelogin() {
    // Runs the action that SetCloudData kept, ahead of the bag and the data update. The session is
    // not dropped here, unlike in the other two answers that log in again.
    m_useCloundData.CallIfSet();
    // Needs an earlier offer, since m_storageUserInfo is null until SetTargetAccountData has kept
    // one. The bag is filled with the goods of that save.
    progress::BagMananger::Instance().Init(m_storageUserInfo->goodsCount().Entries());
    data::UpdateStorageDataManager::Instance().UpdateData();
    Relogin();
}

// The user data is reloaded after the session is dropped and before the login restarts, so the
// login does not begin with what was in memory before.
void PublicTools::DropSessionAndRelogin() {
    DropSession();
    Client::User->ReloadUserData();
    Relogin();
}

void PublicTools::Relogin() {
    // The argument sets uiloadingIsNeedWaiting before the login callback runs; the event to close
    // the windows is fired only after that callback has returned.
    BackLoginPro(true);
    FireScriptEvent(HotFixBridgeEvents::UI_CLOSEALL_EVENT);
}

// A save is written with both its counters equal, so leading the cloud's last-saved one leads both.
void PublicTools::SetLocalVersionHigherCloud() {
    // A cloud counter of 250 puts the device at 350. It needs an offer whose save had a version
    // module, as the pointer is null before that. This answer changes only the counter and starts
    // no new login.
    Client::LocalStorage->SetLocalVer(m_storageVersionData->LocalLastSavedVersion() + kLeadOverCloud);
}

void DescribeSaveOffer(TypeRegistry& types) {
    using Data = ConfirmationData;
    using Text = std::string;
    // The constructor lists 17 types and 17 names in the order of the struct's fields. A field
    // added or moved in ConfirmationData has to be added or moved in both lists too.
    types.Class<Data>("ConfirmationData")
        .Constructor<int, int, int, int, Ids, Ids, Ids, BuildEnds, bool, Text, Ref<data::StorageAccountInfo>, Goods,
                     Text, Text, Text, Text, Ids>({"day", "level", "coinCount", "starCount", "unLockList",
                                                   "processList", "rewardList", "delayTask", "isAlldone", "userData",
                                                   "accountinfo", "goodscount", "userinfo_str", "mapinfo_str",
                                                   "accountinfo_str", "versioninfo_str", "TriggerDoneTask"})
        .Property("day", &Data::day)
        .Property("level", &Data::level)
        .Property("coinCount", &Data::coinCount)
        .Property("starCount", &Data::starCount)
        .Property("unLockList", &Data::unLockList)
        .Property("processList", &Data::processList)
        .Property("rewardList", &Data::rewardList)
        .Property("delayTask", &Data::delayTask)
        .Property("isAlldone", &Data::isAlldone)
        .Property("userData", &Data::userData)
        .Property("accountinfo", &Data::accountinfo)
        .Property("goodscount", &Data::goodscount)
        .Property("userinfo_str", &Data::userinfo_str)
        .Property("mapinfo_str", &Data::mapinfo_str)
        .Property("accountinfo_str", &Data::accountinfo_str)
        .Property("versioninfo_str", &Data::versioninfo_str)
        .Property("TriggerDoneTask", &Data::TriggerDoneTask);

    using Self = PublicTools;
    // Adds the members for the save offer to the script class that DescribePublicTools also
    // describes; being a friend lets it name the private ones. GetTargetAccountData is a property
    // whose lambda returns by value, so a script that sets a field changes its own copy, though
    // the collections behind the Refs are shared. OfferSave and DropSessionAndRelogin are not
    // registered and remain for C++ callers.
    types.Class<Self>("PublicTools")
        .Property("loginChannel", &Self::loginChannel)
        .Property("targetAccountUserID", &Self::m_targetAccountUserID)
        .Property("chapterID", &Self::chapterID)
        .Property("storageUserInfo", &Self::m_storageUserInfo)
        .Property("taskInfo", &Self::m_taskInfo)
        .Property("storageVersionData", &Self::m_storageVersionData)
        .Property("storageMapInfo", &Self::m_storageMapInfo)
        .Property("storageAccountInfo", &Self::m_storageAccountInfo)
        .Property("storageChatInfo", &Self::m_storageChatInfo)
        .Property("GetTargetAccountData", [](Self& self) { return self.GetTargetAccountData(); })
        .Method("SetTargetAccountData", &Self::SetTargetAccountData,
                {"userData", "uid", "loginChannel", "goodsCount", "chapterID", "unLockList", "processList",
                 "rewardList", "delayTask", "isAlldone", "triggerDoneTask"})
        .Method("SetCloudData", &Self::SetCloudData, {"userdata", "useCloundData"})
        .Method("UseNewDataAndRelogin", &Self::UseNewDataAndRelogin)
        .Method("UseCloudDataAndRelogin", &Self::UseCloudDataAndRelogin)
        .Method("SetLocalVersionHigherCloud", &Self::SetLocalVersionHigherCloud);
}

}  // namespace brannock::core
