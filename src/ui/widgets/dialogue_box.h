// The parts of a dialogue box: a line that types itself out, and the player's choice of answers.
#pragma once

#include "engine/ui/image.h"
#include "engine/ui/text.h"

namespace brannock::ui {

// Reveals the text beside it glyph by glyph. Each fades in while it shrinks into place.
class UITextEffect : public engine::MeshEffect {
public:
    // `speed` is the seconds between two glyphs. While a line runs, it takes the speed and the callback only.
    void Play(const std::string& content, float speed, const Action& onComplete);
    // These do nothing until the line has been laid out. A paused line shows whole.
    void Skip();
    void Pause() { SetState(EffectState::EffectStop); }
    void Begin() { SetState(EffectState::EffectStart); }
    void onTextAniComplete() const { m_onComplete.CallIfSet(); }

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
    void SetState(EffectState state);
    void Type();
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void DropReferences() override { m_onComplete = nullptr; }

    EffectState m_state = EffectState::EffectStop;
    std::vector<Reveal> m_glyphs;
    // How many glyphs have begun to appear, and how many of those are opaque.
    size_t m_revealed = 0, m_opaque = 0;
    float m_lastReveal = 0, m_lastTick = 0;
    bool m_isLaidOut = false, m_isCompletionDue = false;
    Action m_onComplete;
};

struct SelectionData {
    bool isPaid = false;
    // A text key.
    std::string content;
    int selectionGroupID = 0, costType = 0, costNum = 0;
};

class UISelectionButton : public engine::Behaviour {
public:
    void configSelectionBtn(int index, const SelectionData& choice);
    // Of the canvas group beside it. It replaces a fade that is under way.
    void fade(bool fadesIn, float delay, const Action& onComplete);

    Delegate<void(int)> clickDelegate;
    Color mNormalTxtColor, mPaidTxtColor;
    float mNormalTxtWidth = 0, mPaidTxtWidth = 0;
    Ref<engine::SceneObject> mNormalBG, mPaidBG;
    Ref<engine::Text> mTxtContent, mTxtCostNum;
    Ref<engine::Image> mImgCostIcon;

private:
    void OnClick() { clickDelegate.CallIfSet(m_index); }
    void Awake() override;
    void DropReferences() override { clickDelegate = nullptr; }

    int m_index = 0;
};

// Fades the choices in one after another, and takes clicks once the last is there.
class UISelectionConfiger : public engine::Behaviour {
public:
    void configSelection(const std::vector<SelectionData>& choices, const Delegate<void(int)>& onChosen);
    void show(bool isShown) const { GetSceneObject().SetActive(isShown); }

    Ref<engine::SceneObject> mSelectionBtnTemplate;

private:
    UISelectionButton& getOneButton(size_t index);
    void onSelect(int index) const;
    void DropReferences() override {
        m_onChosen = nullptr;
        m_buttons.clear();
    }

    Delegate<void(int)> m_onChosen;
    std::vector<Ref<UISelectionButton>> m_buttons;
    bool m_canSelect = false;
};

void DescribeDialogueBox(TypeRegistry& types);

}  // namespace brannock::ui
