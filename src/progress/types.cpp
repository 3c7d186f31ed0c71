#include "progress/types.h"

#include "progress/level/board.h"
#include "progress/level/effects/effect_entities.h"
#include "progress/level/effects/entity_data.h"
#include "progress/level/effects/entity_extension.h"
#include "progress/level/effects/projectiles.h"
#include "progress/level/game_const.h"

namespace brannock::progress {

void DescribeProgress(TypeRegistry& types) {
    DescribeGameConst(types);
    DescribeBoard(types);
    DescribeEntityData(types);
    DescribeEffectEntities(types);
    DescribeProjectiles(types);
    DescribeEntityExtension(types);
    DescribeCurveFlights(types);
}

}  // namespace brannock::progress
