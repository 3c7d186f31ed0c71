// The splash, which plays once at start. Its template ends it by a clip's event, or by fading the logo in and out.
#pragma once

#include "engine/animation/clip_players.h"
#include "engine/ui/image.h"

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

    void Awake() override { s_instance = this; }
    void Update() override;
    void DropReferences() override {
        ondoneCallBack = nullptr;
        if (s_instance == this) s_instance = nullptr;
    }
    void Fade();

    // `_instance`.
    static inline Ref<UISplash> s_instance;

    Ref<engine::Animation> m_animation;
    Ref<engine::Image> image_logo;
    // The logo fades from its own colour (`color_start`) to the target (`color_appearState`), rests, and fades to this.
    Color nowTargetColor, color_disappearState;
    bool isStartLerpAlpha = false;
    // `waitTime`, while the rest runs (`isStartToWait`).
    std::optional<float> m_waitTime;
    // The wait's action (`onWaitDoneCallBacl`) is to end the splash once the logo has disappeared.
    bool m_hasDisappeared = false;
    Action ondoneCallBack;
};

void DescribeSplash(TypeRegistry& types);

}  // namespace brannock::core
