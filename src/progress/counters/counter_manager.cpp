/*
 * Keeps integer counters by id in the global counter dictionary of the player's save; the manager
 * holds no values itself. Reads go straight to that dictionary, while each change of a value ends
 * in SetCounterValue, which refuses an unknown id. An id therefore has to be registered before it
 * can be changed, either explicitly or through the calls that register on demand. DescribeCounters
 * offers all this to the scripts.
 */
#include "progress/counters/counter_manager.h"

#include "core/utils/debug_util.h"
#include "data/storage/storage_component.h"

namespace brannock::progress {
namespace {

// `_counterDic`: asked for each time, since the save may have been switched.
data::StorageDictionary<int, int>& Counters() { return data::Saved<data::StorageUserInfo>().GlobalCounter(); }

bool ExpectCounter(int id) {
    const bool exists = Counters().ContainsKey(id);
    if (!exists) core::DebugUtil::LogError("CounterId {0} not find", id);
    return exists;
}

}  // namespace

// A second registration leaves the stored value alone, so a count from an earlier session is not
// overwritten by the default.
void CounterManager::RegisterCounterId(int id, int defaultValue) {
    if (IsExistCountId(id)) return core::DebugUtil::LogError("CountId {0} repeated reg", id);
    Counters().Add(id, defaultValue);
}

bool CounterManager::UnRegisterCounterId(int id) { return ExpectCounter(id) && Counters().Remove(id); }

bool CounterManager::IsExistCountId(int id) const { return Counters().ContainsKey(id); }

bool CounterManager::TryGetCounterIdValue(int id, int& num) const { return Counters().TryGetValue(id, num); }

int CounterManager::GetCounterIdValue(int id) const { return Counters().ValueOr(id, kMissing); }

// The check comes first so that an existing id does not log the repeated-registration error.
int CounterManager::GetCounterIdValueAndRegister(int id, int defaultValue) {
    if (!IsExistCountId(id)) RegisterCounterId(id, defaultValue);
    return GetCounterIdValue(id);
}

void CounterManager::SetCounterValue(int id, int targetValue) {
    if (ExpectCounter(id)) Counters().Set(id, targetValue);
}

// For an unknown id the sum starts from kMissing, but SetCounterValue then drops it, so that
// number never reaches the save.
void CounterManager::ChangeCounterValue(int id, int deltaValue) {
    SetCounterValue(id, WrappingAdd(GetCounterIdValue(id), deltaValue));
}

// The default counts before the delta: a new id with default 5 and delta 3 ends at 8.
void CounterManager::ChangeCounterValueAndRegister(int id, int delta, int defaultValue) {
    SetCounterValue(id, WrappingAdd(GetCounterIdValueAndRegister(id, defaultValue), delta));
}

// The result tells whether the id was there to be reset.
bool CounterManager::ResetCounterValue(int id) {
    SetCounterValue(id, 0);
    return IsExistCountId(id);
}

void DescribeCounters(TypeRegistry& types) {
    using Self = CounterManager;
    types.Class<Self>("CounterManager")
        .Constructor<>()
        .StaticProperty("Instance", &Self::Instance)
        .Constant("SignWatchAdSymbol", Self::SignWatchAdSymbol)
        .StaticProperty("HasRateShowSymbol", &Self::HasRateShowSymbol)
        .Method("RegisterCounterId", &Self::RegisterCounterId, {"id", "defaultValue"}, {0})
        .Method("UnRegisterCounterId", &Self::UnRegisterCounterId, {"id"})
        .Method("IsExistCountId", &Self::IsExistCountId, {"id"})
        .Method("TryGetCounterIdValue", &Self::TryGetCounterIdValue, {"id", "num"})
        .Method("GetCounterIdValue", &Self::GetCounterIdValue, {"id"})
        .Method("GetCounterIdValueAndRegister", &Self::GetCounterIdValueAndRegister, {"id", "defaultValue"}, {0})
        .Method("SetCounterValue", &Self::SetCounterValue, {"id", "targetValue"})
        .Method("ChangeCounterValue", &Self::ChangeCounterValue, {"id", "deltaValue"})
        .Method("ChangeCounterValueAndRegister", &Self::ChangeCounterValueAndRegister, {"id", "delta", "defaultValue"},
                {0})
        .Method("ResetCounterValue", &Self::ResetCounterValue, {"id"})
        .Method("Refresh", [](Self&) {});
}

}  // namespace brannock::progress
