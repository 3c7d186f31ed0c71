// The purchase flow that the scripts buy through: it asks the store for the price, pays, and passes on the results.
#pragma once

#include "core/services/global_service.h"

namespace brannock::platform {

class VekPComponent final : public core::GlobalService<VekPComponent> {
public:
    // The SDK's test mode in which paid orders get lost, to be reissued later.
    static inline bool debugMissOrder = false;

    void Init();
    // After each login.
    void UpdateUser();

    // The SDK's debug switches, which nothing sets.
    bool android_isDebug = false;
    bool ios_isDebug = false;
};

void DescribePurchases(TypeRegistry& types);

}  // namespace brannock::platform
