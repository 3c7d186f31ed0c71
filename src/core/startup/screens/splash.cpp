#include "core/startup/screens/splash.h"

#include "base/date_time.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "ui/widgets/clip_event_relay.h"

namespace brannock::core {
namespace {

constexpr float kFadeEachFrame = 0.15f, kCloseEnough = 0.2f, kRestSeconds = 0.5f;

}  // namespace

void UISplash::Show(const Action& onDone) {
    ondoneCallBack = onDone;
    GetComponent<ui::OnAnimationClipOverCallBack>()->SetOnAnimationOverCallBack(onDone);
    // A clip that was left out ends at once, so that the start does not wait for it.
    if (!m_animation->Play()) onDone.CallIfSet();
}

void UISplash::Update() {
    if (isStartLerpAlpha) Fade();
    if (m_waitTime && (*m_waitTime -= engine::Time::Delta()) <= 0) {
        m_waitTime.reset();
        OnWaitDone();
    }
}

void UISplash::Fade() {
    const Color color = Lerp(image_logo->GetColor(), nowTargetColor, kFadeEachFrame);
    isStartLerpAlpha = std::abs(color.a - nowTargetColor.a) > kCloseEnough;
    image_logo->SetColor(isStartLerpAlpha ? color : nowTargetColor);
    if (isStartLerpAlpha) return;

    if (nowTargetColor != color_disappearState) {
        nowTargetColor = color_disappearState;
        m_hasDisappeared = false;
    } else if (m_waitTime) {
        return;
    } else {
        m_hasDisappeared = true;
    }
    m_waitTime = kRestSeconds;
}

void UISplash::OnWaitDone() {
    isStartLerpAlpha = true;
    if (!std::exchange(m_hasDisappeared, false)) return;
    ondoneCallBack.CallIfSet();
    Log::Info("qel：   showsplash结束    " + LogTimestamp());
    engine::Destroy(GetSceneObject());
}

void DescribeSplash(TypeRegistry& types) {
    types.NativeClass<UISplash, engine::Behaviour>("UISplash")
        .Field("m_animation", &UISplash::m_animation)
        .Field("image_logo", &UISplash::image_logo)
        .Field("nowTargetColor", &UISplash::nowTargetColor)
        .Field("color_disappearState", &UISplash::color_disappearState)
        .Field("isStartLerpAlpha", &UISplash::isStartLerpAlpha)
        .Method("OnWaitDone", &UISplash::OnWaitDone);
}

}  // namespace brannock::core
