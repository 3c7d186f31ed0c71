// The parts of a dialogue box: a line that types itself out, and the player's choice of answers.
#pragma once

#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brannock::ui {

// Reveals the text beside it glyph by glyph. Each fades in while it shrinks into place.
class UITextEffect : public engine::MeshEffect {
public:
    // `speed` is the seconds between two glyphs. While a line runs, it takes the speed and the callback only.
    void Play(const std::string& constent, float speed, const Action& onComplete);
    // These do nothing until the line has been laid out. A paused line shows whole.
    void Skip();
    void Pause() { SetState(EffectState::EffectStop); }
    void Begin() { SetState(EffectState::EffectStart); }
    void onTextAniComplete() const { _onComplete.CallIfSet(); }

    void ModifyGeometry(engine::Geometry& geometry) override;

    // How far outside its glyph each corner starts.
    int addVertexOffset = 20;
    float dialogSpeed = 0.05f;

private:
    enum class EffectState { EffectStop, EffectInit, EffectStart };
    struct Reveal {
        int fadeTicks = 0;
        float moveTime = 0;
    };

    engine::Text& Label() const { return *GetComponent<engine::Text>(); }
    void SetState(EffectState next);
    void Type();
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void DropReferences() override { _onComplete = nullptr; }

    EffectState state = EffectState::EffectStop;
    // Per glyph: `arrVertexAlpha` as ticks of alpha, and the corners' `arrScaleTime`; the start, end and current
    // corners (`arrVertexStartPos`, `arrVertexEndPos`, `arrVertexCurPos`) follow from the laid-out mesh.
    std::vector<Reveal> m_glyphs;
    // How many glyphs have begun to appear, and how many of those are opaque.
    size_t textIndex = 0, alphaIndex = 0;
    float charTime = 0, timeCount = 0;
    bool isInit = false, isAniComplete = false;
    Action _onComplete;
};

struct SelectionData {
    bool isPaid = false;
    // A text key.
    std::string content;
    int selectionGroupID = 0, costType = 0, costNum = 0;
};

class UISelectionButton : public engine::Behaviour {
public:
    void configSelectionBtn(int pIndex, const SelectionData& pData);
    // Of the canvas group beside it. It replaces a fade that is under way.
    void fade(bool pFadeIn, float pDelay, const Action& pCompleteCallback);

    Delegate<void(int)> clickDelegate;
    Color mNormalTxtColor, mPaidTxtColor;
    float mNormalTxtWidth = 0, mPaidTxtWidth = 0;
    Ref<engine::SceneObject> mNormalBG, mPaidBG;
    Ref<engine::Text> mTxtContent, mTxtCostNum;
    Ref<engine::Image> mImgCostIcon;

private:
    friend class UISelectionConfiger;

    void OnClick() { clickDelegate.CallIfSet(mIndex); }
    void Awake() override;
    void DropReferences() override { clickDelegate = nullptr; }

    // Both found when the button wakes.
    Ref<engine::CanvasGroup> myCanvasGroup;
    Ref<engine::RectTransform> mRectForTxt;
    int mIndex = 0;
};

// Fades the choices in one after another, and takes clicks once the last is there.
class UISelectionConfiger : public engine::Behaviour {
public:
    void configSelection(const std::vector<SelectionData>& pSelectionList, const Delegate<void(int)>& pSelectDelegate);
    void show(bool pShow) const { GetSceneObject().SetActive(pShow); }

    Ref<engine::SceneObject> mSelectionBtnTemplate;

private:
    UISelectionButton& getOneButton(size_t pIndex);
    void onSelect(int pIndex) const;
    void DropReferences() override {
        mSelectDelegate = nullptr;
        mBtnList.clear();
    }

    Delegate<void(int)> mSelectDelegate;
    std::vector<SelectionData> mSelectionList;
    std::vector<Ref<UISelectionButton>> mBtnList;
    bool mCanSelect = false;
};

void DescribeDialogueBox(TypeRegistry& types);

}  // namespace brannock::ui
