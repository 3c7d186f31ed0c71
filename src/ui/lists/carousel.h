// A fixed set of items that one scroll value moves along curves, with one of them at the centre.
#pragma once

#include "base/collections.h"
#include "engine/animation/curve.h"
#include "engine/scene/scene_object.h"

namespace brannock::ui {

// Its own transform, which it reads through `GetTransform()`, stands for `mTrs`.
class EnhanceCircleItem : public engine::Behaviour {
public:
    // Where it stood when it woke.
    Vector3 OriLocalPosition() const { return oriLocalPostion; }
    void UpdateScrollViewItems(float x, float y, float depth, int depthFactor, float itemCount, float scale);
    virtual void SetItemDepth(float depth, int depthFactor, float itemCount);
    // Hooks for a derived item, one that looks different at the centre for instance.
    virtual void OnClickEnhanceItem() {}
    virtual void OnStart() {}
    virtual void OnAwake() {}
    virtual void SetSelectState(bool /*isCenter*/) {}

    // Its index in the view's list (`curveOffSetIndex`), and its rank from the left at the last sort
    // (`curRealIndex`).
    int OriginalSiblingIndex = 0, RealIndex = 0;
    // Added to the scroll value, it gives the item's place on the curves (`dCurveCenterOffset`).
    float CenterOffSet = 0;

private:
    void Awake() override {
        oriLocalPostion = GetTransform().LocalPosition();
        OnAwake();
    }
    void Start() override { OnStart(); }

    Vector3 oriLocalPostion{0};
};

// `InitData` must come first: until then it has no layout. The curves' middle, 0.5, is the centre.
class EnhanceCircleScrollView : public engine::Behaviour {
public:
    using Item = EnhanceCircleItem;

    void InitData(int start, const Delegate<void(int)>& finished, const Action& dragBegin);
    void UpdateEnhanceScrollView(float value);

    const Ref<Item>& GetCurSelectingItem() const { return curCenterItem; }
    // These are ignored during a glide or a drag.
    void SetHorizontalTargetItemIndex(Item& item);
    void OnBtnRightClick() { Step(1); }
    void OnBtnLeftClick() { Step(-1); }

    void OnDragEnhanceViewBegin(Vector2 delta);
    void OnDragEnhanceViewMove(Vector2 delta);
    void OnDragEnhanceViewEnd();
    // Freezes the glide; no new centre can be chosen until another has ended.
    void DisableLerpTween() { enableLerpTween = false; }

    // During a glide, where that ends. Setting it moves nothing.
    float CurHorizontalValue() const { return curHorizontalValue; }
    void SetCurHorizontalValue(float value);

    static int SortPosition(Item& a, Item& b);

    engine::AnimationCurve scaleCurve, positionXCurve, positionYCurve, depthCurve;
    Ref<List<Ref<Item>>> listEnhanceItems = MakeRef<List<Ref<Item>>>();
    int startCenterIndex = 0;
    // The item that the template shows at the centre, from which the layout is measured.
    int editorUICenterIndex = 1;
    float lerpDuration = 0.2f;
    // Scroll value to a pixel of drag.
    float scrollFactor = 0.001f;
    bool enableLerpTween = true, clampScroll = true;
    // Whether drags are heard on the view's object or on the items'.
    bool dragByScroll = true;
    Delegate<void(int)> tweenOverCallBack;
    Action scrollBeginDragCall;

private:
    void MeasureLayout();
    void ListenForDrags(engine::SceneObject& object);
    void SortByPosition();
    void Step(int direction);
    void JumpTo(float value);
    void GlideTo(float value);
    void FinishMove();
    void Update() override;
    void DropReferences() override;

    std::vector<Ref<Item>> listSortedItems;
    Ref<Item> curCenterItem, preCenterItem;
    // `totalWidth` and `totalHeight`, and `oriFirstItemPosX` and `oriFirstItemPosY`.
    Vector2 m_size{0}, m_origin{0};
    // Between neighbouring items' offsets.
    float positionFactor = 0;
    float curHorizontalValue = 0.5f, originHorizontalValue = 0.1f, mCurrentDuration = 0;
    // The middle of the list, and the number of items, both as `InitData` found them.
    int mCenterIndex = 0, depthFactor = 3;
    bool canChangeItem = true;
};

void DescribeCarousel(TypeRegistry& types);

}  // namespace brannock::ui
