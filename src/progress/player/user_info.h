// The player's state, for native code and the scripts alike: a facade over the save, the bag and the timed goods.
// What is only a field of the save is read and written through `UserData()`.
#pragma once

#include "data/storage/modules.h"
#include "progress/player/goods.h"
#include "progress/player/timed_goods.h"

namespace brannock::progress {

class C_UserInfo : public Object {
public:
    // Further analytics parameters: a key, its value, the next key...
    using BIParams = std::vector<std::string>;
    // Only ever called with true.
    using SuccessCallback = Delegate<void(bool)>;

    // Switches the chapter, ticket and shop tables to the variants of the saved pay stage.
    explicit C_UserInfo(data::StorageUserInfo& userData);
    C_UserInfo(const C_UserInfo&) = delete;

    void Init() {
        _lifeModule.Init();
        _propTimeSpan.Init();
    }
    // Binds the modules of the save that has replaced the player's. Refilling the bag is the caller's business.
    void ReloadData();
    void InitTimeLimitedInfo();
    void SetUserDefaultData();
    // Once a frame.
    void Update();

    data::StorageUserInfo& UserData() const { return *m_storageUserInfo; }

    // Goods. Counts may go negative, and an id without a row in the goods table changes nothing.
    // Time-span goods have no count; see `GetLimitedTime`.
    int GetGoodsCount(int goodsId) const;
    bool IsEnough(int goodsId, int count) const { return GetGoodsCount(goodsId) >= count; }
    // `isSendToSev` changes nothing here: goods reach the server with the save.
    void SetGoodsCount(int goodsId, int count, bool isSendToSev = true);
    // Time-span goods count in seconds. `nChangeType` is the reason, for the analytics.
    void ChangeGoodsCount(int goodsId, int count, int nChangeType, const BIParams& BIParams = {},
                          const SuccessCallback& pSuccessCallback = {}, bool isSendToSev = true);
    // Takes "id:count". Here time-span goods count in units of their row's `ConsumeNum`.
    void ChangeGoodsCount(const std::string& goodsData, int nChangeType, const BIParams& BIParams = {},
                          const SuccessCallback& pSuccessCallback = {});
    void ChangeGoodsCount(const std::vector<std::string>& goodsDataList, int nChangeType, const BIParams& BIParams = {},
                          const SuccessCallback& pSuccessCallback = {});
    void ChangeGoodsCountNotSend(int goodsId, int count, int nChangeType, const BIParams& BIParams = {},
                                 const SuccessCallback& pSuccessCallback = {});

    int Life() const { return _lifeModule.GetCurLife(); }
    int LifeRecoverCD() const { return _lifeModule.TimeCountDown(); }
    void RecoverFullLife() { _lifeModule.RecoverFullLife(); }

    // The seconds left of time-span goods.
    int GetLimitedTime(int goodsId) { return _propTimeSpan.GetCountDown(goodsId); }
    bool HasTimeLimitedGoods(int goodsId) { return GetLimitedTime(goodsId) > 0; }
    void ClearPropTimeSpan(int goodsId) { _propTimeSpan.ChangeTime(goodsId, 0); }

    // Expiring goods are a list of expiry times on the device's clock, one for each unit.
    data::StorageList<int>& GetLimitOnceGoods(int goodsConfId);
    void AddLimitOnceGoods(int goodsConfId, int count);
    // Those that expire first, whatever the sign of the count.
    void RemoveLimitOnceGoodsByCount(int goodsConfId, int count);
    void RemoveLimitOnceGoods(int goodsConfId, int timerSecond);
    // These drop the units that have expired, and return how many are left.
    int UpdateLimitOnceGoodsCount(int goodsConfId, int nChangeType, const BIParams& BIParams = {});
    int ChangeLimitOnceGoodsRemainTime(int goodsConfId, int changeTimeSeconds, int nChangeType,
                                       const BIParams& BIParams = {});
    int TimerTicketCount();

    // The profile. These two getters store 1 in place of a value that was never set.
    int Level();
    int SelectingHeroId();
    // Tells the servers, changed or not.
    void SetLevel(int level);
    void SetNoticeState(bool isOn);
    void SetNewUserLayer(int layer);

    void AddLimitBuyTimes(int nStoreID);
    bool IsBoughtProduct() const { return UserData().LimitBuyTimes().Count() > 0; }
    // The dearest item ever bought.
    int MaxStorePrice() const;

    // The time-span boosters stay.
    void ClearEquipedGoodsIdList();
    // Flips the level's mark, so a second call clears it.
    void SaveHellUseLevelList(int id);
    bool IsInHellUseLevelList(int id) const;

    // Scripts may replace these three.
    Ref<data::StorageActivityInfo> m_StorageActivityInfo;
    Ref<data::StorageChatInfo> m_StorageChatInfo;
    Ref<List<int>> BuyGoodsList = MakeRef<List<int>>();

private:
    void Bind(data::StorageUserInfo& userData);
    void Gain(int goodsId, int consumeType, int count);
    void Spend(int goodsId, int consumeType, int count);
    void ResetSubsidyWhenDue();

    Ref<data::StorageUserInfo> m_storageUserInfo;
    PropTimeSpanModule _propTimeSpan{*this};
    LifeModule _lifeModule{*this};
    float _updateNewTicketCountdown = 0;
};

// The current player; a null-reference error before one is loaded.
C_UserInfo& Player();

void DescribeUserGoods(TypeRegistry& types);
void DescribeUserProfile(TypeRegistry& types);

}  // namespace brannock::progress
