// Haptic feedback, behind the player's vibration setting.
#pragma once

#include "engine/device/device.h"
#include "framework/framework_component.h"

namespace brannock::platform {

class HapticsComponent final : public framework::FrameworkComponent {
public:
    void SetHapticsActive(bool status) { Vibrator().SetActive(status); }

    void TriggerDefault() { TriggerSelection(); }
    void TriggerSelection() { Vibrator().Play(engine::HapticTypes::Selection); }
    void TriggerSuccess() { Vibrator().Play(engine::HapticTypes::Success); }
    void TriggerWarning() { Vibrator().Play(engine::HapticTypes::Warning); }
    void TriggerFailure() { Vibrator().Play(engine::HapticTypes::Failure); }
    void TriggerLightImpact() { Vibrator().Play(engine::HapticTypes::LightImpact); }
    void TriggerMediumImpact() { Vibrator().Play(engine::HapticTypes::MediumImpact); }
    void TriggerHeavyImpact() { Vibrator().Play(engine::HapticTypes::HeavyImpact); }
    void TriggerRigid() { Vibrator().Play(engine::HapticTypes::RigidImpact); }
    void TriggerSoft() { Vibrator().Play(engine::HapticTypes::SoftImpact); }
    void TriggerVibrate() { Vibrator().Vibrate(); }

    void ContinuousHaptic(const engine::ContinuousHapticRequest& request) { Vibrator().PlayContinuous(request); }
    void StopContinuousHaptic(bool alsoRumble = false) { Vibrator().StopContinuous(alsoRumble); }
    void StopAllHaptics(bool alsoRumble = false) { Vibrator().StopAll(alsoRumble); }

private:
    static engine::Vibrator& Vibrator() { return *engine::Device().vibrator; }

    void Start() override;
};

namespace TSHapticsExtension {

// Keeps intensity and sharpness between 1/255 and 1. The device times the haptic, so `mono` is not needed.
void ContinuousHaptic(float intensity, float sharpness, float duration,
                      engine::HapticTypes fallbackOldiOS = engine::HapticTypes::None,
                      const Ref<engine::Behaviour>& mono = nullptr, bool alsoRumble = false, int controllerID = -1,
                      bool threaded = false, bool fullIntensity = true);

}  // namespace TSHapticsExtension

void DescribeHaptics(TypeRegistry& types);

}  // namespace brannock::platform
