// Numbered counters that the scripts keep in the player's save.
#pragma once

#include <climits>

#include "core/utils/singleton.h"

namespace brannock::progress {

// Changing a counter that is not registered logs an error and creates nothing.
class CounterManager : public core::LazySingleton<CounterManager> {
public:
    static constexpr int SignWatchAdSymbol = -3;
    static inline int HasRateShowSymbol = -100;
    // What a counter that is not registered reads as.
    static constexpr int kMissing = INT_MIN;

    void RegisterCounterId(int id, int defaultValue = 0);
    bool UnRegisterCounterId(int id);
    bool IsExistCountId(int id) const;

    bool TryGetCounterIdValue(int id, int& num) const;
    int GetCounterIdValue(int id) const;
    int GetCounterIdValueAndRegister(int id, int defaultValue = 0);

    void SetCounterValue(int id, int targetValue);
    void ChangeCounterValue(int id, int deltaValue);
    void ChangeCounterValueAndRegister(int id, int delta, int defaultValue = 0);
    // To 0, not to the default it was registered with.
    bool ResetCounterValue(int id);
};

void DescribeCounters(TypeRegistry& types);

}  // namespace brannock::progress
