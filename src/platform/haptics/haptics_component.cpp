/*
 * Logs what the platform supports at start-up and registers the haptics by name in the type
 * registry. A call through the registered facade finds the client's one component and is passed on
 * to it, and only the continuous haptic has its values adjusted on the way.
 */
#include "platform/haptics/haptics_component.h"

#include "base/log.h"
#include "base/number.h"
#include "base/reflection/type_registry.h"
#include "core/game_client.h"

namespace brannock::platform {
namespace {

using engine::HapticTypes;

// The client's `Haptics` must be set before a facade call is made, because the pointer is followed
// without a test.
HapticsComponent& Haptics() { return *core::BrannockGameClient::Haptics; }

// No back end here runs on iOS, which would give its system version and have its haptics set up and released.
std::string PlatformDescription(const engine::Hardware& hardware) {
    if (hardware.platform == "Android") return "API version " + ToText(hardware.apiLevel);
    return hardware.platform + "\nHaptics are not supported on this platform.";
}

// Taking the method as a template argument gives each pattern a plain function of its own, with no
// state to capture, whose address `.Static` can be given.
template <void (HapticsComponent::*kPattern)()>
void Trigger() {
    (Haptics().*kPattern)();
}

}  // namespace

void HapticsComponent::Start() {
    FrameworkComponent::Start();
    Log::Info("Platform : " + PlatformDescription(engine::Device().hardware) + "\n" + Vibrator().Version());
}

void TSHapticsExtension::ContinuousHaptic(float intensity, float sharpness, float duration, HapticTypes fallbackOldiOS,
                                          const Ref<engine::Behaviour>& mono, bool alsoRumble, int controllerID,
                                          bool threaded, bool fullIntensity) {
    constexpr float kWeakest = 1.0f / 255;
    // An intensity of 0 is raised to 1/255, about 0.004, and one of 1.5 is lowered to 1. The
    // duration passes unchanged. The component's own method has no such limits, so a direct call
    // to it keeps its raw values.
    Haptics().ContinuousHaptic(Clamp(intensity, kWeakest, 1), Clamp(sharpness, kWeakest, 1), duration, fallbackOldiOS,
                               mono, alsoRumble, controllerID, threaded, fullIntensity);
}

void DescribeHaptics(TypeRegistry& types) {
    using enum HapticTypes;
    // The names are written out by hand, so a new pattern needs a row here before it can be found
    // by name.
    types.Enum<HapticTypes>("HapticTypes", {{"Selection", Selection},
                                            {"Success", Success},
                                            {"Warning", Warning},
                                            {"Failure", Failure},
                                            {"LightImpact", LightImpact},
                                            {"MediumImpact", MediumImpact},
                                            {"HeavyImpact", HeavyImpact},
                                            {"RigidImpact", RigidImpact},
                                            {"SoftImpact", SoftImpact},
                                            {"None", None}});
    types.NativeClass<HapticsComponent, framework::FrameworkComponent>("HapticsComponent");
    // A function's address carries no default arguments, so they are listed again here and must be
    // kept equal to the header's. They fill the last parameters: `ContinuousHaptic` has nine names
    // and six defaults, so intensity, sharpness and duration must be given and the defaults start
    // at `fallbackOldiOS`. The stop calls are lambdas because a method needs the component to be
    // looked up first.
    types.Facade("TSHapticsExtension")
        .Static("TriggerDefault", &Trigger<&HapticsComponent::TriggerDefault>)
        .Static("TriggerSelection", &Trigger<&HapticsComponent::TriggerSelection>)
        .Static("TriggerSuccess", &Trigger<&HapticsComponent::TriggerSuccess>)
        .Static("TriggerWarning", &Trigger<&HapticsComponent::TriggerWarning>)
        .Static("TriggerFailure", &Trigger<&HapticsComponent::TriggerFailure>)
        .Static("TriggerLightImpact", &Trigger<&HapticsComponent::TriggerLightImpact>)
        .Static("TriggerMediumImpact", &Trigger<&HapticsComponent::TriggerMediumImpact>)
        .Static("TriggerHeavyImpact", &Trigger<&HapticsComponent::TriggerHeavyImpact>)
        .Static("TriggerRigid", &Trigger<&HapticsComponent::TriggerRigid>)
        .Static("TriggerSoft", &Trigger<&HapticsComponent::TriggerSoft>)
        .Static("TriggerVibrate", &Trigger<&HapticsComponent::TriggerVibrate>)
        .Static("ContinuousHaptic", &TSHapticsExtension::ContinuousHaptic,
                {"intensity", "sharpness", "duration", "fallbackOldiOS", "mono", "alsoRumble", "controllerID",
                 "threaded", "fullIntensity"},
                {None, nullptr, false, -1, false, true})
        .Static("StopContinuousHaptic", [](bool alsoRumble) { Haptics().StopContinuousHaptic(alsoRumble); },
                {"alsoRumble"}, {false})
        .Static("StopAllHaptics", [](bool alsoRumble) { Haptics().StopAllHaptics(alsoRumble); }, {"alsoRumble"},
                {false});
}

}  // namespace brannock::platform
