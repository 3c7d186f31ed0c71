#include "map/types.h"

#include "map/characters/animation_controller.h"
#include "map/characters/avatar.h"
#include "map/characters/locomotion.h"
#include "map/characters/nav_mesh_builder.h"
#include "map/characters/role_controller.h"
#include "map/characters/spine_action.h"
#include "map/cutscene/cutscene.h"
#include "map/flights/bezier.h"
#include "map/flights/fly_item.h"
#include "map/house/map_config.h"
#include "map/house/skin_state.h"
#include "map/sound/sound_extensions.h"

namespace brannock::map {

void DescribeMap(TypeRegistry& types) {
    DescribeBezierTools(types);
    DescribeFlyItem(types);
    DescribeCutscene(types);
    DescribeSoundExtensions(types);
    DescribeSpineActions(types);
    DescribeAnimationControllers(types);
    DescribeLocomotion(types);
    DescribeNavMeshBuilder(types);
    DescribeAvatars(types);
    DescribeRoleController(types);
    DescribeMapConfig(types);
    DescribeSkinState(types);
}

}  // namespace brannock::map
