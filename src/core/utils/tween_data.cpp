/*
 * Waits out a delay, then eases one rect towards another until the time is up or the two nearly
 * meet, places it exactly and calls back with the id.
 */
#include "core/utils/tween_data.h"

#include "base/number.h"

namespace brannock::core {

bool TweenData::StepTween(float deltaTime) {
    delay -= deltaTime;
    if (delay > 0) return false;

    if (during > 0 && m_elapsedTime <= during && !CompareIsGetTarget()) {
        // The share grows from 0 to 0.4; halfway through the time, a step covers a fifth of the
        // remaining gap.
        const Vector2 moved = Lerp(tweenTrs->Position(), targetTrs->Position(), m_elapsedTime / during * 0.4f);
        tweenTrs->SetPosition({moved, 0});
        m_elapsedTime += deltaTime;
        return false;
    }
    tweenTrs->SetPosition(targetTrs->Position());
    if (callBack) callBack(id);
    return true;
}

bool TweenData::CompareIsGetTarget() const {
    const Vector3 gap = glm::abs(tweenTrs->Position() - targetTrs->Position());
    return gap.x <= 0.1f && gap.y <= 0.1f;
}

}  // namespace brannock::core
