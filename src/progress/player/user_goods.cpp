// The goods of `C_UserInfo`: counted, timed and expiring.
#include "base/log.h"
#include "core/game_client.h"
#include "core/utils/common_util.h"
#include "engine/prefs/prefs.h"
#include "net/clock/system_clock.h"
#include "platform/analytics/bi_component.h"
#include "progress/player/user_info.h"
#include "tables/shop.h"

namespace brannock::progress {
namespace {

using tables::ConfGoods;
using BIParams = C_UserInfo::BIParams;
using SuccessCallback = C_UserInfo::SuccessCallback;

// The change type reported when expired units are dropped as a side effect of another call, and
// not for a reason the caller gave.
constexpr int kExpiredReason = 53;
// A count at or below this is logged by `SetGoodsCount`, but still stored.
constexpr int kSuspectCount = -20000;
// Each unit is an entry of the save, so a goods may hold no more than this many, however they were added.
constexpr int kMostExpiringUnits = 100'000;

// Two readings of this clock are in use here: expiry times are set and tested with `Now()`, while
// change stamps and the ticket reset use `ServerTime()`. A new comparison must take the reading
// its stored value was made with.
net::SystemClock& Clock() { return *core::BrannockGameClient::SystemClock; }

void ReportGoods(int goodsId, int change, int current, int reason, const BIParams& extra) {
    platform::EventParams params{{"GoodsID", ToText(goodsId)},
                                 {"ChangeCount", ToText(change)},
                                 {"CurrentCount", ToText(current)},
                                 {"GoodsChangeType", ToText(reason)}};
    // Walks key and value pairs; a last key without a value is dropped, so {"A", "1", "B"} adds
    // only A. Writing the test as `i + 1 < size` also keeps an empty list from wrapping the
    // unsigned size.
    for (size_t i = 0; i + 1 < extra.size(); i += 2) {
        // The four fixed parameters take precedence over extra ones of the same name, and of two
        // equal extra keys the first is kept.
        if (!params.Contains(extra[i])) params.Add(extra[i], extra[i + 1]);
    }
    platform::BIComponent::LogCustomEvent("Goods", "Goods", std::move(params));
}

// Looks without creating, unlike `GetLimitOnceGoods`. The result is null for goods that never had
// a list, so callers test it first.
Ref<data::StorageList<int>> FindExpiryList(const C_UserInfo& user, int goodsId) {
    return user.UserData().LimitOnceGoods().ValueOr(goodsId);
}

}  // namespace

// Lives are worked out from the clock, so a count stored in the bag under the life id is never
// what this returns.
int C_UserInfo::GetGoodsCount(int goodsId) const {
    return goodsId == DataConst::Life ? Life() : BagMananger::Instance().GetGoodsCount(goodsId);
}

void C_UserInfo::SetGoodsCount(int goodsId, int count, bool /*isSendToSev*/) {
    if (count <= kSuspectCount) Log::Error("设置物品数量异常:    {}    {}", goodsId, count);
    // For time-span goods the moment of the change is also noted in the local preferences, with 0
    // standing for a count set to zero.
    if (const ConfGoods::Record goods = ConfGoods::Get(goodsId); goods && goods->ConsumeType == kTimeSpanGoods) {
        engine::Prefs::SetInt(fmt::format("GoodsChangeTime_{0}", goodsId), count == 0 ? 0 : Clock().ServerTime());
    }
    BagMananger::Instance().SetGoodsCount(goodsId, count);
}

void C_UserInfo::ChangeGoodsCount(int goodsId, int count, int nChangeType, const BIParams& BIParams,
                                  const SuccessCallback& pSuccessCallback, bool /*isSendToSev*/) {
    // A change of 0, like an unknown id below, ends here without the callback or a report, so
    // callers cannot count on the callback being invoked.
    if (count == 0) return;
    const ConfGoods::Record goods = ConfGoods::Get(goodsId);
    if (!goods) return;
    // Nothing here checks that enough is held. A caller that must not go below zero asks
    // `IsEnough` first.
    count > 0 ? Gain(goodsId, goods->ConsumeType, count) : Spend(goodsId, goods->ConsumeType, count);
    // The callback runs before the count is read for the report, so goods it changes itself are
    // already included in the reported count.
    pSuccessCallback.CallIfSet(true);
    ReportGoods(goodsId, count, GetGoodsCount(goodsId), nChangeType, BIParams);
}

void C_UserInfo::Gain(int goodsId, int consumeType, int count) {
    // Tested first because the count means seconds here: it extends the span and adds nothing to
    // the bag.
    if (consumeType == kTimeSpanGoods) {
        _propTimeSpan.ChangeTime(goodsId, count);
        // Gaining unlimited-life time also refills the lives.
        if (goodsId == DataConst::Ullife) RecoverFullLife();
    } else if (goodsId == DataConst::Life) {
        _lifeModule.ChangeLife(count);
    } else {
        // The expiry list comes before the bag. It throws when the goods would exceed their limit,
        // and the bag's count is then still unchanged.
        if (consumeType == kExpiringGoods) AddLimitOnceGoods(goodsId, count);
        SetGoodsCount(goodsId, WrappingAdd(GetGoodsCount(goodsId), count));
    }
}

// Spending time-span goods lowers a count in the bag, and leaves their time alone.
void C_UserInfo::Spend(int goodsId, int consumeType, int count) {
    // Worked out before anything is changed, because the count of lives follows `ChangeLife` at
    // once. With 5 lives and a count of -1 this is 4; read afterwards, the spent life would be
    // subtracted twice.
    const int left = WrappingAdd(GetGoodsCount(goodsId), count);
    if (goodsId == DataConst::Life) {
        _lifeModule.ChangeLife(count);
    } else if (consumeType == kExpiringGoods) {
        // The count is negative here; the callee uses only its size.
        RemoveLimitOnceGoodsByCount(goodsId, count);
    }
    SetGoodsCount(goodsId, left);
}

void C_UserInfo::ChangeGoodsCount(const std::string& goodsData, int nChangeType, const BIParams& BIParams,
                                  const SuccessCallback& pSuccessCallback) {
    const std::vector<std::string> parts = Split(goodsData, ':');
    if (parts.size() < 2) throw Error(ErrorKind::Format, fmt::format("Expected \"id:count\", not \"{}\".", goodsData));
    const int goodsId = Parse<int>(parts[0]), units = Parse<int>(parts[1]);
    const ConfGoods::Record goods = ConfGoods::Get(goodsId);
    if (!goods) return;
    // The text form counts packs of time, the integer form seconds. With a `ConsumeNum` of 600,
    // "12:3" becomes 1800 seconds for time-span goods, but stays 3 for others. Parts after the
    // second are ignored.
    const int count = goods->ConsumeType == kTimeSpanGoods ? WrappingMultiply(units, goods->ConsumeNum) : units;
    ChangeGoodsCount(goodsId, count, nChangeType, BIParams, pSuccessCallback);
}

void C_UserInfo::ChangeGoodsCount(const std::vector<std::string>& goodsDataList, int nChangeType,
                                  const BIParams& BIParams, const SuccessCallback& pSuccessCallback) {
    // Entries are applied one by one, and the callback runs once for each entry that takes effect.
    // An entry with fewer than two parts throws, and those before it stay applied.
    for (const std::string& goodsData : goodsDataList) {
        ChangeGoodsCount(goodsData, nChangeType, BIParams, pSuccessCallback);
    }
}

void C_UserInfo::ChangeGoodsCountNotSend(int goodsId, int count, int nChangeType, const BIParams& BIParams,
                                         const SuccessCallback& pSuccessCallback) {
    ChangeGoodsCount(goodsId, count, nChangeType, BIParams, pSuccessCallback, false);
}

void C_UserInfo::InitTimeLimitedInfo() { ConfGoods::GetAll(); }

// Asking for a list that does not exist stores an empty one, so even a read can change the save.
// The second lookup returns the list that the save holds.
data::StorageList<int>& C_UserInfo::GetLimitOnceGoods(int goodsConfId) {
    if (!FindExpiryList(*this, goodsConfId))
        UserData().LimitOnceGoods().Set(goodsConfId, MakeRef<data::StorageList<int>>());
    return *FindExpiryList(*this, goodsConfId);
}

void C_UserInfo::AddLimitOnceGoods(int goodsConfId, int count) {
    const ConfGoods::Record goods = ConfGoods::Get(goodsConfId);
    if (!goods) return;
    const auto present = FindExpiryList(*this, goodsConfId);
    // Subtracting from the limit avoids the overflow that adding a very large count to the present
    // one could cause. With 99,990 units held, 10 more are accepted and 11 throw.
    if (count > kMostExpiringUnits - (present ? present->Count() : 0))
        throw Error(ErrorKind::Argument, "Too many units of expiring goods.");
    // Time left on a running span lengthens the life of each new unit. Timer tickets take that
    // bonus from the span of `UlTimerTicket`, other goods from a span under their own id.
    const int bonus = GetLimitedTime(goodsConfId == DataConst::TimerTicket ? DataConst::UlTimerTicket : goodsConfId);
    // The whole batch shares one expiry: at 1000, with a `ConsumeNum` of 300 and 60 seconds of
    // bonus, each unit gets 1360. A count of zero or less adds no units.
    const int expiry = WrappingAdd(Clock().Now(), WrappingAdd(goods->ConsumeNum, bonus));
    // The stored list itself changes: a list that a script holds must stay the one that is saved.
    GetLimitOnceGoods(goodsConfId).AddRange(std::vector(std::max(count, 0), expiry));
}

// Changes only the expiry list; setting the bag's count is left to the caller, as `Spend` does.
void C_UserInfo::RemoveLimitOnceGoodsByCount(int goodsConfId, int count) {
    const auto list = FindExpiryList(*this, goodsConfId);
    if (!list) return;
    std::vector<int> times = list->Items();
    std::ranges::sort(times);
    // Sorted times put the earliest expiry in front: removing 2 from 500, 200, 900 leaves 900. The
    // number is capped at what is there, and widened before `abs` because the size of the lowest
    // int does not fit an int.
    times.erase(times.begin(), times.begin() + std::min<int64_t>(list->Count(), std::abs(int64_t{count})));
    list->Assign(std::move(times));
}

// `timerSecond` is matched against the stored expiry time itself, not against the seconds
// remaining. The bag's count is not touched here.
void C_UserInfo::RemoveLimitOnceGoods(int goodsConfId, int timerSecond) {
    const auto list = FindExpiryList(*this, goodsConfId);
    // The list is stored back, and so saved, even when it held no such unit.
    if (list && !list->Remove(timerSecond)) list->SendNotifyOnStorageContentChanged();
}

int C_UserInfo::UpdateLimitOnceGoodsCount(int goodsConfId, int nChangeType, const BIParams& BIParams) {
    const auto list = FindExpiryList(*this, goodsConfId);
    if (!list) return 0;
    std::vector<int> times = list->Items();
    // The clock is read once, so all units are judged at the same moment. A unit expires on its
    // very second: at 200, the times 100, 200 and 300 leave only 300.
    const auto expired =
        static_cast<int>(std::erase_if(times, [now = Clock().Now()](int expiry) { return expiry <= now; }));
    // With nothing expired there is no write and no report, so this can be called often.
    if (expired > 0) {
        list->Assign(std::move(times));
        // The list decides: the bag's count is overwritten with its length, not lowered by the
        // number expired.
        SetGoodsCount(goodsConfId, list->Count());
        // The analytics count an expiry as a positive change.
        ReportGoods(goodsConfId, expired, list->Count(), nChangeType, BIParams);
    }
    return list->Count();
}

int C_UserInfo::ChangeLimitOnceGoodsRemainTime(int goodsConfId, int changeTimeSeconds, int nChangeType,
                                               const BIParams& BIParams) {
    const auto list = FindExpiryList(*this, goodsConfId);
    if (!list) return 0;
    // Drops expired units before the shift, or added time would bring them back. At 1000, with
    // expiries 990 and 1050 and a change of 30, the first is dropped and the second moves to 1080.
    UpdateLimitOnceGoodsCount(goodsConfId, kExpiredReason);
    if (changeTimeSeconds != 0) {
        std::vector<int> times = list->Items();
        for (int& expiry : times) expiry = WrappingAdd(expiry, changeTimeSeconds);
        // In place, as in `AddLimitOnceGoods`.
        list->Assign(std::move(times));
    }
    // A negative change can push units into the past, so they are dropped again, this time under
    // the caller's reason. A shift of -60 takes 1050 to 990, which at 1000 has expired.
    return UpdateLimitOnceGoodsCount(goodsConfId, nChangeType, BIParams);
}

// A count that also cleans up: reading it may shorten the list, set the bag's count and send a
// report.
int C_UserInfo::TimerTicketCount() { return UpdateLimitOnceGoodsCount(DataConst::TimerTicket, kExpiredReason); }

namespace {

using Self = C_UserInfo;

// Fixing the id as a template argument gives each property a plain function of its own, with no
// captured state.
template <int kGoodsId>
int CountOf(Self& self) {
    return self.GetGoodsCount(kGoodsId);
}

// Reads through `GetLimitedTime`, so the first look at a new or expired span also saves it.
template <int kGoodsId>
int SecondsOf(Self& self) {
    return self.GetLimitedTime(kGoodsId);
}

std::string GetLifeCDTimeStr(Self& self) { return core::CommonUtil::SecondToTimeFormatActivity(self.LifeRecoverCD()); }

std::string GetTicketLifeCDTimeStr(Self& self) {
    const int resetTime = self.UserData().NewTicketResetTicks(), now = Clock().ServerTime();
    // A reset time already reached shows as zero, not as a negative time: a reset at 1500 gives
    // 300 seconds at 1200, and 0 from 1500 on.
    return core::CommonUtil::SecondToTimeFormat(resetTime > now ? WrappingSubtract(resetTime, now) : 0);
}

void DescribeCounts(TypeBuilder<Self>& user) {
    // These have getters only; scripts change the amounts through the methods of
    // `DescribeChanges`. The first group gives counts, the `SecondsOf` group seconds left.
    user.Property("Coins", &CountOf<DataConst::Coin>)
        .Property("StarCount", &CountOf<DataConst::Star>)
        .Property("Tickets", &CountOf<DataConst::Ticket>)
        .Property("TicketNew", &CountOf<DataConst::TicketNew>)
        .Property("CacheLife", &CountOf<DataConst::CacheLife>)
        .Property("Clover", &CountOf<DataConst::Clover>)
        .Property("SlotCoin", &CountOf<DataConst::SlotCoin>)
        .Property("FurnitureCoin", &CountOf<DataConst::FurnitureCoin>)
        .Property("Preline", &CountOf<DataConst::Preline>)
        .Property("Prebomb", &CountOf<DataConst::Prebomb>)
        .Property("Prerainbow", &CountOf<DataConst::Prerainbow>)
        .Property("Hammer", &CountOf<DataConst::Hammer>)
        .Property("RocketCross", &CountOf<DataConst::RocketCross>)
        .Property("BombSeven", &CountOf<DataConst::BombSeven>)
        .Property("BoxKey", &CountOf<DataConst::BoxKey>)
        .Property("Ullife", &SecondsOf<DataConst::Ullife>)
        .Property("Ulpreline", &SecondsOf<DataConst::Ulpreline>)
        .Property("Ulprebomb", &SecondsOf<DataConst::Ulprebomb>)
        .Property("Ulprerainbow", &SecondsOf<DataConst::Ulprerainbow>)
        .Property("UlMultiply", &SecondsOf<DataConst::UlMultiply>)
        .Property("CollectMultiply", &SecondsOf<DataConst::CollectMultiply>)
        .Property("CollectRocketMultiply", &SecondsOf<DataConst::CollectRocketMultiply>);
}

void DescribeChanges(TypeBuilder<Self>& user) {
    using Params = const BIParams&;
    using Callback = const SuccessCallback&;
    // `Overload` names the parameter types because `ChangeGoodsCount` alone could mean any of
    // three functions. The last list of each entry fills the trailing parameters, so the change
    // type must always be given; a new parameter needs its name and default kept in step.
    user.Method("GetGoodsCount", &Self::GetGoodsCount, {"goodsId"})
        .Method("IsEnough", &Self::IsEnough, {"goodsId", "count"})
        .Method("SetGoodsCount", &Self::SetGoodsCount, {"goodsId", "count", "isSendToSev"}, {true})
        .Method("ChangeGoodsCount", Overload<int, int, int, Params, Callback, bool>(&Self::ChangeGoodsCount),
                {"goodsId", "count", "nChangeType", "BIParams", "pSuccessCallback", "isSendToSev"},
                {nullptr, nullptr, true})
        .Method("ChangeGoodsCount", Overload<const std::string&, int, Params, Callback>(&Self::ChangeGoodsCount),
                {"goodsData", "nChangeType", "BIParams", "pSuccessCallback"}, {nullptr, nullptr})
        .Method("ChangeGoodsCount",
                Overload<const std::vector<std::string>&, int, Params, Callback>(&Self::ChangeGoodsCount),
                {"goodsDataList", "nChangeType", "BIParams", "pSuccessCallback"}, {nullptr, nullptr})
        .Method("ChangeGoodsCountNotSend", &Self::ChangeGoodsCountNotSend,
                {"goodsId", "count", "nChangeType", "BIParams", "pSuccessCallback"}, {nullptr, nullptr});
}

void DescribeTimedGoods(TypeBuilder<Self>& user) {
    // `SetLifeRecoverCDTime` writes a save field of its own, whereas `LifeRecoverCD` is worked out
    // from `FullLifeTicks`. `TimerTicketList` hands out the saved list as it stands and may still
    // hold expired units; `TimerTicketCount` drops them first.
    user.Property("Life", &Self::Life)
        .Property("LifeCount", &Self::Life)
        .Property("LifeRecoverCD", &Self::LifeRecoverCD)
        .Method("RecoverFullLife", &Self::RecoverFullLife)
        .Method("GetLifeCDTimeStr", &GetLifeCDTimeStr)
        .Method("GetTicketLifeCDTimeStr", &GetTicketLifeCDTimeStr)
        .Method("SetLifeRecoverCDTime", [](Self& self, int64_t time) { self.UserData().LifeRecoverTime.Set(time); },
                {"time"})
        .Method("InitTimeLimitedInfo", &Self::InitTimeLimitedInfo)
        .Method("HasTimeLimitedGoods", &Self::HasTimeLimitedGoods, {"goodsId"})
        .Method("GetLimitedTime", &Self::GetLimitedTime, {"goodsId"})
        .Method("ClearPropTimeSpan", &Self::ClearPropTimeSpan, {"goodsId"})
        .Method("GetLimitOnceGoods", &Self::GetLimitOnceGoods, {"goodsConfId"})
        .Method("AddLimitOnceGoods", &Self::AddLimitOnceGoods, {"goodsConfId", "count"})
        .Method("RemoveLimitOnceGoodsByCount", &Self::RemoveLimitOnceGoodsByCount, {"goodsConfId", "count"})
        .Method("RemoveLimitOnceGoods", &Self::RemoveLimitOnceGoods, {"goodsConfId", "timerSecond"})
        .Method("UpdateLimitOnceGoodsCount", &Self::UpdateLimitOnceGoodsCount,
                {"goodsConfId", "nChangeType", "BIParams"}, {nullptr})
        .Method("ChangeLimitOnceGoodsRemainTime", &Self::ChangeLimitOnceGoodsRemainTime,
                {"goodsConfId", "changeTimeSeconds", "nChangeType", "BIParams"}, {nullptr})
        .Property("TimerTicketCount", &Self::TimerTicketCount)
        .Property("TimerTicketList", [](Self& self) { return Ref(&self.GetLimitOnceGoods(DataConst::TimerTicket)); });
}

}  // namespace

void DescribeUserGoods(TypeRegistry& types) {
    auto user = types.Class<C_UserInfo>("C_UserInfo");
    DescribeCounts(user);
    DescribeChanges(user);
    DescribeTimedGoods(user);
}

}  // namespace brannock::progress
