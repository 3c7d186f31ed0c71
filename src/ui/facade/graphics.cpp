// The facade's operations on texts, images and the other things that draw.
#include "ui/components/display_kinds.h"
#include "ui/facade/operations.h"
#include "ui/widgets/alternatives.h"
#include "ui/widgets/text_number_change.h"
#include "ui/widgets/ui_extensions.h"
#include "ui/widgets/visual_effects.h"

namespace brannock::ui {
namespace {

using engine::Image;
using engine::Material;
using engine::RectMask2D;
using engine::Shadow;
using engine::SpriteRenderer;
using engine::Text;

Ref<TextNumberChange> CounterOf(int id) {
    const auto counter = WidgetOf<GameText>(id).GetComponent<TextNumberChange>();
    if (!counter) Log::Error("没有 TextNumberChange 组件");
    return counter;
}

Ref<TextStatusChange> TextStylesOf(int id) {
    const auto styles = WidgetOf<GameText>(id).GetComponent<TextStatusChange>();
    if (!styles) Log::Error("没有 textStatusChange 组件");
    return styles;
}

Ref<UISpriteSolidColor> SolidColorOf(int id) {
    const auto effect = WidgetOf<GameImage>(id).GetComponent<UISpriteSolidColor>();
    if (!effect) Log::Error("SetPopSolidColor   UISpriteSolidColor not Find");
    return effect;
}

void SetOutLineEffectColor(GameOutline& outline, const std::string& text) {
    outline.Widget().SetEffectColor(outline.ParseColor(text));
}

void SetTextShader(Text& text, const std::string& shaderName) {
    text.SetMaterial(MakeRef<Material>(engine::Shader::Find(shaderName)));
}

void LoadImageMaterial(Image& image, const std::string& path) {
    TSUIExtensions::SetUiMaterial(image.GetSceneObject(), path);
}

// A finish callback takes no id, but must fall silent like those that do.
Action Finishing(const GameUIComponent& component, const Action& callback) {
    return component.WithId(GameUIComponentEventCallback([callback](int) { callback.CallIfSet(); }));
}

void SetSprite(GameImage& image, const std::string& path, const Action& onFinished) {
    TSUIExtensions::SetSprite(image.WidgetIfAny(), path, Finishing(image, onFinished));
}

void SetTexture(GameTexture& texture, const std::string& path, const Action& onFinished) {
    TSUIExtensions::SetRawImageTexture(texture.WidgetIfAny(), path, Finishing(texture, onFinished));
}

void SetRenderSprite(GameSpriteRenderer& renderer, const std::string& path,
                     const GameUIComponentSpriteRendererCallback& onFinished) {
    TSUIExtensions::SetRenderSprite(renderer.WidgetIfAny(), path, renderer.WithId(onFinished));
}

void DescribeTextOperations(TypeRegistry& types) {
    OperationsOn<WidgetOf<GameText>>(types)
        .Add<&Text::SetText>("SetText")
        .Add<&Text::GetText>("GetText")
        .Add<&Text::PreferredWidth>("GetPreferedWidth")
        .Add<&Text::PreferredHeight>("GetPreferedHeight")
        .AddTakingRGBA<&Text::SetColor>("SetTextColor")
        .Add<&Text::GetColor>("GetColor")
        .Add<&Text::SetFontSize>("SetFrontSize")
        .Add<&Text::FontSize>("GetFrontSize")
        .Add<&SetTextShader>("SetTextMaterial")
        .Add<&Text::SetMaterial>("SetTextMaterial");
    OperationsOn<ComponentOf<GameText>>(types)
        .Add<&GameText::SetTextWithEllipsis>("SetTextWithEllipsis")
        .Add<&GameText::IsTextOutOfRange>("IsTextOutOfRange")
        .Add<&SetColorFromText<GameText>>("SetTextColor");
    LenientOperationsOn<CounterOf>(types)
        .Add<&TextNumberChange::SetText>("SetTextNumberChangeValue")
        .Add<static_cast<void (TextNumberChange::*)(int, float, int)>(&TextNumberChange::ChangeTo)>(
            "SetTextNumberChangeTo", {0.f, 0})
        .Add<&TextNumberChange::SetEndCallBack>("SetTextNumberChangeEndCallback");
    LenientOperationsOn<TextStylesOf>(types).Add<&TextStatusChange::ChangeStatus>("TextStatusChange");
    OperationsOn<WidgetOf<GameMeshText>>(types)
        .Add<&engine::MeshText::SetText>("SetMeshText")
        .Add<&engine::MeshText::GetText>("GetMeshText");
}

void DescribePictureOperations(TypeRegistry& types) {
    OperationsOn<WidgetOf<GameImage>>(types)
        .Add<&Image::SetFillAmount>("SetFillAmount")
        .Add<&Image::FillAmount>("GetFillAmount")
        .Add<&Image::SetNativeSize>("SetNativeSize")
        .Add<&Image::SetDrawType>("SetImageType")
        .AddTakingRGBA<&Image::SetColor>("SetImageColor", {1.f})
        .Add<&Image::GetColor>("GetImageColor")
        .Add<&LoadImageMaterial>("SetImageMaterial")
        .Add<&Image::SetMaterial>("SetImageMaterial");
    OperationsOn<ComponentOf<GameImage>>(types)
        .Add<&GameImage::SetScreenAdapt>("SetScreenAdapt")
        .Add<&GameImage::SetGray>("SetGray")
        .Add<&SetColorFromText<GameImage>>("SetImageColor")
        .Add<&SetSprite>("SetSprite", {nullptr});
    LenientOperationsOn<SolidColorOf>(types)
        .Add<&UISpriteSolidColor::SetPop>("SetPopSolidColor")
        .Add("SetSolidLerpFactor", [](UISpriteSolidColor& effect, float factor) { effect.SolidLerpFactor = factor; });
    OperationsOn<ComponentOf<GameTexture>>(types).Add<&SetTexture>("SetTexture", {nullptr});
    OperationsOn<WidgetOf<GameTexture>>(types).Add<&engine::RawImage::SetNativeSize>("SetTextureNativeSize");
    OperationsOn<WidgetOf<GameSpriteRenderer>>(types)
        .AddTakingXY<&SpriteRenderer::SetSize>("SetSpriteRendererSize")
        .Add<&SpriteRenderer::Size>("GetSpriteRendererSize")
        .AddTakingRGBA<&SpriteRenderer::SetColor>("SetSpriteRendererColor")
        .Add<&SpriteRenderer::GetColor>("GetSpriteRendererColor")
        .Add<&SpriteRenderer::SetSortingOrder>("SetSpriteRendererSortingOrder")
        .Add<&SpriteRenderer::SortingOrder>("GetSpriteRendererSortingOrder");
    OperationsOn<ComponentOf<GameSpriteRenderer>>(types).Add<&SetRenderSprite>("SetRenderSprite", {nullptr});
}

void DescribeEffectOperations(TypeRegistry& types) {
    OperationsOn<WidgetOf<GameCanvasGroup>>(types)
        .Add<&engine::CanvasGroup::SetAlpha>("SetAlpha")
        .Add<&engine::CanvasGroup::Alpha>("GetAlpha");
    OperationsOn<WidgetOf<GameOutline>>(types)
        .AddTakingRGBA<&Shadow::SetEffectColor>("SetOutlineEffectColor")
        .Add<&Shadow::EffectColor>("GetOutlineEffectColor");
    OperationsOn<ComponentOf<GameOutline>>(types).Add<&SetOutLineEffectColor>("SetOutLineEffectColor");
    OperationsOn<WidgetOf<GameShadow>>(types)
        .AddTakingRGBA<&Shadow::SetEffectColor>("SetShadowEffectColor")
        .Add<&Shadow::EffectColor>("GetShadowEffectColor");
    OperationsOn<WidgetOf<GameRectMask2D>>(types)
        .Add("SetPadding",
             [](RectMask2D& mask, float x, float y, float z, float w) {
                 mask.padding = {x, y, z, w};
             })
        .Add("GetPadding", [](RectMask2D& mask) { return mask.padding; });
}

}  // namespace

void DescribeGraphicOperations(TypeRegistry& types) {
    DescribeTextOperations(types);
    DescribePictureOperations(types);
    DescribeEffectOperations(types);
}

}  // namespace brannock::ui
