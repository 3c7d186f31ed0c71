/*
 * Drives the reward entries, the gift box that grows and opens, and particles that are pulled to a
 * target. An entry needs `Init` before `SetData` is given goods, because fitting the number uses
 * the rect found there; the three-argument `SetData` also starts a delayed count. The gift box
 * likewise takes its animator in `Init`, before `Fly` or `Open` plays a state on it.
 * `DescribeRewards` registers the types by name, among them the particle behaviour, which is local
 * to this code.
 */
#include "ui/widgets/rewards.h"

#include "base/reflection/type_registry.h"
#include "core/utils/common_util.h"
#include "core/utils/scene_object_util.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/tween/tween.h"

namespace brannock::ui {
namespace {

constexpr float kCountUpDelay = 1.2f, kCountUpSeconds = 0.6f, kScaleSeconds = 0.5f;
constexpr float kNumberMargin = 5;

// Draws the particles toward a target, the harder the older they are. The system hands out its particles in place,
// which stands for the shared buffer `particles` of `ParticleCount` entries that they would be copied into.
struct ParticleToTarget : engine::Behaviour {
    void Start() override {
        if (!system) system = GetComponent<engine::ParticleSystem>();
        // Without a system it switches itself off, since `Update` needs one.
        system ? system->Play() : SetEnabled(false);
    }
    void Update() override {
        // The positions are blended in the system's own space, so the target is brought into it
        // first.
        const Vector3 target = system->GetTransform().InverseTransformPoint(Target->Position());
        const std::span<engine::Particle> live = system->Particles();
        // A negative `ParticleCount` counts as 0, and one above the live number takes them all, so
        // `first` stays within the span.
        count = static_cast<int>(std::min<size_t>(live.size(), std::max(ParticleCount, 0)));
        for (engine::Particle& particle : live.first(count)) {
            // This is 1 at birth and 0 at the end of life. At 0.75 a particle covers a quarter of
            // its remaining way in this update, and at 0 it sits on the target; the pull adds up
            // over the frames.
            const float f = particle.remainingLifetime / particle.startLifetime;
            particle.position = LerpUnclamped(target, particle.position, f);
        }
    }

    Ref<engine::Transform> Target;
    Ref<engine::ParticleSystem> system;
    int ParticleCount = 1000;
    // The live particles of the last step.
    int count = 0;
};

}  // namespace

void UICommonRewardItem::Init() {
    if (std::exchange(m_IsInit, true)) return;
    m_NumTextRectTrans = m_NumText->GetRectTransform();
}

// Writes no number, and only fits the rect to the text already there. An item hidden earlier stays
// inactive until `SetVisible(true)`.
void UICommonRewardItem::SetData(const Goods& triple, int /*type*/) {
    if (!triple) return SetVisible(false);
    GetTransform().SetLocalScale(Vector3(1));
    m_CurrentData = triple;
    m_IsLoadSprite = true;
    FitNumber();
}

void UICommonRewardItem::SetData(const Goods& triple, int multiple, int /*type*/) {
    if (!triple) return SetVisible(false);
    // Read before `m_CurrentData` is replaced, because `triple` may refer to that very member
    // through `CurrentData()`.
    const double from = triple->V2;
    GetTransform().SetLocalScale(Vector3(1));
    // A product that overflows wraps around.
    m_CurrentData = {triple->V1, WrappingMultiply(triple->V2, multiple), triple->V3};

    const Ref<UICommonRewardItem> self = this;
    // For 50 goods times 3, `m_CurrentData` holds 150 at once, while at t = 0.5 the text is
    // "+100". The rect is fitted again at each step because the text widens with its digits.
    const auto showCount = [self, from, to = static_cast<double>(m_CurrentData->V2)](float t) {
        self->m_NumText->SetText("+" + ToText(TruncateToInt(LerpUnclamped(from, to, t))));
        self->FitNumber();
    };
    // The old number stays for 1.2 seconds, and then the count runs for 0.6.
    engine::DelayedCall(kCountUpDelay, [=] { engine::Tween::Start(kCountUpSeconds, showCount).SetOwner(self); })
        .IgnoreTimeScale()
        .SetOwner(self);
}

// A text that prefers a width of 40 gets a rect of 45. The text has to be set first, as its width
// is read here.
void UICommonRewardItem::FitNumber() {
    core::SceneObjectUtil::SetSizeDeltaWidth(*m_NumTextRectTrans, m_NumText->PreferredWidth() + kNumberMargin);
}

void UICommonRewardItem::SetVisible(bool isVisible) {
    if (!isVisible) m_CurrentData.reset();
    GetSceneObject().SetActive(isVisible);
}

void UICommonRewardItem::PlayAnimation(const Action& onComplete) const {
    if (!m_CurrentData) onComplete.CallIfSet();
}

void UICommonRewardItem::SetBg(const Ref<engine::Sprite>& sprite) const {
    if (const auto image = GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void UICommonRewardItem::ExchangeAnim(const progress::Triangle<>& triple) {
    // The callback holds its own copy of `triple`, since it runs half a second later, when the
    // caller's may be gone.
    TweenLocalScale(GetTransform(), Vector3(0), kScaleSeconds).OnComplete([self = Ref(this), triple] {
        // `SetData` also puts the scale back to 1, so the tween below starts at its own goal. The
        // 0 is a `type`, and the call picks the overload that does not count up.
        self->SetData(triple, 0);
        self->SetExist(false);
        TweenLocalScale(self->GetTransform(), Vector3(1), kScaleSeconds);
    });
}

void RewardItemLimitGift::Awake() {
    using core::SceneObjectUtil::GetComponentOnChild;
    SetPlusIcon(true);
    Icon = GetComponentOnChild<engine::Image>(GetTransform(), "icon");
    _numTxt = GetComponentOnChild<engine::Text>(GetTransform(), "num");
}

void RewardItemLimitGift::SetData(const progress::Triangle<>& triple) const {
    // Null until `Awake` has found it, and until then the call changes nothing.
    if (!Icon) return;
    Icon->SetSprite(core::CommonUtil::GetItemSprite(triple));
    _numTxt->SetText(ToText(triple.V2));
}

void RewardItemLimitGift::SetPlusIcon(bool isShown) const {
    if (Plus) Plus->SetActive(isShown);
}

void BaseGiftAnimComponent::Init(Vector3 position, Vector3 scale) {
    GetTransform().SetPosition(position);
    GetTransform().SetLocalScale(scale);
}

// The growth starts from the scale given to `Init`; `onEnd` waits for the tween's half second.
void BaseGiftAnimComponent::Fly(Vector3, Vector3, const Action& onEnd) {
    TweenLocalScale(GetTransform(), Vector3(1), kScaleSeconds).OnComplete(onEnd);
}

// Replaces any animator that the template wired. The four-argument `Init` ends here too, as it
// forwards to this virtual overload.
void GiftAnimComponent::Init(Vector3 position, Vector3 scale) {
    BaseGiftAnimComponent::Init(position, scale);
    animator = GetComponent<engine::Animator>();
}

void GiftAnimComponent::Fly(Vector3 start, Vector3 end, const Action& onEnd) {
    animator->Play(idleName);
    // Qualified, since a plain `Fly` would call this method again.
    BaseGiftAnimComponent::Fly(start, end, onEnd);
}

void GiftAnimComponent::Open(float /*delay*/, const Action& callback) {
    animator->Play(openName);
    callback.CallIfSet();
}

// The operations are described so that templates can wire them to their buttons and clips.
void DescribeRewards(TypeRegistry& types) {
    using Item = UICommonRewardItem;
    using Goods = const Item::Goods&;
    types.NativeClass<UICommonRewardItem, engine::Behaviour>("UICommonRewardItem")
        .Method("Init", &Item::Init)
        .Method("SetData", Overload<Goods, int>(&Item::SetData), {"triple", "type"})
        .Method("SetData", Overload<Goods, int, int>(&Item::SetData), {"triple", "multiple", "type"})
        .Method("SetVisible", &Item::SetVisible, {"isVisible"})
        .Method("SetIconAndNum", &Item::SetIconAndNum, {"triple", "type"})
        .Method("PlayAnimation", &Item::PlayAnimation, {"onComplete"})
        .Method("AnimationComplete", &Item::AnimationComplete, {"onComplete"})
        .Method("SetExist", &Item::SetExist, {"isOwned"})
        .Method("SetBg", &Item::SetBg, {"sprite"})
        .Method("ExchangeAnim", &Item::ExchangeAnim, {"triple"})
        .Method("Release", &Item::Release)
        .Field("m_Icon", &UICommonRewardItem::m_Icon)
        .Field("m_NumText", &UICommonRewardItem::m_NumText)
        .Field("OkImage", &UICommonRewardItem::OkImage)
        .Field("isSkin", &UICommonRewardItem::isSkin)
        .Field("flyModel", &UICommonRewardItem::flyModel)
        .Field("profileModel", &UICommonRewardItem::profileModel);
    types.NativeClass<RewardItemLimitGift, engine::Behaviour>("RewardItemLimitGift")
        .Method("SetData", &RewardItemLimitGift::SetData, {"triple"})
        .Method("SetPlusIcon", &RewardItemLimitGift::SetPlusIcon, {"isShown"})
        .Field("Plus", &RewardItemLimitGift::Plus);
    using Box = BaseGiftAnimComponent;
    types.NativeClass<BaseGiftAnimComponent, engine::Behaviour>("BaseGiftAnimComponent")
        .Method("Init", Overload<const std::string&, const std::string&, Vector3, Vector3>(&Box::Init),
                {"idle", "open", "position", "scale"})
        .Method("Init", Overload<Vector3, Vector3>(&Box::Init), {"position", "scale"})
        .Method("Fly", &Box::Fly, {"start", "end", "onEnd"})
        .Method("Open", &Box::Open, {"delay", "callback"})
        .Field("idleName", &BaseGiftAnimComponent::idleName)
        .Field("openName", &BaseGiftAnimComponent::openName)
        .Field("m_fRewardBoxFlySpeed", &BaseGiftAnimComponent::m_fRewardBoxFlySpeed)
        .Field("m_AudioGiftWait", &BaseGiftAnimComponent::m_AudioGiftWait);
    // Only its own fields are listed: `Init`, `Fly` and `Open` are virtual, so calls through the
    // base's method pointers reach these overrides.
    types.NativeClass<GiftAnimComponent, BaseGiftAnimComponent>("GiftAnimComponent")
        .Field("animator", &GiftAnimComponent::animator)
        .Field("imgBoxTop", &GiftAnimComponent::imgBoxTop)
        .Field("imgBoxBot", &GiftAnimComponent::imgBoxBot);
    types.NativeClass<ParticleToTarget, engine::Behaviour>("ParticleToTarget")
        .Field("Target", &ParticleToTarget::Target)
        .Field("system", &ParticleToTarget::system)
        .Field("ParticleCount", &ParticleToTarget::ParticleCount)
        .Field("count", &ParticleToTarget::count);
}

}  // namespace brannock::ui
