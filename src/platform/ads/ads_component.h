// The game's advertising: it starts the ads SDK and turns its callbacks into events for the scripts.
#pragma once

#include "core/services/global_service.h"

namespace brannock::platform {

class QuorraComponent final : public core::GlobalService<QuorraComponent> {
public:
    // Read only by `Init`.
    static inline bool IsDebugMode = false;

    static void DisplayAd(const std::string& adSpaceId);

    void Init();
};

void DescribeAds(TypeRegistry& types);

}  // namespace brannock::platform
