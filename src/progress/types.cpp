#include "progress/types.h"

#include "progress/counters/counter_manager.h"
#include "progress/player/goods.h"
#include "progress/player/legacy_records.h"
#include "progress/player/user_info.h"

namespace brannock::progress {

void DescribeProgress(TypeRegistry& types) {
    DescribeCounters(types);
    DescribeGoods(types);
    DescribeUserGoods(types);
    DescribeUserProfile(types);
    DescribeLegacyRecords(types);
}

}  // namespace brannock::progress
