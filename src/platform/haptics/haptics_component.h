// Haptic feedback, behind the player's vibration setting.
#pragma once

#include "engine/device/device.h"
#include "framework/framework_component.h"

namespace brannock::platform {

// Hands each haptic request to the device's vibrator and keeps no state of its own. The named
// patterns share the path through `Play`, while plain vibration, continuous haptics and the stop
// calls go to the vibrator directly.
class HapticsComponent final : public framework::FrameworkComponent {
public:
    // No method here looks at this status; it is only passed on, so any effect on later calls is
    // up to the vibrator.
    void SetHapticsActive(bool status) { Vibrator().SetActive(status); }

    // There is no default pattern as such: this plays the same one as a selection.
    void TriggerDefault() { TriggerSelection(); }
    void TriggerSelection() { Play(engine::HapticTypes::Selection); }
    void TriggerSuccess() { Play(engine::HapticTypes::Success); }
    void TriggerWarning() { Play(engine::HapticTypes::Warning); }
    void TriggerFailure() { Play(engine::HapticTypes::Failure); }
    void TriggerLightImpact() { Play(engine::HapticTypes::LightImpact); }
    void TriggerMediumImpact() { Play(engine::HapticTypes::MediumImpact); }
    void TriggerHeavyImpact() { Play(engine::HapticTypes::HeavyImpact); }
    void TriggerRigid() { Play(engine::HapticTypes::RigidImpact); }
    void TriggerSoft() { Play(engine::HapticTypes::SoftImpact); }
    // Names no pattern, so it does not go through `Play`.
    void TriggerVibrate() { Vibrator().Vibrate(); }

    // The defaults are repeated in `TSHapticsExtension` and in `DescribeHaptics`, so a change has
    // to be made in all three places.
    void ContinuousHaptic(float intensity, float sharpness, float duration,
                          engine::HapticTypes fallbackOldiOS = engine::HapticTypes::None,
                          const Ref<engine::Behaviour>& mono = nullptr, bool alsoRumble = false, int controllerID = -1,
                          bool threaded = false, bool fullIntensity = true) {
        // The values fill the request by position. `threaded` and `fullIntensity` are neighbours
        // of the same type, so swapping them would still compile.
        Vibrator().PlayContinuous(
            {intensity, sharpness, duration, fallbackOldiOS, mono, alsoRumble, controllerID, threaded, fullIntensity});
    }
    void StopContinuousHaptic(bool alsoRumble = false) { Vibrator().StopContinuous(alsoRumble); }
    void StopAllHaptics(bool alsoRumble = false) { Vibrator().StopAll(alsoRumble); }

private:
    // Looked up at each call and not kept. The device's vibrator must exist by then.
    static engine::Vibrator& Vibrator() { return *engine::Device().vibrator; }
    // Without the plain vibration, the rumble or a behaviour, on no particular controller.
    static void Play(engine::HapticTypes pattern) { Vibrator().Play(pattern, {}); }

    void Start() override;
};

namespace TSHapticsExtension {

// Keeps intensity and sharpness between 1/255 and 1.
void ContinuousHaptic(float intensity, float sharpness, float duration,
                      engine::HapticTypes fallbackOldiOS = engine::HapticTypes::None,
                      const Ref<engine::Behaviour>& mono = nullptr, bool alsoRumble = false, int controllerID = -1,
                      bool threaded = false, bool fullIntensity = true);

}  // namespace TSHapticsExtension

void DescribeHaptics(TypeRegistry& types);

}  // namespace brannock::platform
