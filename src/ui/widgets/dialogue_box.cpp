/*
 * Types out a line of dialogue and offers the player's answers. Play only stores the line and asks
 * for a rebuild; the first ModifyGeometry counts and hides the glyphs, then Update advances their
 * progress and later rebuilds turn it into alpha and corner offsets. A rebuild that finds all
 * glyphs opaque ends the line, and the next Update reports it. For the answers, configSelection
 * fills one reused button per choice, staggers the fades and opens the choice when the last has
 * ended.
 */
#include "ui/widgets/dialogue_box.h"

#include "base/reflection/type_registry.h"
#include "core/language/language_tool.h"
#include "core/utils/scene_object_util.h"
#include "engine/frame.h"
#include "engine/scene/instantiate.h"
#include "engine/tween/tween.h"
#include "engine/ui/selectable.h"

namespace brannock::ui {
namespace {

constexpr size_t VERTEX_COUNT = 4;
// Indexed by a vertex's place within its glyph, so the order must match the mesh: upper left,
// upper right, lower right, lower left.
constexpr Vector3 kOutward[VERTEX_COUNT] = {{-1, 1, 0}, {1, 1, 0}, {1, -1, 0}, {-1, -1, 0}};
constexpr float kTickSeconds = 0.01f, kMoveSeconds = 0.01f;
constexpr int kFadeTicks = 10;

constexpr float kChoiceFadeSeconds = 0.5f, kChoiceInterval = 0.3f;

// True once the interval has passed since `last`, which then becomes now.
bool HasPassed(float interval, float& last) {
    // The surplus is dropped, so a call yields one step at most: with an interval of 0.05 s and
    // frames of 0.02 s, a step comes every third frame, after 0.06 s.
    if (engine::Time::Now() - last <= interval) return false;
    last = engine::Time::Now();
    return true;
}

}  // namespace

// A line played before the box first woke is kept.
void UITextEffect::Awake() {
    if (state == EffectState::EffectStop) Label().SetText("");
}

void UITextEffect::Play(const std::string& constent, float speed, const Action& onComplete) {
    _onComplete = onComplete;
    dialogSpeed = speed;
    if (state != EffectState::EffectStop) return;
    Label().SetText(constent);
    m_glyphs.clear();
    textIndex = alphaIndex = 0;
    // A completion that is still due was the last line's, and must not reach this one's callback.
    isInit = isAniComplete = false;
    // Update types nothing in this state, since the number of glyphs is unknown until the first
    // rebuild, which moves on to EffectStart.
    state = EffectState::EffectInit;
    SetGeometryDirty();
}

void UITextEffect::Skip() {
    if (!isInit) return;
    std::ranges::fill(m_glyphs, Reveal{kFadeTicks, kMoveSeconds});
    textIndex = alphaIndex = m_glyphs.size();
    // The callback does not run here, but in the next Update.
    isAniComplete = true;
    // ModifyGeometry leaves a stopped line's mesh untouched, so the rebuild requested here shows
    // the text whole.
    SetState(EffectState::EffectStop);
}

void UITextEffect::SetState(EffectState next) {
    // A stop before the first rebuild would make ModifyGeometry return before it had counted and
    // hidden the glyphs.
    if (!isInit) return;
    state = next;
    SetGeometryDirty();
}

void UITextEffect::Update() {
    if (state == EffectState::EffectStart) Type();
    // Completion is reported here and not inside the rebuild that found it. The state is
    // EffectStop by then, so the callback may play the next line at once.
    if (std::exchange(isAniComplete, false)) onTextAniComplete();
}

void UITextEffect::Type() {
    // Starting glyphs and fading them run on separate clocks: dialogSpeed brings in the next
    // glyph, kTickSeconds advances those already begun.
    if (textIndex < m_glyphs.size() && HasPassed(dialogSpeed, charTime)) ++textIndex;
    if (!HasPassed(kTickSeconds, timeCount)) return;
    // Glyphs begin in order and gain ticks together, so they also turn opaque in order and
    // alphaIndex can count them from the front. With alphaIndex 2 and textIndex 5, glyphs 2 to 4
    // gain a tick; the tenth tick of glyph 2 raises alphaIndex to 3.
    for (size_t i = alphaIndex; i < std::min(textIndex, m_glyphs.size()); ++i) {
        m_glyphs[i].moveTime += engine::Time::Delta();
        if (++m_glyphs[i].fadeTicks == kFadeTicks) ++alphaIndex;
    }
    SetGeometryDirty();
}

// The line advances by its rebuilds, whether or not anything draws it.
void UITextEffect::LateUpdate() {
    if (state != EffectState::EffectStop) Label().GetGeometry();
}

// `ModifyMesh`.
void UITextEffect::ModifyGeometry(engine::Geometry& geometry) {
    if (state == EffectState::EffectStop) return;
    state = EffectState::EffectStart;
    // The first rebuild of a line only hides its glyphs where they stand.
    if (!std::exchange(isInit, true)) {
        // An empty line gets no entries, so its next rebuild finds alphaIndex equal to the count
        // and completes it.
        m_glyphs.assign(geometry.vertices.size() / VERTEX_COUNT, Reveal{});
        for (engine::Vertex& vertex : geometry.vertices) vertex.color.a = 0;
        return;
    }
    // The text or its rectangle may have changed in mid-line.
    m_glyphs.resize(geometry.vertices.size() / VERTEX_COUNT);
    // If a line shrinks from 10 glyphs to 6 while the counters stand at 8 and 7, both become 6 and
    // the line ends below.
    textIndex = std::min(textIndex, m_glyphs.size());
    alphaIndex = std::min(alphaIndex, m_glyphs.size());
    if (alphaIndex == m_glyphs.size()) {
        state = EffectState::EffectStop;
        isAniComplete = true;
        return;
    }
    for (size_t i = 0; i < m_glyphs.size() * VERTEX_COUNT; ++i) {
        const Reveal& glyph = m_glyphs[i / VERTEX_COUNT];
        engine::Vertex& vertex = geometry.vertices[i];
        vertex.color.a = static_cast<float>(glyph.fadeTicks) / kFadeTicks;
        // Worked example: 3 ticks give alpha 0.3, and a moveTime of 0.004 s leaves 0.6 of the way,
        // so an offset of 20 becomes 12. The clamp keeps corners from moving inward past their
        // place once the time is over.
        vertex.position += kOutward[i % VERTEX_COUNT] * (addVertexOffset * Clamp01(1 - glyph.moveTime / kMoveSeconds));
    }
}

// configSelectionBtn and fade dereference what is found here, so the button must have woken before
// either is called.
void UISelectionButton::Awake() {
    myCanvasGroup = GetComponent<engine::CanvasGroup>();
    if (mTxtContent) mRectForTxt = mTxtContent->GetRectTransform();
    for (const auto& button : GetSceneObject().GetComponentsInChildren<engine::Button>(true)) {
        button->onClick.Add({this, &UISelectionButton::OnClick});
    }
}

void UISelectionButton::configSelectionBtn(int pIndex, const SelectionData& pData) {
    const SelectionData& choice = pData;
    mIndex = pIndex;
    // Both backgrounds, the style, the colour and the width are set for either kind, because a
    // reused button may have shown the other kind before.
    mNormalBG->SetActive(!choice.isPaid);
    mPaidBG->SetActive(choice.isPaid);
    mTxtContent->SetText(core::C_LanguageTool::Get(choice.content));
    engine::TextStyle style = mTxtContent->Style();
    style.fontStyle = choice.isPaid ? engine::FontStyle::Bold : engine::FontStyle::Normal;
    mTxtContent->SetStyle(style);
    mTxtContent->SetColor(choice.isPaid ? mPaidTxtColor : mNormalTxtColor);
    core::SceneObjectUtil::SetSizeDeltaWidth(*mRectForTxt, choice.isPaid ? mPaidTxtWidth : mNormalTxtWidth);
    if (choice.isPaid) mTxtCostNum->SetText(ToText(choice.costNum));
}

void UISelectionButton::fade(bool pFadeIn, float pDelay, const Action& pCompleteCallback) {
    const bool fadesIn = pFadeIn;
    const float delay = pDelay;
    const Action& onComplete = pCompleteCallback;
    engine::CanvasGroup& group = *myCanvasGroup;
    // The end of an earlier fade of a reused button would allow choosing too early.
    KillTweens(group);
    // Starts at the opposite of the target at once, so a button that fades in stays invisible
    // during its delay.
    group.SetAlpha(!fadesIn);
    TweenProperty(group, &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, fadesIn, kChoiceFadeSeconds)
        .SetDelay(std::max(delay, 0.f))
        .OnComplete(onComplete);
}

void UISelectionConfiger::configSelection(const std::vector<SelectionData>& pSelectionList,
                                          const Delegate<void(int)>& pSelectDelegate) {
    mSelectionList = pSelectionList;
    const std::vector<SelectionData>& choices = mSelectionList;
    mSelectDelegate = pSelectDelegate;
    // Closed before any button is touched, so clicks on buttons still showing from the last choice
    // are ignored.
    mCanSelect = false;
    const Action allowChoosing = [self = Ref(this)] {
        if (self) self->mCanSelect = true;
    };
    for (int i = 0; i < std::ssize(choices); ++i) {
        UISelectionButton& button = getOneButton(i);
        button.clickDelegate = {this, &UISelectionConfiger::onSelect};
        button.configSelectionBtn(i, choices[i]);
        // Three choices start at 0, 0.3 and 0.6 s and take 0.5 s each, so choosing opens after
        // about 1.1 s. An empty list starts no fade and leaves it closed.
        button.fade(true, i * kChoiceInterval, i + 1 == std::ssize(choices) ? allowChoosing : nullptr);
    }
    for (size_t i = choices.size(); i < mBtnList.size(); ++i) {
        // The end of its fade would allow choosing before the new choices are there.
        KillTweens(*mBtnList[i]->myCanvasGroup);
        mBtnList[i]->GetSceneObject().SetActive(false);
    }
}

UISelectionButton& UISelectionConfiger::getOneButton(size_t pIndex) {
    const size_t index = pIndex;
    // The index may be at most the number of buttons so far. configSelection asks in ascending
    // order from 0, so the list grows by one at a time.
    if (index == mBtnList.size()) {
        mBtnList.push_back(Instantiate(*mSelectionBtnTemplate->GetComponent<UISelectionButton>(), GetTransform()));
    }
    mBtnList[index]->GetSceneObject().SetActive(true);
    return *mBtnList[index];
}

void UISelectionConfiger::onSelect(int pIndex) const {
    // Clicks made during the fades are dropped, not kept for later.
    if (mCanSelect) mSelectDelegate.CallIfSet(pIndex);
}

void DescribeDialogueBox(TypeRegistry& types) {
    types.NativeClass<UITextEffect, engine::MeshEffect>("UITextEffect")
        .Field("addVertexOffset", &UITextEffect::addVertexOffset)
        .Field("dialogSpeed", &UITextEffect::dialogSpeed)
        .Method("Skip", &UITextEffect::Skip)
        .Method("Pause", &UITextEffect::Pause)
        .Method("Begin", &UITextEffect::Begin)
        .Method("onTextAniComplete", &UITextEffect::onTextAniComplete)
        .Method("test", [](UITextEffect& self) {
            // Play stores the speed it is given, so passing the field's own value leaves the
            // setting as it was.
            self.Play("The old house has stood <color=#d04020>empty</color> for years.", self.dialogSpeed, nullptr);
        });
    types.NativeClass<UISelectionButton, engine::Behaviour>("UISelectionButton")
        .Field("mNormalTxtColor", &UISelectionButton::mNormalTxtColor)
        .Field("mPaidTxtColor", &UISelectionButton::mPaidTxtColor)
        .Field("mNormalTxtWidth", &UISelectionButton::mNormalTxtWidth)
        .Field("mPaidTxtWidth", &UISelectionButton::mPaidTxtWidth)
        .Field("mNormalBG", &UISelectionButton::mNormalBG)
        .Field("mPaidBG", &UISelectionButton::mPaidBG)
        .Field("mTxtContent", &UISelectionButton::mTxtContent)
        .Field("mTxtCostNum", &UISelectionButton::mTxtCostNum)
        .Field("mImgCostIcon", &UISelectionButton::mImgCostIcon);
    types.NativeClass<UISelectionConfiger, engine::Behaviour>("UISelectionConfiger")
        .Field("mSelectionBtnTemplate", &UISelectionConfiger::mSelectionBtnTemplate);
}

}  // namespace brannock::ui
