/*
 * Passes one type registry through the describing functions of the UI folder, one after another.
 * Each function adds its own entries, and nothing is kept here between the calls. A new widget
 * with a describing function needs both its include and its call in this list.
 */
#include "ui/types.h"

#include "ui/bubbles/scene_bubbles.h"
#include "ui/bubbles/speech_bubbles.h"
#include "ui/facade/facade.h"
#include "ui/forms/dialog_form.h"
#include "ui/lists/carousel.h"
#include "ui/lists/center_on_child.h"
#include "ui/lists/expand_scroll_views.h"
#include "ui/lists/flip_page_scroll_view.h"
#include "ui/lists/loop_scroll_view.h"
#include "ui/pointer/pointer_filters.h"
#include "ui/pointer/pointer_listeners.h"
#include "ui/sorting/depth.h"
#include "ui/sorting/render_layer.h"
#include "ui/tweens/curve_motion.h"
#include "ui/tweens/text_tween.h"
#include "ui/tweens/tweener.h"
#include "ui/tweens/tweener_kinds.h"
#include "ui/widgets/alternatives.h"
#include "ui/widgets/asset_paths.h"
#include "ui/widgets/clip_event_relay.h"
#include "ui/widgets/count_down.h"
#include "ui/widgets/dialogue_box.h"
#include "ui/widgets/emoji.h"
#include "ui/widgets/guide_mask.h"
#include "ui/widgets/light_bulbs.h"
#include "ui/widgets/rewards.h"
#include "ui/widgets/small_widgets.h"
#include "ui/widgets/text_number_change.h"
#include "ui/widgets/transform_presets.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/visual_effects.h"

namespace brannock::ui {

// No call reports a result, and an exception thrown by one would leave those after it undone.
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
    DescribeDialogForm(types);
    DescribeLoopScrollView(types);
    DescribeExpandScrollViews(types);
    DescribeFlipPageScrollView(types);
    DescribeCarousel(types);
    DescribeCenterOnChild(types);
    // The kinds derive from the classes of `tweener.h`, so the base comes first here, just as
    // `TransformTweener` comes before its own subclasses inside `DescribeTweenerKinds`.
    DescribeTweener(types);
    DescribeTweenerKinds(types);
    DescribeVisualEffects(types);
    DescribeDialogueBox(types);
    DescribeEmoji(types);
    DescribeGuideMask(types);
    DescribeCountDown(types);
    // Covers plain records as well as components, since the text styles are stored as structs in a
    // list.
    DescribeAlternatives(types);
    DescribeSmallWidgets(types);
    // Adds facades of static functions and constants, not component classes.
    DescribeAssetPaths(types);
    DescribeLightBulbs(types);
    DescribeRewards(types);
    DescribeSceneBubbles(types);
    DescribeSpeechBubbles(types);
}

}  // namespace brannock::ui
