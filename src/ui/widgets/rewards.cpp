#include "ui/widgets/rewards.h"

#include "base/reflection/type_registry.h"
#include "core/utils/scene_object_util.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/tween/tween.h"

namespace brannock::ui {
namespace {

constexpr float kCountUpDelay = 1.2f, kCountUpSeconds = 0.6f, kScaleSeconds = 0.5f;
constexpr float kNumberMargin = 5;

// Draws the particles toward a target, the harder the older they are.
struct ParticleToTarget : engine::Behaviour {
    void Start() override {
        if (!system) system = GetComponent<engine::ParticleSystem>();
        system ? system->Play() : SetEnabled(false);
    }
    void Update() override {
        if (!system || !Target) return;
        const Vector3 target = system->GetTransform().InverseTransformPoint(Target->Position());
        for (int pulled = 0; engine::Particle & particle : system->Particles()) {
            if (pulled++ >= ParticleCount) return;
            const float youth = InverseLerp(0, particle.startLifetime, particle.remainingLifetime);
            particle.position = Lerp(target, particle.position, youth);
        }
    }

    Ref<engine::Transform> Target;
    Ref<engine::ParticleSystem> system;
    int ParticleCount = 1000;
};

}  // namespace

void UICommonRewardItem::SetData(const Goods& goods) {
    if (!goods) return SetVisible(false);
    GetTransform().SetLocalScale(Vector3(1));
    m_goods = goods;
    FitNumber();
}

void UICommonRewardItem::SetData(const Goods& goods, int multiple) {
    if (!goods) return SetVisible(false);
    const double from = goods->V2;
    GetTransform().SetLocalScale(Vector3(1));
    m_goods = {goods->V1, WrappingMultiply(goods->V2, multiple), goods->V3};

    const Ref<UICommonRewardItem> self = this;
    const auto showCount = [self, from, to = static_cast<double>(m_goods->V2)](float t) {
        self->m_NumText->SetText("+" + ToText(TruncateToInt(LerpUnclamped(from, to, t))));
        self->FitNumber();
    };
    engine::DelayedCall(kCountUpDelay, [=] { engine::Tween::Start(kCountUpSeconds, showCount).SetOwner(self); })
        .IgnoreTimeScale()
        .SetOwner(self);
}

void UICommonRewardItem::FitNumber() const {
    core::SceneObjectUtil::SetSizeDeltaWidth(m_NumText->GetRectTransform(),
                                             m_NumText->PreferredWidth() + kNumberMargin);
}

void UICommonRewardItem::SetVisible(bool isVisible) {
    if (!isVisible) m_goods.reset();
    GetSceneObject().SetActive(isVisible);
}

void UICommonRewardItem::PlayAnimation(const Action& onComplete) const {
    if (!m_goods) onComplete.CallIfSet();
}

void UICommonRewardItem::SetBg(const Ref<engine::Sprite>& sprite) const {
    if (const auto image = GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void UICommonRewardItem::ExchangeAnim(const progress::Triangle& goods) {
    TweenLocalScale(GetTransform(), Vector3(0), kScaleSeconds).OnComplete([self = Ref(this), goods] {
        self->SetData(goods);
        self->SetExist(false);
        self->GetTransform().SetLocalScale(Vector3(0));  // New goods are shown at full size.
        TweenLocalScale(self->GetTransform(), Vector3(1), kScaleSeconds);
    });
}

void RewardItemLimitGift::SetData(const progress::Triangle& goods) const {
    using core::SceneObjectUtil::GetComponentOnChild;
    const Ref<engine::Image> icon = GetComponentOnChild<engine::Image>(GetTransform(), "icon");
    if (!icon) return;
    icon->SetSprite(nullptr);  // Only the scripts know the goods' pictures.
    GetComponentOnChild<engine::Text>(GetTransform(), "num")->SetText(ToText(goods.V2));
}

void RewardItemLimitGift::SetPlusIcon(bool isShown) const {
    if (Plus) Plus->SetActive(isShown);
}

void BaseGiftAnimComponent::Init(Vector3 position, Vector3 scale) const {
    GetTransform().SetPosition(position);
    GetTransform().SetLocalScale(scale);
}

void BaseGiftAnimComponent::Fly(const Action& onEnd) {
    TweenLocalScale(GetTransform(), Vector3(1), kScaleSeconds).OnComplete(onEnd);
}

void GiftAnimComponent::Fly(const Action& onEnd) {
    GetComponent<engine::Animator>()->Play(idleName);
    BaseGiftAnimComponent::Fly(onEnd);
}

void GiftAnimComponent::Open(const Action& onOpened) {
    GetComponent<engine::Animator>()->Play(openName);
    onOpened.CallIfSet();
}

void DescribeRewards(TypeRegistry& types) {
    types.NativeClass<UICommonRewardItem, engine::Behaviour>("UICommonRewardItem")
        .Field("m_Icon", &UICommonRewardItem::m_Icon)
        .Field("m_NumText", &UICommonRewardItem::m_NumText)
        .Field("OkImage", &UICommonRewardItem::OkImage)
        .Field("flyModel", &UICommonRewardItem::flyModel)
        .Field("profileModel", &UICommonRewardItem::profileModel);
    types.NativeClass<RewardItemLimitGift, engine::Behaviour>("RewardItemLimitGift")
        .Field("Plus", &RewardItemLimitGift::Plus);
    types.NativeClass<BaseGiftAnimComponent, engine::Behaviour>("BaseGiftAnimComponent")
        .Field("idleName", &BaseGiftAnimComponent::idleName)
        .Field("openName", &BaseGiftAnimComponent::openName);
    types.NativeClass<GiftAnimComponent, BaseGiftAnimComponent>("GiftAnimComponent")
        .Field("imgBoxTop", &GiftAnimComponent::imgBoxTop)
        .Field("imgBoxBot", &GiftAnimComponent::imgBoxBot);
    types.NativeClass<ParticleToTarget, engine::Behaviour>("ParticleToTarget")
        .Field("Target", &ParticleToTarget::Target)
        .Field("system", &ParticleToTarget::system)
        .Field("ParticleCount", &ParticleToTarget::ParticleCount);
}

}  // namespace brannock::ui
