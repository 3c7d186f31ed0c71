// What the start-up, the login, the network and the scripts share: launch analytics, a few flags, the queue of goods
// changes, and the other save when the player must choose between two.
#pragma once

#include "base/collections.h"
#include "base/reflection/value.h"
#include "base/text.h"
#include "core/utils/singleton.h"
#include "core/utils/tween_data.h"

namespace brannock::data {
struct StorageAccountInfo;
struct StorageChatInfo;
struct StorageMapInfo;
struct StorageTaskInfo;
struct StorageUserInfo;
struct StorageVersionData;
}  // namespace brannock::data

namespace brannock::engine {
class Animation;
class RectTransform;
}  // namespace brannock::engine

namespace brannock::progress {
template <class T1, class T2, class T3>
struct Triangle;
}  // namespace brannock::progress

namespace brannock::net {
struct CloudSave;
struct CSWsChangeItem;
struct SCWsItemChanged;
}  // namespace brannock::net

namespace brannock::core {

// The other save, as the scripts show it to the player.
struct ConfirmationData {
    int day = 0;  // Its chapter.
    int level = 0, coinCount = 0, starCount = 0;
    // The tasks that are open, completed and rewarded.
    Ref<List<int>> unLockList, processList, rewardList;
    Ref<Dictionary<int, int64_t>> delayTask;
    bool isAlldone = false;
    std::string userData;
    Ref<data::StorageAccountInfo> accountinfo;
    Ref<Dictionary<int, int>> goodscount;
    std::string userinfo_str, mapinfo_str, accountinfo_str, versioninfo_str;
    Ref<List<int>> TriggerDoneTask;
};

class PublicTools : public LazySingleton<PublicTools> {
public:
    static void LaunchGameState(const std::string& progress, const std::string& state);
    // The hook where the services report their start-up step. It does nothing.
    static void OpenGameBI(int /*progress*/) {}
    void LaunchEnterGame();
    void OnEnterMainGame();

    void SetBackLoginProcedureLogin(const Action& action);
    void BackLoginPro(bool wait);
    // Setting it lasts for this run only.
    bool isMustLogin();
    void SetIsMustLogin(bool mustLogin);
    // Whether this device has ever shown the choice of saves. From then on a newer cloud save is taken unasked.
    bool IshasPopDataDifferent();
    void SetIshasPopDataDifferent(bool wasShown);

    // Goods changes that the server has yet to confirm. Each store replaces what an earlier run left, so replay first.
    // A duplicate-key error for a version that is queued.
    void SetChangeGoodCountSave(const net::CSWsChangeItem& message);
    void RemoveChangeGoodCountSave(const net::SCWsItemChanged& reply);
    // Sends the stored changes as one message, once a run.
    void CheckIsNeedSendItemChangeMessage();
    void SaveData() const;

    // These two take a server constant. A bad one is logged and changes nothing.
    void SetNetBiLogState(const OptionalText& text);
    void SetConnectTimeOut(const OptionalText& text);
    void SendNotSendMessage();
    bool GetNetState() const;

    // Utilities for the scripts.
    static std::string StringFormat(const std::string& format, const Value& a0);
    static std::string StringFormat(const std::string& format, const Value& a0, const Value& a1);
    static std::string StringFormat(const std::string& format, const Value& a0, const Value& a1, const Value& a2);
    static std::string StringFormat(const std::string& format, const Value& a0, const Value& a1, const Value& a2,
                                    const Value& a3);
    static std::string StringFormat(const std::string& format, const std::vector<Value>& args);
    // Null for an empty text.
    static Ref<List<progress::Triangle<int, int, int>>> string2List_Triangle_int_int_int(const OptionalText& text);
    static progress::Triangle<int, int, int> string2_Triangle_int_int_int(const std::string& text);
    static int64_t GetTimeStamp();
    static std::string GameVersion();
    static std::string AssetVersion();
    std::string GetTimeStr() const;
    void QuitGame();
    // Leaves the object on the clip's first frame; a null-reference error for a clip it lacks.
    void RestAAnimation(engine::Animation& animation, const std::string& clip);
    // Stops the clip whatever the flag.
    void SetAAnimationState(engine::Animation& animation, const std::string& clip, bool flag);
    // The scripts still call these, which have no effect.
    void WorldPosToUiPos(Vector3 position);
    void CheckLoginATT() {}
    std::string GetIOSSystemVersion() const;
    // The move keeps no start position, so `startPos` is not read.
    void TweenPoisition(const Ref<engine::RectTransform>& tweenTrs, const Ref<engine::RectTransform>& targetTrs,
                        const Value& startPos, float during, float delay, const Delegate<void(int)>& callBack, int id);
    bool EqualObjNull(const Value& object) const;
    void SetUseNewDataAndReloginCallBack(const Action& action);

    // Steps the queued moves.
    void OnUpdate(float deltaTime);

    // The choice between two saves (save_offer.cpp). A save that cannot be read, or that has no user module, is a
    // format error and leaves the offer as it was, so that no offer holds one account's id with another's save.
    void SetTargetAccountData(const std::string& userData, const std::string& uid, const std::string& channel,
                              const Ref<Dictionary<int, int>>& goodsCount, int chapter,
                              const Ref<List<int>>& unLockList, const Ref<List<int>>& processList,
                              const Ref<List<int>>& rewardList, const Ref<Dictionary<int, int64_t>>& delayTask,
                              bool isAlldone, const Ref<List<int>>& triggerDoneTask);
    // The same, with the tasks that the save itself holds.
    void OfferSave(const std::string& userData, const std::string& uid, const std::string& channel,
                   const Ref<Dictionary<int, int>>& goodsCount);
    void SetCloudData(const std::string& userdata, const Action& useCloundData);
    const ConfirmationData& GetTargetAccountData() const { return m_confirmationdata; }
    // The three answers: the other account's save, this account's cloud save, or the device's.
    void UseNewDataAndRelogin();
    void UseCloudDataAndRelogin();
    void SetLocalVersionHigherCloud();
    // Logs in afresh with the device's save, under the identifier that is now stored.
    void DropSessionAndRelogin();

    // Returns the start-up to the login.
    Action BackLoginProcedureLoginCallback;
    // The account has no cloud save: a new player.
    bool isShowCG = false;
    bool SpecialSpeedUp = false;
    // 0 an update is needed, 1 none is, 2 not known.
    int m_NeedUpdateVersion = 2;
    // A newer cloud save waits for the player's choice, and nothing is uploaded. Only the scripts clear it.
    bool isLocalDataDifferentCloud = false;
    bool uiloadingIsNeedWaiting = false;
    bool isneedReLoadScene = true;
    // The player has switched to another account.
    bool isFacebookReLogin = false;
    bool isLogClose = false, isLogError = false, isLogOverTime = false;
    // The offered account's, until its save is adopted.
    std::string loginChannel;
    // Kept for the scripts; nothing runs it.
    Action UseNewDataAndReloginCallBack;

    // The stored "isMustLogin" once read (-1 before), and the flag it gives.
    int mustloginTemp = -1;
    bool mustloginresult = false;
    // The stored "ishasPopDataDifferent" once read (-1 before).
    int ishasPopDataDifferent = -1;
    // The JSON of each queued goods-change message, by its version.
    Ref<Dictionary<int64_t, std::string>> goodsdata = MakeRef<Dictionary<int64_t, std::string>>();
    // The replay of the queue has run in this process.
    bool ishasCheckItemChange = false;
    // The pending moves of `TweenPoisition`.
    std::vector<TweenData> tweens;

    static inline std::string testid = "TEST_996";
    // Test login ids for the scripts.
    std::string TestFBID = testid + "_fb", TestAppleID = testid + "_apple";

private:
    friend void DescribePublicTools(TypeRegistry& types);
    friend void DescribeSaveOffer(TypeRegistry& types);

    void KeepModules(const net::CloudSave& save);
    void Relogin();

    // `confirmationdata`.
    ConfirmationData m_confirmationdata;
    Action m_useCloundData;
    std::string m_targetAccountUserID;
    int chapterID = 0;
    // Of the offered save. One that it lacks stays from the offer before.
    Ref<data::StorageUserInfo> m_storageUserInfo;
    Ref<data::StorageTaskInfo> m_taskInfo;
    Ref<data::StorageVersionData> m_storageVersionData;
    Ref<data::StorageMapInfo> m_storageMapInfo;
    Ref<data::StorageAccountInfo> m_storageAccountInfo;
    Ref<data::StorageChatInfo> m_storageChatInfo;
};

void DescribePublicTools(TypeRegistry& types);
void DescribeSaveOffer(TypeRegistry& types);

}  // namespace brannock::core
