/*
 * Passes one type registry through the describing functions of the map's parts, one after another.
 * It keeps no state of its own: what a class shows to scripts is decided in the function that
 * describes it, and this list decides only which of them run and in what order.
 */
#include "map/types.h"

#include "map/camera/area_manager.h"
#include "map/camera/map_camera.h"
#include "map/characters/animation_controller.h"
#include "map/characters/avatar.h"
#include "map/characters/locomotion.h"
#include "map/characters/map_actor.h"
#include "map/characters/nav_mesh_builder.h"
#include "map/characters/role_controller.h"
#include "map/characters/spine_action.h"
#include "map/cutscene/cutscene.h"
#include "map/cutscene/cutscene_manager.h"
#include "map/cutscene/day_cycle.h"
#include "map/cutscene/idle_cutscenes.h"
#include "map/cutscene/story_items.h"
#include "map/cutscene/story_screens.h"
#include "map/flights/bezier.h"
#include "map/flights/fly_item.h"
#include "map/house/map_actors.h"
#include "map/house/map_config.h"
#include "map/house/map_const.h"
#include "map/house/map_manager.h"
#include "map/house/skin_state.h"
#include "map/selection/selected_effect.h"
#include "map/selection/selector.h"
#include "map/sound/sound_extensions.h"
#include "map/view/activity_entries.h"
#include "map/view/big_map.h"
#include "map/view/fittings.h"
#include "map/view/furniture.h"
#include "map/view/light_maps.h"
#include "map/view/map_stage.h"
#include "map/view/map_view.h"
#include "map/view/map_view_root.h"
#include "map/view/room.h"

namespace brannock::map {

// A new part needs its header included above and its call in this list; with the header alone it
// compiles, but its types are not registered from here.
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
    MapConst::DescribeMapConst(types);
    DescribeSkinState(types);
    DescribeAreaManager(types);
    DescribeMapCamera(types);
    DescribeMapView(types);
    DescribeFurniture(types);
    DescribeRoom(types);
    DescribeFittings(types);
    DescribeLightMaps(types);
    DescribeActivityEntries(types);
    // Names `AreaRoot` as the base of `TestBigMapRoot` without describing `AreaRoot` itself, so
    // look at how the registry treats bases before moving this call.
    DescribeBigMap(types);
    DescribeSelector(types);
    DescribeSelectedEffect(types);
    DescribeMapViewRoot(types);
    DescribeMapManager(types);
    DescribeMapActor(types);
    DescribeMapStage(types);
    DescribeMapActors(types);
    DescribeCutsceneManager(types);
    DescribeIdleCutscenes(types);
    DescribeDayCycle(types);
    DescribeFormItems(types);
    DescribeMapItems(types);
    DescribeActorItems(types);
    DescribeStoryScreens(types);
}

}  // namespace brannock::map
