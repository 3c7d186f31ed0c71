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
using engine::Text;

// Registers the scripts' operations on texts, images, textures, sprite renderers and visual
// effects. Finders turn an id into the component, its engine widget or an extra component beside
// the widget, and the choice decides whose methods a chain can bind. The extra components may be
// absent: their finders, such as this one, log an error and return an empty Ref, and their chains
// use LenientOperationsOn. Asset setters go through TSUIExtensions and tie the finish callback to
// the component. DescribeGraphicOperations runs the text, picture and effect groups in turn.
Ref<TextNumberChange> CounterOf(int id) {
    const auto counter = WidgetOf<GameText>(id).GetComponent<TextNumberChange>();
    if (!counter) Log::Error("没有 TextNumberChange 组件");
    return counter;
}

// Looks for the style switcher on the text's own widget. A missing one is logged and the empty Ref
// still goes back to the lenient chain, so a caller must be ready for it.
Ref<TextStatusChange> TextStylesOf(int id) {
    const auto styles = WidgetOf<GameText>(id).GetComponent<TextStatusChange>();
    if (!styles) Log::Error("没有 textStatusChange 组件");
    return styles;
}

// Works on images and not texts, as the id is resolved through WidgetOf<GameImage>. The result is
// empty, after an error in the log, when the image has no UISpriteSolidColor.
Ref<UISpriteSolidColor> SolidColorOf(int id) {
    const auto effect = WidgetOf<GameImage>(id).GetComponent<UISpriteSolidColor>();
    if (!effect) Log::Error("SetPopSolidColor   UISpriteSolidColor not Find");
    return effect;
}

// Builds a new Material on each call, so two texts given the same shader name get separate
// materials, and changing one leaves the other alone.
void SetTextShader(Text& text, const std::string& shaderName) {
    text.SetMaterial(MakeRef<Material>(engine::Shader::Find(shaderName)));
}

// Passes the scene object and not the image, because the helper works from the object. The image
// parameter is there so the function fits the widget chain.
void LoadImageMaterial(Image& image, const std::string& path) {
    TSUIExtensions::SetUiMaterial(image.GetSceneObject(), path);
}

// A finish callback takes no id, but must fall silent like those that do.
Action Finishing(const GameUIComponent& component, const Action& callback) {
    // Wraps the callback in one that accepts the id and drops it, since WithId binds callbacks
    // that take an id. The wrapper itself is set even when the script gave no callback, so the
    // test for an unset one has to be made inside, at the moment of finishing.
    return component.WithId(GameUIComponentEventCallback([callback](int) { callback.CallIfSet(); }));
}

// onFinished may be left out by the script, in which case it arrives as nullptr and Finishing
// turns it into an action that does nothing.
void SetSprite(GameImage& image, const std::string& path, const Action& onFinished) {
    TSUIExtensions::SetSprite(image.WidgetIfAny(), path, Finishing(image, onFinished));
}

void SetTexture(GameTexture& texture, const std::string& path, const Action& onFinished) {
    TSUIExtensions::SetRawImageTexture(texture.WidgetIfAny(), path, Finishing(texture, onFinished));
}

// Unlike SetSprite and SetTexture, this callback type goes to WithId directly, without the
// Finishing wrapper that throws the id away.
void SetRenderSprite(GameSpriteRenderer& renderer, const std::string& path,
                     const GameUIComponentSpriteRendererCallback& onFinished) {
    TSUIExtensions::SetRenderSprite(renderer.WidgetIfAny(), path, renderer.WithId(onFinished));
}

void DescribeTextOperations(TypeRegistry& types) {
    // SetTextMaterial is bound twice: a string goes to SetTextShader and is taken as a shader
    // name, a Material is assigned as it is. SetTextColor also has two forms, the numeric channels
    // here and a colour string on the component chain.
    OperationsOn<WidgetOf<GameText>>(types)
        .Add<&Text::SetText>("SetText", {"text"})
        .Add<&Text::GetText>("GetText")
        .Add<&Text::PreferredWidth>("GetPreferedWidth")
        .Add<&Text::PreferredHeight>("GetPreferedHeight")
        .AddTakingRGBA<&Text::SetColor>("SetTextColor")
        .Add<&Text::GetColor>("GetColor")
        .Add<&Text::SetFontSize>("SetFrontSize", {"frontSize"})
        .Add<&Text::FontSize>("GetFrontSize")
        .Add<&SetTextShader>("SetTextMaterial", {"materialName"})
        .Add<&Text::SetMaterial>("SetTextMaterial", {"material"});
    OperationsOn<ComponentOf<GameText>>(types)
        .Add<&GameText::SetTextWithEllipsis>("SetTextWithEllipsis", {"value"})
        .Add<&GameText::IsTextOutOfRange>("IsTextOutOfRange", {"value"})
        .Add<&GameText::SetTextColor>("SetTextColor", {"colorStr"});
    // The cast picks one overload of ChangeTo, as its name alone would be ambiguous. Defaults
    // cover the last two parameters: SetTextNumberChangeTo(id, 500) runs as ChangeTo(500, 0.f, 0).
    LenientOperationsOn<CounterOf>(types)
        .Add<&TextNumberChange::SetText>("SetTextNumberChangeValue", {"text"})
        .Add<static_cast<void (TextNumberChange::*)(int, float, int)>(&TextNumberChange::ChangeTo)>(
            "SetTextNumberChangeTo", {"targetNum", "duration", "limitNum"}, {0.f, 0})
        .Add<&TextNumberChange::SetEndCallBack>("SetTextNumberChangeEndCallback", {"endCallBack"});
    LenientOperationsOn<TextStylesOf>(types).Add<&TextStatusChange::ChangeStatus>("TextStatusChange", {"index"});
    OperationsOn<WidgetOf<GameMeshText>>(types)
        .Add<&engine::MeshText::SetText>("SetMeshText", {"text"})
        .Add<&engine::MeshText::GetText>("GetMeshText");
}

void DescribePictureOperations(TypeRegistry& types) {
    // The single default belongs to the last channel, alpha: SetImageColor(id, 0.5, 0, 0) gives
    // alpha 1. The other colour setters in these chains have no default, so there scripts pass the
    // alpha too.
    OperationsOn<ComponentOf<GameImage>>(types)
        .Add<&GameImage::SetFillAmount>("SetFillAmount", {"fillAmount"})
        .Add<&GameImage::FillAmount>("GetFillAmount")
        .Add<&GameImage::SetNativeSize>("SetNativeSize")
        .Add<&GameImage::SetImageType>("SetImageType", {"imgType"})
        .AddTakingRGBA<&GameImage::SetColor>("SetImageColor", {1.f})
        .Add<&GameImage::Color>("GetImageColor");
    // Both entries share a script name and differ in the argument: a string is a path for
    // LoadImageMaterial, a Material is set directly on the image.
    OperationsOn<WidgetOf<GameImage>>(types)
        .Add<&LoadImageMaterial>("SetImageMaterial", {"name"})
        .Add<&Image::SetMaterial>("SetImageMaterial", {"material"});
    // SetImageColor gets its second form here, taking a colour string. SetSprite's nullptr default
    // makes the finish callback optional.
    OperationsOn<ComponentOf<GameImage>>(types)
        .Add<&GameImage::SetScreenAdapt>("SetScreenAdapt", {"uiRootWidth", "uiRootHeight"})
        .Add<&GameImage::SetGray>("SetGray", {"isGray"})
        .Add<&GameImage::SetImageColor>("SetImageColor", {"colorStr"})
        .Add<&SetSprite>("SetSprite", {"spriteAssetPath", "finishCallBack"}, {nullptr});
    // SolidLerpFactor is a field and has no method to bind, hence the lambda that assigns it. The
    // value is stored as given, with no clamping here.
    LenientOperationsOn<SolidColorOf>(types)
        .Add<&UISpriteSolidColor::SetPop>("SetPopSolidColor")
        .Add("SetSolidLerpFactor", [](UISpriteSolidColor& effect, float factor) { effect.SolidLerpFactor = factor; },
             {"value"});
    OperationsOn<ComponentOf<GameTexture>>(types).Add<&SetTexture>("SetTexture", {"textureAssetPath", "finishCallBack"},
                                                                   {nullptr});
    OperationsOn<ComponentOf<GameTexture>>(types).Add<&GameTexture::SetNativeSize>("SetTextureNativeSize");
    // Size and colour are passed in as separate numbers but read back as one value, so a script
    // can't hand the result of a getter straight to its setter.
    OperationsOn<ComponentOf<GameSpriteRenderer>>(types)
        .AddTakingXY<&GameSpriteRenderer::SetSize>("SetSpriteRendererSize")
        .Add<&GameSpriteRenderer::Size>("GetSpriteRendererSize")
        .AddTakingRGBA<&GameSpriteRenderer::SetColor>("SetSpriteRendererColor")
        .Add<&GameSpriteRenderer::Color>("GetSpriteRendererColor")
        .Add<&GameSpriteRenderer::SetSortingOrder>("SetSpriteRendererSortingOrder", {"order"})
        .Add<&GameSpriteRenderer::SortingOrder>("GetSpriteRendererSortingOrder");
    OperationsOn<ComponentOf<GameSpriteRenderer>>(types).Add<&SetRenderSprite>(
        "SetRenderSprite", {"spriteAssetPath", "finishCallBack"}, {nullptr});
}

void DescribeEffectOperations(TypeRegistry& types) {
    OperationsOn<ComponentOf<GameCanvasGroup>>(types)
        .Add<&GameCanvasGroup::SetAlpha>("SetAlpha", {"alpha"})
        .Add<&GameCanvasGroup::Alpha>("GetAlpha");
    // The two outline setters differ by one capital: SetOutlineEffectColor takes channels,
    // SetOutLineEffectColor takes a colour string. Scripts depend on both spellings, so neither
    // can be tidied away.
    OperationsOn<ComponentOf<GameOutline>>(types)
        .AddTakingRGBA<&GameOutline::SetEffectColor>("SetOutlineEffectColor")
        .Add<&GameOutline::EffectColor>("GetOutlineEffectColor")
        .Add<&GameOutline::SetOutLineEffectColor>("SetOutLineEffectColor", {"colorStr"});
    OperationsOn<ComponentOf<GameShadow>>(types)
        .AddTakingRGBA<&GameShadow::SetEffectColor>("SetShadowEffectColor")
        .Add<&GameShadow::EffectColor>("GetShadowEffectColor");
    // SetPadding wants one four-part value, so the lambda packs the script's numbers in the order
    // x, y, z, w. GetPadding returns them as a single value.
    OperationsOn<ComponentOf<GameRectMask2D>>(types)
        .Add("SetPadding",
             [](GameRectMask2D& mask, float x, float y, float z, float w) {
                 mask.SetPadding({x, y, z, w});
             },
             {"x", "y", "z", "w"})
        .Add<&GameRectMask2D::Padding>("GetPadding");
}

}  // namespace

void DescribeGraphicOperations(TypeRegistry& types) {
    DescribeTextOperations(types);
    DescribePictureOperations(types);
    DescribeEffectOperations(types);
}

}  // namespace brannock::ui
