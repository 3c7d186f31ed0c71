/*
 * Hands one type registry to a series of Describe functions, each from its own part of the folder,
 * so that a caller needs a single call for all of them. It keeps no state and returns nothing.
 */
#include "progress/types.h"

#include "progress/conditions/condition_manager.h"
#include "progress/counters/counter_manager.h"
#include "progress/dialogue/dialog_data.h"
#include "progress/dialogue/dialog_groups.h"
#include "progress/level/board.h"
#include "progress/level/effects/effect_entities.h"
#include "progress/level/effects/entity_data.h"
#include "progress/level/effects/entity_extension.h"
#include "progress/level/effects/projectiles.h"
#include "progress/level/game_const.h"
#include "progress/player/goods.h"
#include "progress/player/legacy_records.h"
#include "progress/player/user_info.h"
#include "progress/tasks/game_task.h"
#include "progress/tasks/task_manager.h"

namespace brannock::progress {

// The calls run in the order written, and an exception from one leaves the later ones undone. A
// new group of classes needs its own call here besides its header above.
void DescribeProgress(TypeRegistry& types) {
    DescribeCounters(types);
    DescribeGoods(types);
    DescribeUserGoods(types);
    DescribeUserProfile(types);
    DescribeLegacyRecords(types);
    DescribeGameConst(types);
    DescribeBoard(types);
    DescribeEntityData(types);
    DescribeEffectEntities(types);
    DescribeProjectiles(types);
    DescribeEntityExtension(types);
    DescribeCurveFlights(types);
    DescribeDialogData(types);
    DescribeGameTask(types);
    DescribeTaskManager(types);
    DescribeConditions(types);
    DescribeDialogGroups(types);
}

}  // namespace brannock::progress
