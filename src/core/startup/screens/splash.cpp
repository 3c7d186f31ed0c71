/*
 * Plays the opening splash and reports when it is over. Show starts an animation clip and hands
 * its callback to the clip's end. Update separately runs a logo fade whenever isStartLerpAlpha is
 * on: fade to the target colour, rest, fade to the disappear colour, rest again, then call back
 * and destroy the splash.
 */
#include "core/startup/screens/splash.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::core {
namespace {

// The fade covers 15% of the remaining distance per frame, whatever the frame's length, and jumps
// to the target once alpha is within 0.2. From alpha 0 to 1 the rest is 0.23 after nine frames and
// 0.197 after ten, so the tenth frame ends it.
constexpr float kFadeEachFrame = 0.15f, kCloseEnough = 0.2f, kRestSeconds = 0.5f;

}  // namespace

void UISplash::Show(const Action& onDone) {
    ondoneCallBack = onDone;
    // Set before the clip is played, so that its end finds the callback in place.
    OnAnimationClipOverCallBack->SetOnAnimationOverCallBack(onDone);
    // A clip that was left out ends at once, so that the start does not wait for it.
    if (!m_animation->Play()) onDone.CallIfSet();
}

void UISplash::Update() {
    // Runs before the wait is counted, so a rest that begins in Fade already loses this frame's
    // time.
    if (isStartLerpAlpha) Fade();
    if (isStartToWait && (waitTime -= engine::Time::Delta()) <= 0) {
        // Cleared before the call, so that a callback which starts another wait is not undone.
        isStartToWait = false;
        OnWaitDone();
    }
}

void UISplash::StartWait(Action onDone) {
    onWaitDoneCallBacl = std::move(onDone);
    waitTime = kRestSeconds;
    isStartToWait = true;
}

void UISplash::Fade() {
    const Color color = Lerp(image_logo->GetColor(), nowTargetColor, kFadeEachFrame);
    // Only alpha decides when the fade is over; the other channels are brought to the target by
    // the jump in the next line.
    isStartLerpAlpha = std::abs(color.a - nowTargetColor.a) > kCloseEnough;
    image_logo->SetColor(isStartLerpAlpha ? color : nowTargetColor);
    if (isStartLerpAlpha) return;

    // The logo has fully appeared. Fading is off during the rest, and OnWaitDone turns it on again
    // towards the new target.
    if (nowTargetColor != color_disappearState) {
        nowTargetColor = color_disappearState;
        StartWait(nullptr);
    } else if (!isStartToWait) {
        // The function is kept in a member of this object, so holding a plain pointer does not
        // keep the splash alive.
        StartWait([this] {
            ondoneCallBack.CallIfSet();
            Log::Info("qel：   showsplash结束    " + LogTimestamp());
            engine::Destroy(GetSceneObject());
        });
    }
}

void UISplash::OnWaitDone() {
    isStartLerpAlpha = true;
    onWaitDoneCallBacl.CallIfSet();
}

void DescribeSplash(TypeRegistry& types) {
    types.NativeClass<UISplash, engine::Behaviour>("UISplash")
        .Field("m_animation", &UISplash::m_animation)
        .Field("image_logo", &UISplash::image_logo)
        .Field("OnAnimationClipOverCallBack", &UISplash::OnAnimationClipOverCallBack)
        .Field("color_start", &UISplash::color_start)
        .Field("color_appearState", &UISplash::color_appearState)
        .Field("color_disappearState", &UISplash::color_disappearState)
        .Field("nowTargetColor", &UISplash::nowTargetColor)
        .Field("isStartLerpAlpha", &UISplash::isStartLerpAlpha)
        .Field("isStartToWait", &UISplash::isStartToWait)
        .Field("waitTime", &UISplash::waitTime)
        .Field("onWaitDoneCallBacl", &UISplash::onWaitDoneCallBacl)
        .Method("OnWaitDone", &UISplash::OnWaitDone);
}

}  // namespace brannock::core
