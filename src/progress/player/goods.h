// Goods: their ids, the bag that counts them, and the event that announces a count.
#pragma once

#include "base/ordered_map.h"
#include "core/utils/singleton.h"
#include "framework/event_component.h"

namespace brannock::progress {

namespace DataConst {

// Goods ids. "Ul" stands for unlimited: such goods last for a span of time.
inline constexpr int Coin = 1, Life = 2, Ullife = 3, Preline = 4, Prebomb = 5, Prerainbow = 6, Ulpreline = 7,
                     Ulprebomb = 8, Ulprerainbow = 9, Hammer = 10, RocketCross = 11, BombSeven = 12, Star = 13,
                     FiveMoves = 14, BoxKey = 15, UlMultiply = 23, CollectMultiply = 24, CollectRocketMultiply = 25,
                     Ticket = 30, TicketNew = 31, CacheLife = 32, TimerTicket = 33, Clover = 34, SlotCoin = 35,
                     UlTimerTicket = 36, FurnitureCoin = 37, Star_01 = 1301;

inline constexpr int DefaultCoin = 1000, MaxLife = 5, RecoverLifePrice = 900, PrelinePrice = 10, PrebombPrice = 20;
// The seconds that one life takes to come back.
inline int RevocerTimeSec = 1800;

}  // namespace DataConst

// Values of the goods table's `ConsumeType`; any other is a plain count.
inline constexpr int kTimeSpanGoods = 2, kExpiringGoods = 4;

class GoodsCountEventArgs : public framework::TypedEventArgs<GoodsCountEventArgs> {
public:
    static Ref<GoodsCountEventArgs> Create(int goodsID, int count);
    // Queues one on the event bus.
    static void Announce(int goodsID, int count);

    Ref<Object> Data() { return m_isInUse ? this : nullptr; }
    void Clear() override { m_isInUse = false; }

    int GoodsID = 0;
    // The new count. For time-span goods the seconds just added, or 0 when their time was cleared.
    int Count = 0;

private:
    bool m_isInUse = false;
};

// Stores a count in the current save and announces it, changed or not. The bag does not hear of it.
void SetUserGoodsData(int id, int count);

// The counts in play. Each is written through to the save.
class BagMananger : public core::LazySingleton<BagMananger> {
public:
    // What the save holds beyond these counts stays there, and reads as 0 until the bag is filled from it again.
    void Init(const OrderedMap<int, int>& goodsID_count);
    int GetGoodsCount(int Goodsid) const { return m_counts.ValueOr(Goodsid); }
    void SetGoodsCount(int goodsID, int count);

private:
    // `m_data.items_count`.
    OrderedMap<int, int> m_counts;
};

void DescribeGoods(TypeRegistry& types);

}  // namespace brannock::progress
