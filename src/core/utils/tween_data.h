// A simple move of one piece of interface to another, stepped by its owner.
#pragma once

#include "engine/scene/transform.h"

namespace brannock::core {

struct TweenData {
    // The start position is not kept: the move begins wherever the piece is.
    TweenData(Ref<engine::RectTransform> tweenTrs, Ref<engine::RectTransform> targetTrs, float during, float delay,
              Delegate<void(int)> callBack, Vector3 /*startPos*/, int id)
        : tweenTrs(std::move(tweenTrs)),
          targetTrs(std::move(targetTrs)),
          during(during),
          delay(delay),
          callBack(std::move(callBack)),
          id(id) {}

    // True once the move has ended and called back. Each step covers a growing share of what is left.
    bool StepTween(float deltaTime);
    bool CompareIsGetTarget() const;

    Ref<engine::RectTransform> tweenTrs, targetTrs;
    float during = 0;
    float delay = 0;
    Delegate<void(int)> callBack;
    int id = 0;
    float m_elapsedTime = 0;
};

}  // namespace brannock::core
