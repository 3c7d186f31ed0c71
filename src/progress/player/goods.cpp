/*
 * Keeps goods counts in step between memory, the save and the listeners. A change made through the
 * bag goes into its map first, then into the saved user info, and last onto the event bus as a
 * pooled record. Filling the bag takes the same path for each entry. The closing function
 * describes the ids, prices and event to the type registry.
 */
#include "progress/player/goods.h"

#include "data/storage/storage_component.h"
#include "progress/player/triangle.h"

namespace brannock::progress {

// Clear resets just the in-use flag, so a record from the pool may still carry an old id and
// count; both must be assigned here. Until the flag is set, Data gives null.
Ref<GoodsCountEventArgs> GoodsCountEventArgs::Create(int goodsID, int count) {
    const auto record = framework::ReferencePool::Acquire<GoodsCountEventArgs>();
    record->GoodsID = goodsID;
    record->Count = count;
    record->m_isInUse = true;
    return record;
}

// The sender is null, so handlers must rely on the record. As events are queued, setting 3 and
// then 5 can deliver the 3 when the bag already holds 5.
void GoodsCountEventArgs::Announce(int goodsID, int count) {
    core::BrannockGameClient::Event->Fire(nullptr, Create(goodsID, count));
}

// The save is written before the event goes out, so a listener that reads it finds the new count.
// The count is stored as given, with no check for negatives.
void SetUserGoodsData(int id, int count) {
    data::Saved<data::StorageUserInfo>().goodsCount().Set(id, count);
    GoodsCountEventArgs::Announce(id, count);
}

// Clearing first makes goods absent from the argument read as 0. Two entries cause two writes to
// the save and two events.
void BagMananger::Init(const OrderedMap<int, int>& goodsID_count) {
    m_counts.Clear();
    for (const auto& [goodsID, count] : goodsID_count) SetGoodsCount(goodsID, count);
}

void BagMananger::SetGoodsCount(int goodsID, int count) {
    m_counts.Set(goodsID, count);
    SetUserGoodsData(goodsID, count);
}

void DescribeGoods(TypeRegistry& types) {
    // The constants are passed by value, but RevocerTimeSec by address, so a change to it is
    // shared with C++. At 1800 seconds a life, five lives take 9000 seconds, or two and a half
    // hours.
    types.Facade("DataConst")
        .Constant("Coin", DataConst::Coin)
        .Constant("Life", DataConst::Life)
        .Constant("Ullife", DataConst::Ullife)
        .Constant("Preline", DataConst::Preline)
        .Constant("Prebomb", DataConst::Prebomb)
        .Constant("Prerainbow", DataConst::Prerainbow)
        .Constant("Ulpreline", DataConst::Ulpreline)
        .Constant("Ulprebomb", DataConst::Ulprebomb)
        .Constant("Ulprerainbow", DataConst::Ulprerainbow)
        .Constant("Hammer", DataConst::Hammer)
        .Constant("RocketCross", DataConst::RocketCross)
        .Constant("BombSeven", DataConst::BombSeven)
        .Constant("Star", DataConst::Star)
        .Constant("FiveMoves", DataConst::FiveMoves)
        .Constant("BoxKey", DataConst::BoxKey)
        .Constant("UlMultiply", DataConst::UlMultiply)
        .Constant("CollectMultiply", DataConst::CollectMultiply)
        .Constant("CollectRocketMultiply", DataConst::CollectRocketMultiply)
        .Constant("Ticket", DataConst::Ticket)
        .Constant("TicketNew", DataConst::TicketNew)
        .Constant("CacheLife", DataConst::CacheLife)
        .Constant("TimerTicket", DataConst::TimerTicket)
        .Constant("Clover", DataConst::Clover)
        .Constant("SlotCoin", DataConst::SlotCoin)
        .Constant("UlTimerTicket", DataConst::UlTimerTicket)
        .Constant("FurnitureCoin", DataConst::FurnitureCoin)
        .Constant("Star_01", DataConst::Star_01)
        .Constant("DefaultCoin", DataConst::DefaultCoin)
        .Constant("MaxLife", DataConst::MaxLife)
        .Constant("RecoverLifePrice", DataConst::RecoverLifePrice)
        .Constant("PrelinePrice", DataConst::PrelinePrice)
        .Constant("PrebombPrice", DataConst::PrebombPrice)
        .StaticProperty("RevocerTimeSec", &DataConst::RevocerTimeSec);
    types.Class<Triangle<>>("Triangle")
        .Constructor<int, int, int>({"V1", "V2", "V3"}, {0, 0, 0})
        .Property("V1", &Triangle<>::V1)
        .Property("V2", &Triangle<>::V2)
        .Property("V3", &Triangle<>::V3)
        .Method("ToString", &Triangle<>::ToString);
    // No constructor is described, so Create is the way offered here to get a record, and it fills
    // in every field.
    types.Class<GoodsCountEventArgs, framework::GameEventArgs>("GoodsCountEventArgs")
        .StaticProperty("EventId", &GoodsCountEventArgs::EventId)
        .Static("Create", &GoodsCountEventArgs::Create, {"goodsID", "count"})
        .Property("GoodsID", &GoodsCountEventArgs::GoodsID)
        .Property("Count", &GoodsCountEventArgs::Count)
        .Property("Data", &GoodsCountEventArgs::Data);
}

}  // namespace brannock::progress
