// Sits on an animated object, where the events of its clips call it, and passes them on.
#pragma once

#include "base/delegate.h"
#include "engine/animation/clip.h"

namespace brannock::ui {

class OnAnimationClipOverCallBack : public engine::Behaviour {
public:
    using KeyFrameCallback = Delegate<void(const engine::AnimationEvent&)>;

    // Each replaces the one before.
    void SetOnAnimationOverCallBack(const Action& action) { callback = action; }
    void SetKeyFrameCallBack(const KeyFrameCallback& action) { keyFrameCallBack = action; }

    // The functions that a clip's events name.
    void OnAnimationOverCallBack() { callback.CallIfSet(); }
    void OnKeyFrameCallBack(const engine::AnimationEvent& event) { keyFrameCallBack.CallIfSet(event); }
    void OnVibration();

    Action callback;
    KeyFrameCallback keyFrameCallBack;

private:
    void DropReferences() override {
        callback = {};
        keyFrameCallBack = {};
    }
};

void DescribeClipEventRelay(TypeRegistry& types);

}  // namespace brannock::ui
