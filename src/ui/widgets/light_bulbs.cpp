#include "ui/widgets/light_bulbs.h"

#include "base/reflection/type_registry.h"
#include "engine/tween/tween.h"

namespace brannock::ui {
namespace {

constexpr float kFadeSeconds = 0.6f;

// A slot, by its layer, or an attachment, by its colour.
std::string BulbPart(int bulb, std::string_view part) { return fmt::format("{0}_bulb_{1}", bulb, part); }

}  // namespace

void BigChangeColorComponent::Init(int bulbCount, const std::string& color) {
    m_changes = 0;
    m_bulbCount = bulbCount;
    InitColor(color);
}

void BigChangeColorComponent::InitColor(const std::string& color) {
    for (int bulb = 1; bulb <= m_bulbCount; ++bulb) {
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "on"), BulbPart(bulb, color));
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "bottom"), std::nullopt);
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "middle"), std::nullopt);
    }
}

void BigChangeColorComponent::ChangeColor(const std::string& color) {
    for (int bulb = 1; bulb <= m_bulbCount; ++bulb) {
        const std::string incoming = BulbPart(bulb, At(pos, GetIndex(1)));
        SleSkeletonAnimation->SetAttachment(incoming, BulbPart(bulb, color));
        Fade(incoming, 1);
        Fade(BulbPart(bulb, At(pos, GetIndex(0))), 0);
        SleSkeletonAnimation->SetAttachment(BulbPart(bulb, "bottom"), BulbPart(bulb, color));
    }
    ++m_changes;
}

int BigChangeColorComponent::GetIndex(int offset) const {
    if (pos.empty()) throw Error(ErrorKind::InvalidOperation, "The bulbs have no layers.");
    return WrappingAdd(m_changes, offset) % static_cast<int>(pos.size());
}

void BigChangeColorComponent::Fade(const std::string& slot, float alpha) const {
    const Ref<engine::SkeletonAnimation> skeleton = SleSkeletonAnimation;
    const Color from = skeleton->SlotColor(slot);
    engine::TweenValue(from, from.WithAlpha(alpha), kFadeSeconds, [=](Color color) {
        skeleton->SetSlotColor(slot, color);
    }).SetOwner(skeleton);
}

void BigChangeColorComponent::Broken(int lastWorking) {
    for (; m_bulbCount > std::max(lastWorking, 0); --m_bulbCount) {
        for (const char* part : {"_bulb_bottom", "_bulb_middle", "_bulb_on", "_pole_s", "_pole", "_bulb_s"}) {
            SleSkeletonAnimation->SetAttachment(ToText(m_bulbCount) + part, std::nullopt);
        }
    }
}

void DescribeLightBulbs(TypeRegistry& types) {
    using Bulbs = BigChangeColorComponent;
    types.Class<Bulbs, engine::Behaviour>("BigChangeColorComponent")
        .Field("pos", &Bulbs::pos)
        .Property("SleSkeletonAnimation", &Bulbs::SleSkeletonAnimation)
        .Stored()
        .Method("Init", &Bulbs::Init)
        .Method("InitColor", &Bulbs::InitColor)
        .Method("ChangeColor", &Bulbs::ChangeColor)
        .Method("GetIndex", &Bulbs::GetIndex)
        .Method("Broken", &Bulbs::Broken);
}

}  // namespace brannock::ui
