// The game's advertising: it starts the ads SDK and turns its callbacks into events for the scripts.
#pragma once

#include "core/services/global_service.h"

namespace brannock::platform {

class QuorraComponent final : public core::GlobalService<QuorraComponent> {
public:
    // Read only by `Init`.
    static inline bool IsDebugMode = false;

    static void DisplayAd(const std::string& adSpaceId);
    static void ShowTestAdView();

    void Init();
};

// The names of ad parameters. Nothing in the client reads them.
namespace AdParams {

inline constexpr const char *address = "address", *step = "step", *scene = "scene", *watchTime = "watchTime",
                            *goodsId = "goodsId", *goodsNum = "goodsNum", *furnitureId = "furnitureId",
                            *furnitureType = "furnitureType", *activityId = "activityId", *platform = "platform",
                            *placementId = "placementId", *v1 = "", *levelAdCount = "levelAdCount",
                            *levelAdAddErrorNum = "levelAdAddErrorNum",
                            *levelAdConnectErrorNum = "levelAdConnectErrorNum", *levelAdAddNum = "levelAdAddNum",
                            *levelAdClickInterval = "levelAdClickInterval";

}  // namespace AdParams

void DescribeAds(TypeRegistry& types);

}  // namespace brannock::platform
