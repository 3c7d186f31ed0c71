/*
 * Recolours a row of bulbs by swapping attachments on the slots of one skeleton and cross-fading
 * two layers of each bulb. `Init` fixes how many bulbs there are and paints them; each
 * `ChangeColor` then paints the next layer, fades it in and moves `index` on. `Broken` shortens
 * the row, so later changes skip the bulbs it took. `Init` comes first: until then `lastIndex` is
 * 0 and the colour loops touch nothing.
 */
#include "ui/widgets/light_bulbs.h"

#include "base/reflection/type_registry.h"
#include "engine/tween/tween.h"

namespace brannock::ui {
namespace {

constexpr float kFadeSeconds = 0.6f;

// A slot, by its layer, or an attachment, by its colour.
std::string BulbPart(int bulb, std::string_view part) { return fmt::format("{0}_bulb_{1}", bulb, part); }

}  // namespace

void BigChangeColorComponent::Init(int startIndex, const std::string& colorName) {
    // Back to 0 so that `GetIndex(0)` gives the first layer, by default the "on" that `InitColor`
    // paints.
    index = 0;
    lastIndex = startIndex;
    InitColor(colorName);
}

void BigChangeColorComponent::InitColor(const std::string& colorName) {
    for (int bulb = 1; bulb <= lastIndex; ++bulb) {
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "on"), BulbPart(bulb, colorName));
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "bottom"), std::nullopt);
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "middle"), std::nullopt);
    }
}

void BigChangeColorComponent::ChangeColor(const std::string& colorName) {
    for (int bulb = 1; bulb <= lastIndex; ++bulb) {
        // With the default `pos` and `index` 0, the incoming layer is "middle" and the outgoing
        // one "on"; at `index` 1 they change places.
        const std::string incoming = BulbPart(bulb, At(pos, GetIndex(1)));
        SleSkeletonAnimation->SetAttachment(incoming, BulbPart(bulb, colorName));
        Fade(incoming, 1);
        Fade(BulbPart(bulb, At(pos, GetIndex(0))), 0);
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "bottom"), BulbPart(bulb, colorName));
    }
    // After the loop, so that the bulbs of one change agree on their layers.
    ++index;
}

int BigChangeColorComponent::GetIndex(int offset) const {
    if (pos.empty()) throw Error(ErrorKind::InvalidOperation, "The bulbs have no layers.");
    return WrappingAdd(index, offset) % static_cast<int>(pos.size());
}

// Only the alpha moves, from where it is once the fade starts.
void BigChangeColorComponent::Fade(const std::string& slot, float alpha) const {
    const Ref<engine::SkeletonAnimation> skeleton = SleSkeletonAnimation;
    // Shared, because the start callback stores the alpha that the separate `write` callback
    // reads.
    const auto from = std::make_shared<float>();
    const auto write = [=](float t) {
        skeleton->SetSlotColor(slot,
                               skeleton->SlotColor(slot).WithAlpha(t == 1 ? alpha : LerpUnclamped(*from, alpha, t)));
    };
    engine::Tween::Start(kFadeSeconds, write, [=] { *from = skeleton->SlotColor(slot).a; }).SetOwner(skeleton);
}

void BigChangeColorComponent::Broken(int curIndex) {
    // After `Init` with 5, `Broken(3)` strips bulbs 5 and 4 and leaves `lastIndex` at 3; a number
    // at or above `lastIndex` changes nothing.
    for (; lastIndex > curIndex; --lastIndex) {
        for (const char* part : {"_bulb_bottom", "_bulb_middle", "_bulb_on", "_pole_s", "_pole", "_bulb_s"}) {
            SleSkeletonAnimation->SetAttachment(ToText(lastIndex) + part, std::nullopt);
        }
    }
}

void DescribeLightBulbs(TypeRegistry& types) {
    using Bulbs = BigChangeColorComponent;
    types.Class<Bulbs, engine::Behaviour>("BigChangeColorComponent")
        .Field("pos", &Bulbs::pos)
        .Property("SleSkeletonAnimation", &Bulbs::SleSkeletonAnimation)
        .Stored()
        .Method("Init", &Bulbs::Init, {"startIndex", "colorName"})
        .Method("InitColor", &Bulbs::InitColor, {"colorName"})
        .Method("ChangeColor", &Bulbs::ChangeColor, {"colorName"})
        .Method("GetIndex", &Bulbs::GetIndex, {"offset"})
        .Method("Broken", &Bulbs::Broken, {"curIndex"});
}

}  // namespace brannock::ui
