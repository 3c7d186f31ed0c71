// The game socket's requests about tasks and goods. Native code hears the replies through `MessageHandler`.
#pragma once

#include <optional>

#include "base/object.h"
#include "base/ordered_map.h"

namespace brannock::net {
namespace MessageTools {

void SendCSWsGetTaskDataMessage();
void SendCSWsGetGoodsDataMessage();
void SendWsTaskSyncMessage(std::optional<OrderedMap<int, int>> taskMap, int chapter,
                           std::optional<OrderedMap<int, int64_t>> delayTask, bool isAllDone,
                           std::optional<std::vector<int>> triggerDoneTaskInfo);

}  // namespace MessageTools

void DescribeMessageTools(TypeRegistry& types);

}  // namespace brannock::net
