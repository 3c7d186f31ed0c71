/*
 * Gathers the describe functions of the core classes behind one call, which hands the same type
 * registry to them in a fixed order. Nothing is kept here between calls: the functions themselves
 * write into the registry, as DescribeDebugUtil and DescribeDatetimeHelper do with their facades.
 */
#include "core/types.h"

#include "core/builtin_data_component.h"
#include "core/bundles/asset_assign_config.h"
#include "core/bundles/asset_bundle_config.h"
#include "core/config/constants.h"
#include "core/config/game_config.h"
#include "core/game_client.h"
#include "core/input/input_component.h"
#include "core/input/raycast_checker.h"
#include "core/language/language_tool.h"
#include "core/language/text_language.h"
#include "core/resources/resource_extensions.h"
#include "core/scenes/scene_manager.h"
#include "core/scenes/transitions.h"
#include "core/scripting/engine_bridge.h"
#include "core/scripting/hot_fix_component.h"
#include "core/scripting/script_events.h"
#include "core/services/global_singleton_component.h"
#include "core/services/memory_services.h"
#include "core/startup/types.h"
#include "core/timers/timers_manager.h"
#include "core/tools/public_tools.h"
#include "core/utils/datetime_helper.h"
#include "core/utils/debug_util.h"
#include "core/utils/int2.h"
#include "core/utils/scene_object_util.h"
#include "core/utils/utils.h"

namespace brannock::core {

// A new class of this folder needs its header included above and its describe function called
// here, or this call leaves it out of the registry. Nothing is caught, so an exception from one
// describer ends the run before the later ones are reached.
void DescribeCore(TypeRegistry& types) {
    DescribeGameClient(types);
    DescribeBuiltinData(types);
    DescribeGameConfig(types);
    DescribeConstants(types);
    DescribeDebugUtil(types);
    DescribeDatetimeHelper(types);
    DescribeLanguageTool(types);
    DescribeInt2(types);
    DescribeUtils(types);
    DescribeAssetBundleConfig(types);
    DescribeAssetAssignConfig(types);
    DescribeScriptEvents(types);
    DescribeHotFixComponent(types);
    DescribeEngineBridge(types);
    DescribeEngineBridgeTransforms(types);
    DescribeResourceExtensions(types);
    DescribeGlobalSingletonComponent(types);
    DescribeMemoryServices(types);
    DescribeTimers(types);
    DescribePublicTools(types);
    DescribeSaveOffer(types);
    DescribeStartup(types);
    DescribeSceneObjectUtil(types);
    DescribeInputComponent(types);
    DescribeRaycastChecker(types);
    DescribeTextLanguage(types);
    DescribeSceneManager(types);
    DescribeTransitions(types);
}

}  // namespace brannock::core
