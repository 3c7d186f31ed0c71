/*
 * Fills the given registry by passing it to each module in turn, from the base classes to the
 * development tools. Types that should appear in the registry through this route need their
 * module's call in the list below.
 */
#include "app/types.h"

#include "base/reflection/type_registry.h"
#include "core/types.h"
#include "data/types.h"
#include "devtools/types.h"
#include "engine/types.h"
#include "framework/types.h"
#include "map/types.h"
#include "net/types.h"
#include "platform/types.h"
#include "progress/types.h"
#include "ui/types.h"

namespace brannock::app {

void DescribeEverything(TypeRegistry& types) {
    DescribeBase(types);
    engine::DescribeEngine(types);
    framework::DescribeFramework(types);
    core::DescribeCore(types);
    net::DescribeNet(types);
    platform::DescribePlatform(types);
    data::DescribeData(types);
    ui::DescribeUi(types);
    map::DescribeMap(types);
    progress::DescribeProgress(types);
    devtools::DescribeDevtools(types);
}

}  // namespace brannock::app
