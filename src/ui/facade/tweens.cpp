// The facade's tweens. Each lasts as long as its widget; only a canvas group's fade replaces the one before.
#include "ui/components/display_kinds.h"
#include "ui/components/interactive_kinds.h"
#include "ui/facade/operations.h"
#include "ui/tweens/text_tween.h"

namespace brannock::ui {
namespace {

using engine::Ease;
using engine::Tween;
using Callback = const GameUIComponentTweenerEventCallback&;
using ValueCallback = const GameUIComponentSliderValueChangedCallback&;

constexpr std::string_view kNumberMark = "jumpNum";

// One number of a widget, as a tween moves and reports it.
struct Channel {
    template <class W>
    Channel(W& widget, auto get, auto set)
        : target(widget),
          read([&widget, get] { return std::invoke(get, widget); }),
          write([&widget, set](float value) { std::invoke(set, widget, value); }) {}

    // From whatever it holds once the delay is over.
    Tween& To(float end, float duration) const {
        const auto from = std::make_shared<float>();
        const auto step = [=, write = write](float t) { write(t == 1 ? end : LerpUnclamped(*from, end, t)); };
        return Tween::Start(duration, step, [=, read = read] { *from = read(); }).SetTarget(target);
    }
    Tween& FromTo(float start, float end, float duration) const {
        write(start);
        return To(end, duration);
    }
    // For that tween, which keeps the widget in memory.
    Action Reporting(const GameUIComponent& component, ValueCallback callback) const {
        if (!callback) return {};
        return [report = component.WithId(callback), read = read] { report(read()); };
    }

    Ref<Object> target;
    Delegate<float()> read;
    Delegate<void(float)> write;
};

template <class W>
Channel AlphaOf(W& widget) {
    return {widget, [](W& w) { return w.GetColor().a; }, [](W& w, float a) { w.SetColor(w.GetColor().WithAlpha(a)); }};
}

Tween& Stage(Tween& tween, const GameUIComponent& component, Callback onStart, Callback onCompleted,
             Ease ease = Ease::Unset, float delay = 0) {
    return tween.SetEase(ease)
        .SetDelay(delay)
        .OnStart(component.WithId(onStart))
        .OnComplete(component.WithId(onCompleted));
}

void TweenCanvasGroupFade(GameCanvasGroup& group, float start, float end, float duration, Callback onStart,
                          Callback onCompleted, ValueCallback onUpdate, Ease ease, float delay) {
    const Channel alpha(group.Widget(), &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha);
    Tween& fade = Stage(alpha.FromTo(start, end, duration), group, onStart, onCompleted, ease, delay);
    group.ReplaceFade(fade.OnUpdate(alpha.Reporting(group, onUpdate)));
}

void TweenImageFrade(GameImage& image, float start, float end, float duration, Callback onStart, Callback onCompleted,
                     Ease ease, float delay) {
    // The whole colour moves, towards the red, green and blue that it has now.
    engine::Image& widget = image.Widget();
    const Color colour = widget.GetColor();
    widget.SetColor(colour.WithAlpha(start));
    Tween& fade = engine::TweenProperty(widget, &engine::Image::GetColor, &engine::Image::SetColor,
                                        colour.WithAlpha(end), duration);
    Stage(fade, image, onStart, onCompleted, ease, delay);
}

void TweenImageFillAmount(GameImage& image, float start, float end, float duration, Callback onStart,
                          Callback onCompleted, ValueCallback onUpdate, Ease ease, float delay) {
    const Channel fill(image.Widget(), &engine::Image::FillAmount, &engine::Image::SetFillAmount);
    Stage(fill.FromTo(start, end, duration), image, onStart, onCompleted, ease, delay)
        .OnUpdate(fill.Reporting(image, onUpdate));
}

void TweenSpriteRendererFade(GameSpriteRenderer& renderer, float endA, float duration, Callback onStartCallback,
                             Callback onCompletedCallback, Ease ease, float delay) {
    Stage(AlphaOf(renderer.Widget()).To(endA, duration), renderer, onStartCallback, onCompletedCallback, ease, delay);
}

void TweenReckMask2DPadding(GameRectMask2D& mask, float start, float end, float duration, Callback onStart,
                            Callback onCompleted) {
    // All four sides move, towards the left, bottom and top that they have now.
    engine::RectMask2D& widget = mask.Widget();
    Vector4 to = widget.padding;
    to.z = end;
    widget.padding.z = start;
    const auto from = std::make_shared<Vector4>();
    const auto write = [=, &widget](float t) { widget.padding = t == 1 ? to : LerpUnclamped(*from, to, t); };
    Tween& tween = Tween::Start(duration, write, [=, &widget] { *from = widget.padding; }).SetTarget(widget);
    Stage(tween, mask, onStart, onCompleted);
}

template <int kAxis>
void TweenScroll(GameScrollRect& scroll, float start, float end, float durtion, Callback onStart, Callback onComplete,
                 Ease ease, float delay) {
    const Channel position(
        scroll.Widget(), [](engine::ScrollRect& widget) { return widget.NormalizedPosition()[kAxis]; },
        [](engine::ScrollRect& widget, float value) { widget.SetNormalizedPosition(kAxis, value); });
    Stage(position.FromTo(start, end, durtion), scroll, onStart, onComplete, ease, delay);
}

// Unlike the others, it takes the delay before the ease.
void TweenSliderValue(GameSlider& slider, float start, float end, float duration, ValueCallback onCompleted,
                      ValueCallback onTweenerUpdateCallback, float delay, Ease ease) {
    if (start < slider.Widget().MinValue()) slider.Widget().SetMinValue(start);
    if (end > slider.Widget().MaxValue()) slider.Widget().SetMaxValue(end);
    const Channel value(slider.Widget(), &engine::Slider::GetValue, &engine::Slider::SetValue);
    value.FromTo(start, end, duration)
        .SetEase(ease)
        .SetDelay(delay)
        .OnUpdate(value.Reporting(slider, onTweenerUpdateCallback))
        .OnComplete(value.Reporting(slider, onCompleted));
}

// Nothing is written until the delay is over.
void TweenTxtNumberJumpFormat(GameText& text, int start, int end, float duration, const std::string& strForma,
                              Callback onStartCallback, Callback onCompletedCallback, Ease ease, float delay) {
    const auto show = [=, widget = Ref<engine::Text>(text.Widget())](float t) {
        const int number = RoundToInt(start + (static_cast<double>(end) - start) * t);
        widget->SetText(ReplaceAll(strForma, kNumberMark, ToText(number)));
    };
    Tween& count = Tween::Start(duration, show, [show] { show(0); }).SetTarget(text.Widget());
    Stage(count, text, onStartCallback, onCompletedCallback, ease, delay);
}

void TweenTxtNumberJump(GameText& text, int start, int end, float duration, Callback onStart, Callback onCompleted,
                        Ease ease, float delay) {
    TweenTxtNumberJumpFormat(text, start, end, duration, std::string(kNumberMark), onStart, onCompleted, ease, delay);
}

TextTween& TextTweenOf(int id) { return *WidgetOf<GameText>(id).GetComponent<TextTween>(); }

// The callbacks of earlier calls stay, and are called again.
void TweenAmation(int id, float duration, const std::string& valueString, Callback onCompleted) {
    TextTween& tween = TextTweenOf(id);
    tween.endValue = valueString;
    tween.duration = duration;
    tween.hasOnComplete = true;
    tween.onComplete.Add(AnyComponent(id).WithId(onCompleted));
    tween.Play();
}

}  // namespace

void DescribeTweenOperations(TypeRegistry& types) {
    // Every callback of one real takes a value: a tween's, a slider's or a load's progress.
    types.CallbackParameters<GameUIComponentTweenerFloatEventCallback>({"value"});
    const std::initializer_list<DefaultArgument> kEaseAndDelay = {Ease::Unset, 0.f};
    OperationsOn<ComponentOf<GameCanvasGroup>>(types)
        .Add<&TweenCanvasGroupFade>("TweenCanvasGroupFade",
                                    {"start", "end", "duration", "onStart", "onCompleted", "onUpdate", "ease", "delay"},
                                    kEaseAndDelay)
        .Add<&GameCanvasGroup::StopTweens>("StopTweenCanvasGroupFade", {"complete"}, {false});
    OperationsOn<ComponentOf<GameImage>>(types)
        .Add<&TweenImageFrade>("TweenImageFrade",
                               {"start", "end", "duration", "onStart", "onCompleted", "ease", "delay"}, kEaseAndDelay)
        .Add<&TweenImageFillAmount>("TweenImageFillAmount",
                                    {"start", "end", "duration", "onStart", "onCompleted", "onUpdate", "ease", "delay"},
                                    kEaseAndDelay);
    OperationsOn<ComponentOf<GameSpriteRenderer>>(types).Add<&TweenSpriteRendererFade>(
        "TweenSpriteRendererFade", {"endA", "duration", "onStartCallback", "onCompletedCallback", "ease", "delay"},
        kEaseAndDelay);
    OperationsOn<ComponentOf<GameRectMask2D>>(types).Add<&TweenReckMask2DPadding>(
        "TweenReckMask2DPadding", {"start", "end", "duration", "onStart", "onCompleted"});
    OperationsOn<ComponentOf<GameScrollRect>>(types)
        .Add<&TweenScroll<0>>("TweenHorizontalScrollRect",
                              {"start", "end", "durtion", "onStart", "onComplete", "ease", "delay"}, kEaseAndDelay)
        .Add<&TweenScroll<1>>("TweenVertivalScrollRect",
                              {"start", "end", "durtion", "onStart", "onComplete", "ease", "delay"}, kEaseAndDelay);
    OperationsOn<ComponentOf<GameSlider>>(types).Add<&TweenSliderValue>(
        "TweenSliderValue", {"start", "end", "duration", "onCompleted", "onTweenerUpdateCallback", "delay", "ease"},
        {0.f, Ease::Unset});
    OperationsOn<ComponentOf<GameText>>(types)
        .Add<&TweenTxtNumberJump>("TweenTxtNumberJump",
                                  {"start", "end", "duration", "onStart", "onCompleted", "ease", "delay"},
                                  kEaseAndDelay)
        .Add<&TweenTxtNumberJumpFormat>(
            "TweenTxtNumberJumpFormat",
            {"start", "end", "duration", "strForma", "onStartCallback", "onCompletedCallback", "ease", "delay"},
            kEaseAndDelay);
    types.Facade(kFacadeName).Static("TweenAmation", &TweenAmation, {"id", "duration", "valueString", "onCompleted"});
    OperationsOn<TextTweenOf>(types)
        .Add<&TextTween::IsPlaying>("HasAnimationPlaying")
        .Add<&TextTween::Complete>("DOComplete");
}

}  // namespace brannock::ui
