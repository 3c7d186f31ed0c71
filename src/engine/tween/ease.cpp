/*
 * Computes easing curves from a table that holds just the "in" form of each family. `Evaluate`
 * splits an `Ease` code into a family and a form, and gets the out and in-out forms by mirroring
 * that one function. `DescribeEase` walks the same table to name the codes, so the enum,
 * `kFamilies` and `kForms` must keep the same order.
 */
#include "engine/tween/ease.h"

#include <numbers>

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kOvershoot = 1.70158f;

// Four parabolas that meet at 1. As 7.5625 is 2.75 squared, at t = 2 / 2.75 the second arc gives
// 0.25 + 0.75 and the third 0.0625 + 0.9375.
float OutBounce(float t) {
    const auto arc = [t](float centre, float floor) {
        return 7.5625f * (t - centre / 2.75f) * (t - centre / 2.75f) + floor;
    };
    if (t < 1 / 2.75f) return arc(0, 0);
    if (t < 2 / 2.75f) return arc(1.5f, 0.75f);
    return t < 2.5f / 2.75f ? arc(2.25f, 0.9375f) : arc(2.625f, 0.984375f);
}

// The shift by a quarter period puts the sine at -1 when t is 1, so that the swing ends on exactly
// the target side, at 1.
float InElastic(float t, float period) {
    return -std::exp2(10 * (t - 1)) * std::sin((t - 1 - period / 4) * 2 * kPi / period);
}

float InBack(float t, float overshoot) { return t * t * ((overshoot + 1) * t - overshoot); }

// The "in" form of each family, in the order of the codes. Two families swing wider in their in-out form.
constexpr struct {
    const char* name;
    float (*in)(float t, bool isHalf);
} kFamilies[] = {
    {"Sine", [](float t, bool) { return 1 - std::cos(t * kPi / 2); }},
    {"Quad", [](float t, bool) { return t * t; }},
    {"Cubic", [](float t, bool) { return t * t * t; }},
    {"Quart", [](float t, bool) { return t * t * t * t; }},
    {"Quint", [](float t, bool) { return t * t * t * t * t; }},
    {"Expo", [](float t, bool) { return std::exp2(10 * (t - 1)); }},
    {"Circ", [](float t, bool) { return 1 - std::sqrt(1 - t * t); }},
    {"Elastic", [](float t, bool isHalf) { return InElastic(t, isHalf ? 0.45f : 0.3f); }},
    {"Back", [](float t, bool isHalf) { return InBack(t, isHalf ? kOvershoot * 1.525f : kOvershoot); }},
    {"Bounce", [](float t, bool) { return 1 - OutBounce(1 - t); }},
};
constexpr const char* kForms[] = {"In", "Out", "InOut"};
constexpr int kFirstFamilyCode = static_cast<int>(Ease::InSine);

// There, back and there again.
float Flash(Ease stroke, float t) { return Evaluate(stroke, 1 - std::abs(1 - std::fmod(3 * t, 2.f))); }

}  // namespace

float Evaluate(Ease ease, float t) {
    // Expo and Elastic do not start at 0 by themselves: `exp2(-10)` is still about 0.001. Fixing
    // both ends here hides that.
    if (t <= 0 || t >= 1) return t <= 0 ? 0 : 1;
    switch (ease) {
        case Ease::Linear: return t;
        case Ease::Flash: return Flash(Ease::Linear, t);
        case Ease::InFlash: return Flash(Ease::InQuad, t);
        case Ease::OutFlash: return Flash(Ease::OutQuad, t);
        case Ease::InOutFlash: return Flash(Ease::InOutQuad, t);
        default: break;
    }
    // `OutCubic` is 9, which gives index 7: family 7 / 3 = 2, Cubic, and form 7 % 3 = 1, Out.
    const int index =
        static_cast<int>(ease < Ease::InSine || ease > Ease::InOutBounce ? Ease::OutQuad : ease) - kFirstFamilyCode;
    const auto in = kFamilies[index / 3].in;
    switch (index % 3) {
        case 0: return in(t, false);
        case 1: return 1 - in(1 - t, false);
        default: return t < 0.5f ? in(2 * t, true) / 2 : 1 - in(2 - 2 * t, true) / 2;
    }
}

void DescribeEase(TypeRegistry& types) {
    types.Enum<Ease>("Ease", {{"Unset", Ease::Unset}, {"Linear", Ease::Linear}});
    // The codes are counted, not looked up: ten families of three take 2 to 31, which leaves 32 to
    // 35 for the flashes.
    int code = kFirstFamilyCode;
    const auto add = [&](const std::string& name) {
        types.Enum<Ease>("Ease", {{name.c_str(), static_cast<Ease>(code++)}});
    };
    for (const auto& family : kFamilies) {
        for (const std::string form : kForms) add(form + family.name);
    }
    add("Flash");
    for (const std::string form : kForms) add(form + "Flash");
}

}  // namespace brannock::engine
