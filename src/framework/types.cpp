/*
 * Passes one registry through the describing function of each part of the framework in turn, and
 * keeps no state of its own. A component that gets a describing function of its own needs a call
 * in this list.
 */
#include "framework/types.h"

#include "framework/entity_component.h"
#include "framework/event_component.h"
#include "framework/framework_component.h"
#include "framework/localization_component.h"
#include "framework/procedure_component.h"
#include "framework/resource_component.h"
#include "framework/scene_component.h"
#include "framework/sound_component.h"

namespace brannock::framework {

void DescribeFramework(TypeRegistry& types) {
    DescribeFrameworkComponents(types);
    DescribeEventComponent(types);
    DescribeLocalizationComponent(types);
    DescribeProcedureComponent(types);
    DescribeResourceComponent(types);
    DescribeSceneComponent(types);
    DescribeSoundComponent(types);
    DescribeEntityComponent(types);
}

}  // namespace brannock::framework
