// What the reward screens are made of: entries of goods, and the gift box.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "progress/player/triangle.h"

namespace brannock::ui {

class UICommonRewardItem : public engine::Behaviour {
public:
    using Goods = std::optional<progress::Triangle>;

    // No goods hide it.
    void SetData(const Goods& goods);
    // The goods are multiplied at once; a moment later the number counts up to the new count.
    void SetData(const Goods& goods, int multiple);
    const Goods& CurrentData() const { return m_goods; }
    // Hiding forgets the goods.
    void SetVisible(bool isVisible);
    // There is no animation: it calls back at once without goods, and never with them.
    void PlayAnimation(const Action& onComplete) const;
    // Marks the reward as owned already.
    void SetExist(bool isOwned) const { OkImage->GetSceneObject().SetActive(isOwned); }
    void SetBg(const Ref<engine::Sprite>& sprite) const;
    // Shrinks away, and grows back with the other goods.
    void ExchangeAnim(const progress::Triangle& goods);
    void Release() {
        SetExist(false);
        profileModel = nullptr;
    }

    Ref<engine::Image> m_Icon, OkImage;
    Ref<engine::Text> m_NumText;
    Ref<engine::SceneObject> flyModel, profileModel;

private:
    void FitNumber() const;

    Goods m_goods;
};

// Its children "icon" and "num" show the goods.
class RewardItemLimitGift : public engine::Behaviour {
public:
    void SetData(const progress::Triangle& goods) const;
    void SetPlusIcon(bool isShown) const;

    Ref<engine::SceneObject> Plus;

private:
    void Awake() override { SetPlusIcon(true); }
};

class BaseGiftAnimComponent : public engine::Behaviour {
public:
    void Init(Vector3 position, Vector3 scale) const;
    // The box grows to its full size where it stands.
    virtual void Fly(const Action& onEnd);
    virtual void Open(const Action& /*onOpened*/) {}

    // States of the animator.
    std::string idleName = "box_doudong", openName = "box_open";
};

class GiftAnimComponent : public BaseGiftAnimComponent {
public:
    void Fly(const Action& onEnd) override;
    // Calls back as the opening starts.
    void Open(const Action& onOpened) override;

    Ref<engine::Image> imgBoxTop, imgBoxBot;
};

void DescribeRewards(TypeRegistry& types);

}  // namespace brannock::ui
