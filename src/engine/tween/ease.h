// The standard easing curves.
#pragma once

#include "base/object.h"

namespace brannock::engine {

// Scripts pass these numbers. `Unset`, and any number that is not here, is `OutQuad`.
// clang-format off
enum class Ease {
    Unset, Linear,
    InSine, OutSine, InOutSine,
    InQuad, OutQuad, InOutQuad,
    InCubic, OutCubic, InOutCubic,
    InQuart, OutQuart, InOutQuart,
    InQuint, OutQuint, InOutQuint,
    InExpo, OutExpo, InOutExpo,
    InCirc, OutCirc, InOutCirc,
    InElastic, OutElastic, InOutElastic,
    InBack, OutBack, InOutBack,
    InBounce, OutBounce, InOutBounce,
    Flash, InFlash, OutFlash, InOutFlash,
};
// clang-format on

// Maps 0 to 0 and 1 to 1.
float Evaluate(Ease ease, float t);

void DescribeEase(TypeRegistry& types);

}  // namespace brannock::engine
