// What the reward screens are made of: entries of goods, and the gift box.
#pragma once

#include "engine/animation/animator.h"
#include "engine/audio/audio.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/player/triangle.h"

namespace brannock::ui {

class UICommonRewardItem : public engine::Behaviour {
public:
    using Goods = std::optional<progress::Triangle<>>;

    // Once: finds the number's rect.
    void Init();
    // No goods hide it. `type` is the caller's kind of reward, which changes nothing here.
    void SetData(const Goods& triple, int type);
    // The goods are multiplied at once; a moment later the number counts up to the new count.
    void SetData(const Goods& triple, int multiple, int type);
    const Goods& CurrentData() const { return m_CurrentData; }
    // Hiding forgets the goods.
    void SetVisible(bool isVisible);
    // The scripts draw the goods' pictures and numbers; there is nothing to do here.
    void SetIconAndNum(const progress::Triangle<>&, int /*type*/) {}
    // There is no animation: it calls back at once without goods, and never with them.
    void PlayAnimation(const Action& onComplete) const;
    void AnimationComplete(const Action& onComplete) const { onComplete.CallIfSet(); }
    // Marks the reward as owned already.
    void SetExist(bool isOwned) const { OkImage->GetSceneObject().SetActive(isOwned); }
    void SetBg(const Ref<engine::Sprite>& sprite) const;
    // Shrinks away, and comes back at once at full size with the other goods.
    void ExchangeAnim(const progress::Triangle<>& triple);
    void Release() {
        SetExist(false);
        m_IsLoadSprite = false;
        profileModel = nullptr;
    }

    Ref<engine::Image> m_Icon, OkImage;
    Ref<engine::Text> m_NumText;
    Ref<engine::SceneObject> flyModel, profileModel;
    bool isSkin = false;

private:
    void FitNumber();

    bool m_IsInit = false, m_IsLoadSprite = false;
    Goods m_CurrentData;
    Ref<engine::RectTransform> m_NumTextRectTrans;
};

// Its children "icon" and "num" show the goods.
class RewardItemLimitGift : public engine::Behaviour {
public:
    void SetData(const progress::Triangle<>& triple) const;
    void SetPlusIcon(bool isShown) const;

    Ref<engine::SceneObject> Plus;

private:
    void Awake() override;

    Ref<engine::Image> Icon;
    Ref<engine::Text> _numTxt;
};

class BaseGiftAnimComponent : public engine::Behaviour {
public:
    // The names are not kept: the template's own are played.
    virtual void Init(const std::string& /*idle*/, const std::string& /*open*/, Vector3 position, Vector3 scale) {
        Init(position, scale);
    }
    virtual void Init(Vector3 position, Vector3 scale);
    // The box grows to its full size where it stands, and then calls back.
    virtual void Fly(Vector3 start, Vector3 end, const Action& onEnd);
    virtual void Open(float /*delay*/, const Action& /*callback*/) {}

    // States of the animator.
    std::string idleName = "box_doudong", openName = "box_open";
    float m_fRewardBoxFlySpeed = 6.5f;
    Ref<engine::AudioSource> m_AudioGiftWait;
};

class GiftAnimComponent : public BaseGiftAnimComponent {
public:
    using BaseGiftAnimComponent::Init;
    void Init(Vector3 position, Vector3 scale) override;
    void Fly(Vector3 start, Vector3 end, const Action& onEnd) override;
    // Calls back as the opening starts; the delay is not waited for.
    void Open(float delay, const Action& callback) override;

    Ref<engine::Animator> animator;
    Ref<engine::Image> imgBoxTop, imgBoxBot;
};

void DescribeRewards(TypeRegistry& types);

}  // namespace brannock::ui
