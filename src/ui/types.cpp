#include "ui/types.h"

#include "ui/facade/facade.h"
#include "ui/pointer/pointer_filters.h"
#include "ui/pointer/pointer_listeners.h"
#include "ui/sorting/depth.h"
#include "ui/sorting/render_layer.h"
#include "ui/tweens/curve_motion.h"
#include "ui/tweens/text_tween.h"
#include "ui/widgets/clip_event_relay.h"
#include "ui/widgets/text_number_change.h"
#include "ui/widgets/transform_presets.h"
#include "ui/widgets/ui_extensions.h"

namespace brannock::ui {

void DescribeUi(TypeRegistry& types) {
    DescribeCurveMotion(types);
    DescribeComponentRegistry(types);
    DescribeHierarchyOperations(types);
    DescribeGraphicOperations(types);
    DescribeInteractiveOperations(types);
    DescribeLayoutOperations(types);
    DescribeAnimationOperations(types);
    DescribeTweenOperations(types);
    DescribeValueRecords(types);
    DescribeUIExtensions(types);
    DescribeUIExtensionTweens(types);
    DescribeTextNumberChange(types);
    DescribeClipEventRelay(types);
    DescribeTransformPresets(types);
    DescribeTextTween(types);
    DescribeDepth(types);
    DescribeRenderLayer(types);
    DescribePointerFilters(types);
    DescribePointerListeners(types);
}

}  // namespace brannock::ui
