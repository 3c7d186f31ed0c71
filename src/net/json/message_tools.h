// The game socket's requests about tasks and goods. Native code hears the replies through `MessageHandler`.
#pragma once

#include <optional>

#include "base/collections.h"
#include "base/object.h"
#include "base/ordered_map.h"

namespace brannock::net {
namespace MessageTools {

void SendCSWsGetTaskDataMessage();
void SendCSWsGetGoodsDataMessage();
// The build table and the trigger list are shared with the message, not copied.
void SendWsTaskSyncMessage(std::optional<OrderedMap<int, int>> taskMap, int chapter,
                           Ref<Dictionary<int, int64_t>> delayTask, bool isAllDone, Ref<List<int>> triggerDoneTaskInfo);

}  // namespace MessageTools

void DescribeMessageTools(TypeRegistry& types);

}  // namespace brannock::net
