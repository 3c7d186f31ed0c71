// The kinds that show and arrange things. Most add nothing to their widget, which the facade then drives directly.
// Each kind's widget stands for its field of the widget: `m_ImageComponent`, `m_textureComponent`,
// `m_SpriteRendererComponent`, `m_canvasGroupComponent`, `m_RectMask2D`, `m_outline` and `m_shadow`.
#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_groups.h"
#include "engine/ui/text.h"
#include "ui/components/tween_channel.h"
#include "ui/components/ui_component.h"

namespace brannock::ui {

using TweenCallback = GameUIComponentTweenerEventCallback;
using ValueCallback = GameUIComponentSliderValueChangedCallback;

// Its widget stands for `m_uiRootCanvas`, added when the object has no canvas.
class GameUIRoot : public WidgetKind<engine::Canvas, GameUIComponent, IfAbsent::Add> {
public:
    bool OverrideSorting() const { return Widget().OverrideSorting(); }
    void SetOverrideSorting(bool value) { Widget().SetOverrideSorting(value); }
    int GetUIDepth() const { return Widget().SortingOrder(); }
    void SetUIDepth(int canvasSortOrder) { Widget().SetSortingOrder(canvasSortOrder); }
    Ref<engine::Camera> WorldCamera() const { return Widget().WorldCamera(); }
    void SetWorldCamera(const Ref<engine::Camera>& camera) { Widget().SetWorldCamera(camera); }
    engine::Canvas& UIRoot() const { return Widget(); }
};

// Its widget stands for `m_textComponent`; each call lays the text out anew, in place of `gen` and `gen1`.
class GameText : public WidgetKind<engine::Text> {
public:
    const std::string& Text() const { return Widget().GetText(); }
    void SetText(const std::string& value) { Widget().SetText(value); }
    brannock::Color Color() const { return Widget().GetColor(); }
    void SetColor(brannock::Color value) { Widget().SetColor(value); }
    int FrontSize() const { return Widget().FontSize(); }
    void SetFrontSize(int value) { Widget().SetFontSize(value); }
    float PreferedWidth() const { return Widget().PreferredWidth(); }
    float PreferedHeight() const { return Widget().PreferredHeight(); }
    Ref<engine::Material> Material() const { return Widget().GetMaterial(); }
    void SetMaterial(const Ref<engine::Material>& value) { Widget().SetMaterial(value); }
    engine::Text& TextComponent() const { return Widget(); }

    void SetTextWithEllipsis(const std::string& value);
    bool IsTextOutOfRange(const std::string& value) const;
    void SetTextColor(const std::string& colorStr) { SetColor(ParseColor(colorStr)); }

    // Counts from start to end, rounding ties to even; nothing is written until the delay is over.
    void TweenTxtNumberJump(int start, int end, float duration, const TweenCallback& onStartCallback,
                            const TweenCallback& onCompletedCallback, engine::Ease ease = engine::Ease::Unset,
                            float delayTime = 0);
    // The same, writing the format with each "jumpNum" in it replaced by the number.
    void TweenTxtNumberJumpFormat(int start, int end, float duration, const std::string& strFormat,
                                  const TweenCallback& onStartCallback, const TweenCallback& onCompletedCallback,
                                  engine::Ease ease = engine::Ease::Unset, float delayTime = 0);

private:
    NewestTween m_counts;
};

class GameImage : public WidgetKind<engine::Image> {
public:
    engine::Image& Image() const { return Widget(); }
    brannock::Color Color() const { return Widget().GetColor(); }
    void SetColor(brannock::Color value) { Widget().SetColor(value); }
    Ref<engine::Material> Material() const { return Widget().GetMaterial(); }
    void SetMaterial(const Ref<engine::Material>& value) { Widget().SetMaterial(value); }
    // Kept within 0 to 1 by the image.
    float FillAmount() const { return Widget().FillAmount(); }
    void SetFillAmount(float value) { Widget().SetFillAmount(value); }
    void SetNativeSize() { Widget().SetNativeSize(); }
    void SetImageType(engine::Image::DrawType imgType) { Widget().SetDrawType(imgType); }
    void SetImageColor(const std::string& colorStr) { SetColor(ParseColor(colorStr)); }

    // The native size, scaled to that width.
    void SetScreenAdapt(float uiRootWidth, float uiRootHeight);
    void SetGray(bool isGray);

    // The whole colour moves, towards the red, green and blue that the image has at the call.
    void TweenImageFrade(float start, float end, float duration, const TweenCallback& onStartCallback,
                         const TweenCallback& onCompletedCallback, engine::Ease ease = engine::Ease::Unset,
                         float delayTime = 0);
    void TweenImageFillAmount(float start, float end, float duration, const TweenCallback& onStartCallback,
                              const TweenCallback& onCompletedCallback, const ValueCallback& onUpdateCallback,
                              engine::Ease ease = engine::Ease::Unset, float delayTime = 0);

private:
    NewestTween m_fades, m_fills{1};
};

class GameSpriteRenderer : public WidgetKind<engine::SpriteRenderer> {
public:
    engine::SpriteRenderer& SpriteRenderer() const { return Widget(); }
    brannock::Color Color() const { return Widget().GetColor(); }
    void SetColor(brannock::Color value) { Widget().SetColor(value); }
    // The draw size of sliced and tiled sprites.
    Vector2 Size() const { return Widget().Size(); }
    void SetSize(Vector2 value) { Widget().SetSize(value); }
    int SortingOrder() const { return Widget().SortingOrder(); }
    void SetSortingOrder(int value) { Widget().SetSortingOrder(value); }
    // Those of the facade's alpha fade.
    const NewestTween& AlphaFades() const { return m_alphaFades; }

private:
    // The scripts' enable switch does not reach a renderer.
    void SetSelfComponent(const Ref<engine::Behaviour>&) override {}

    NewestTween m_alphaFades;
};

class GameCanvasGroup : public WidgetKind<engine::CanvasGroup, GameBehaviour, IfAbsent::Add> {
public:
    float Alpha() const { return Widget().Alpha(); }
    void SetAlpha(float value) { Widget().SetAlpha(value); }
    // Ends the fade before it, without completing that one.
    void TweenCanvasGroupFade(float start, float end, float duration, const TweenCallback& onStartCallback,
                              const TweenCallback& onCompletedCallback, const ValueCallback& onUpdate,
                              engine::Ease ease = engine::Ease::Unset, float delayTime = 0);
    void StopTweens(bool complete);

private:
    Ref<engine::Tween> tweenerAlpha;
    NewestTween m_fades;
};

// Its widget stands for `m_tmpText`.
class GameMeshText : public WidgetKind<engine::MeshText> {
public:
    const std::string& Text() const { return Widget().GetText(); }
    void SetText(const std::string& value) { Widget().SetText(value); }
    engine::MeshText& TMPTextComponent() const { return Widget(); }
};
class GameTexture : public WidgetKind<engine::RawImage> {
public:
    const Ref<engine::Texture>& Texture() const { return Widget().GetTexture(); }
    void SetTexture(const Ref<engine::Texture>& value) { Widget().SetTexture(value); }
    void SetNativeSize() { Widget().SetNativeSize(); }
    engine::RawImage& TextureComponent() const { return Widget(); }
};

// Left, bottom, right and top.
class GameRectMask2D : public WidgetKind<engine::RectMask2D> {
public:
    Vector4 Padding() const { return Widget().padding; }
    void SetPadding(Vector4 value) { Widget().padding = value; }

    // All four sides move, towards the left, bottom and top that the mask has at the call.
    void TweenReckMask2DPadding(float start, float end, float duration, const TweenCallback& onStart,
                                const TweenCallback& onComplete);

private:
    NewestTween m_paddings;
};

class GameOutline : public WidgetKind<engine::Outline> {
public:
    brannock::Color EffectColor() const { return Widget().EffectColor(); }
    void SetEffectColor(brannock::Color value) { Widget().SetEffectColor(value); }
    void SetOutLineEffectColor(const std::string& colorStr) { SetEffectColor(ParseColor(colorStr)); }
};

class GameShadow : public WidgetKind<engine::Shadow> {
public:
    brannock::Color EffectColor() const { return Widget().EffectColor(); }
    void SetEffectColor(brannock::Color value) { Widget().SetEffectColor(value); }
};
// Its widget stands for `fitter`.
class GameContentSizeFitter : public WidgetKind<engine::ContentSizeFitter> {};

// All three are made over any layout group, which the widget stands for as `layout`. The subkinds read and write their
// own settings only on a group of their sort, and otherwise read zeros.
class GameLayoutGroup : public WidgetKind<engine::LayoutGroup> {
public:
    // Without a group, no padding and the middle.
    engine::Padding Paddig() const { return WidgetIfAny() ? Widget().GetPadding() : engine::Padding{}; }
    void SetPaddig(const engine::Padding& value) {
        if (WidgetIfAny()) Widget().SetPadding(value);
    }
    engine::TextAnchor ChildAlignment() const {
        return WidgetIfAny() ? Widget().ChildAlignment() : engine::TextAnchor::MiddleCenter;
    }
    void SetChildAlignment(engine::TextAnchor value) {
        if (WidgetIfAny()) Widget().SetChildAlignment(value);
    }

protected:
    template <class Group, class R>
    static R ReadFrom(const Ref<Group>& group, R (Group::*getter)() const) {
        return group ? ((*group).*getter)() : R{};
    }
    template <class Group, class V>
    static void WriteTo(const Ref<Group>& group, void (Group::*setter)(V), V value) {
        if (group) ((*group).*setter)(value);
    }
};
class GameVHLayoutGroup : public GameLayoutGroup {
public:
    float Spacing() const { return ReadFrom(Group(), &Line::Spacing); }
    void SetSpacing(float value) { WriteTo(Group(), &Line::SetSpacing, value); }
    bool ChildForceExpandWidth() const { return ReadFrom(Group(), &Line::ChildForceExpandWidth); }
    void SetChildForceExpandWidth(bool value) { WriteTo(Group(), &Line::SetChildForceExpandWidth, value); }
    bool ChildForceExpandHeight() const { return ReadFrom(Group(), &Line::ChildForceExpandHeight); }
    void SetChildForceExpandHeight(bool value) { WriteTo(Group(), &Line::SetChildForceExpandHeight, value); }
    bool ChildControlWidth() const { return ReadFrom(Group(), &Line::ChildControlWidth); }
    void SetChildControlWidth(bool value) { WriteTo(Group(), &Line::SetChildControlWidth, value); }
    bool ChildControlHeight() const { return ReadFrom(Group(), &Line::ChildControlHeight); }
    void SetChildControlHeight(bool value) { WriteTo(Group(), &Line::SetChildControlHeight, value); }

private:
    using Line = engine::HorizontalOrVerticalLayoutGroup;

    // `layout`, when it is of this sort.
    Ref<Line> Group() const { return WidgetIfAny().As<Line>(); }
};

class GameGridLayoutGroup : public GameLayoutGroup {
public:
    Vector2 Spacing() const { return ReadFrom(Group(), &Grid::Spacing); }
    void SetSpacing(Vector2 value) { WriteTo(Group(), &Grid::SetSpacing, value); }
    Vector2 CellSize() const { return ReadFrom(Group(), &Grid::CellSize); }
    void SetCellSize(Vector2 value) { WriteTo(Group(), &Grid::SetCellSize, value); }
    int ConstraintCount() const { return ReadFrom(Group(), &Grid::ConstraintCount); }
    void SetConstraintCount(int value) { WriteTo(Group(), &Grid::SetConstraintCount, value); }

private:
    using Grid = engine::GridLayoutGroup;

    // `layout`, when it is of this sort.
    Ref<Grid> Group() const { return WidgetIfAny().As<Grid>(); }
};

}  // namespace brannock::ui
