// The splash, which plays once at start. Its template ends it by a clip's event, or by fading the logo in and out.
#pragma once

#include "engine/animation/clip_players.h"
#include "engine/ui/image.h"
#include "ui/widgets/clip_event_relay.h"

namespace brannock::core {

class UISplash : public engine::Behaviour {
public:
    // The one that woke last, until it is destroyed.
    static const Ref<UISplash>& Instance() { return s_instance; }

    void Show(const Action& onDone);
    // Starts the fade.
    void OnWaitDone();

private:
    friend void DescribeSplash(TypeRegistry& types);

    void Awake() override {
        s_instance = this;
        OnAnimationClipOverCallBack = GetComponent<ui::OnAnimationClipOverCallBack>();
    }
    void Update() override;
    void DropReferences() override {
        ondoneCallBack = nullptr;
        onWaitDoneCallBacl = nullptr;
        if (s_instance == this) s_instance = nullptr;
    }
    void Fade();
    void StartWait(Action onDone);

    // `_instance`.
    static inline Ref<UISplash> s_instance;

    Ref<engine::Animation> m_animation;
    Ref<ui::OnAnimationClipOverCallBack> OnAnimationClipOverCallBack;
    Ref<engine::Image> image_logo;
    // The template supplies all four; the fade reads only the target and the colour it disappears to.
    Color color_start, color_appearState, color_disappearState, nowTargetColor;
    bool isStartLerpAlpha = false;
    bool isStartToWait = false;
    float waitTime = 0.5f;
    // What the wait that runs does when it ends.
    Action onWaitDoneCallBacl;
    Action ondoneCallBack;
};

void DescribeSplash(TypeRegistry& types);

}  // namespace brannock::core
