// The callbacks through which UI components report to the scripts. A first `int` is the component's id.
#pragma once

#include <string>

#include "base/delegate.h"

namespace brannock::ui {

using GameUIComponentEventCallback = Delegate<void(int)>;
using GameUIComponentTweenerEventCallback = Delegate<void(int)>;
using GameUIComponentTweenerFloatEventCallback = Delegate<void(float value)>;
using GameUIComponentSliderValueChangedCallback = Delegate<void(int gameComponentId, float sliderValue)>;
using GameUIComponentTextChangedEventCallback = Delegate<void(int, const std::string& text)>;
using GameUIComponentToggleValueChangedEventCallback = Delegate<void(int gameContentUIComponentID, bool toggleValue)>;
using GameUIComponentScrollRectOnValueChangeCallback =
    Delegate<void(int gameContentUIComponentID, float vec2x, float vec2y)>;
// The one that carries no id: 1 is rightward and 0 leftward.
using GameUIComponentDragEventCallback = Delegate<void(int dragDirection)>;
using GameUIComponentDragBeginCallback = Delegate<void(int)>;
using GameUIComponentDragEndCallback = Delegate<void(int)>;
// An animation's, an animator's or a timeline's clip is over.
using GameUIComponentAnimationOverCallback = Delegate<void(int)>;
using GameUIComponentKeyFrameCallback = Delegate<void(int, int intParam, const std::string& stringParam)>;
using GameUIComponentTimelineCallback = Delegate<void(int)>;
// One animation completed, for the caller that played it.
using GameUIComponentSpineAnimationCallback = Delegate<void(int, const std::string& animationName)>;
using GameUIComponentSpineAnimationStartCallback = Delegate<void(int, const std::string& animationName)>;
using GameUIComponentSpineAnimationCompleteCallback = Delegate<void(int, const std::string& animationName)>;
using GameUIComponentSpineAnimationEventCallback =
    Delegate<void(int, const std::string& animationName, const std::string& eventName)>;
// A sprite renderer's sprite has loaded.
using GameUIComponentSpriteRendererCallback = Delegate<void(int)>;

}  // namespace brannock::ui
