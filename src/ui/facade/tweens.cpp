// The facade's tweens. The kinds build their own; the facade builds only the sprite renderer's fade and the replay of
// a text's declarative tween.
#include "ui/components/display_kinds.h"
#include "ui/components/interactive_kinds.h"
#include "ui/components/tween_channel.h"
#include "ui/facade/operations.h"
#include "ui/tweens/text_tween.h"

namespace brannock::ui {
namespace {

using engine::Ease;
using Callback = const GameUIComponentTweenerEventCallback&;

// From the alpha that the renderer has when the fade starts.
void TweenSpriteRendererFade(GameSpriteRenderer& renderer, float endA, float duration, Callback onStartCallback,
                             Callback onCompletedCallback, Ease ease, float delayTime) {
    engine::SpriteRenderer& widget = renderer.Widget();
    const TweenChannel alpha(
        widget, [](engine::SpriteRenderer& r) { return r.GetColor().a; },
        [](engine::SpriteRenderer& r, float a) { r.SetColor(r.GetColor().WithAlpha(a)); }, renderer.AlphaFades());
    StageTween(alpha.To(endA, duration), renderer, onStartCallback, onCompletedCallback, ease, delayTime);
}

TextTween& TextTweenOf(int id) { return *WidgetOf<GameText>(id).GetComponent<TextTween>(); }

// The listener of one replay; it has been called once the completion that it waits for came.
struct ReplayListener : Object {
    bool isCalled = false;
};

// A replay lets go of the listeners of earlier replays that have been called, so that a text replayed for as long
// as its screen lives hears each completion once; one not called yet stays, and hears the next completion, so that
// a script waiting on it is not left waiting. Listeners that the template added stay.
void TweenAmation(int uiComponentID, float duration, const std::string& valueString, Callback onCompletedCallback) {
    TextTween& tween = TextTweenOf(uiComponentID);
    tween.endValue = valueString;
    tween.duration = duration;
    tween.hasOnComplete = true;
    std::vector<Action> called;
    tween.onComplete.ForEach([&](const Action& listener) {
        const Ref<ReplayListener> replay = listener.Source().As<ReplayListener>();
        if (replay && replay->isCalled) called.push_back(listener);
    });
    for (const Action& listener : called) tween.onComplete.Remove(listener);
    if (onCompletedCallback) {
        const Ref<ReplayListener> replay = MakeRef<ReplayListener>();
        const auto call = AnyComponent(uiComponentID).WithId(onCompletedCallback);
        tween.onComplete.Add(Action::For(replay, [listener = replay.Get(), call] {
            listener->isCalled = true;
            call.CallIfSet();
        }));
    }
    tween.Play();
}

}  // namespace

void DescribeTweenOperations(TypeRegistry& types) {
    // Every callback of one real takes a value: a tween's, a slider's or a load's progress.
    types.CallbackParameters<GameUIComponentTweenerFloatEventCallback>({"value"});
    const std::initializer_list<DefaultArgument> kEaseAndDelay = {Ease::Unset, 0.f};
    OperationsOn<ComponentOf<GameCanvasGroup>>(types)
        .Add<&GameCanvasGroup::TweenCanvasGroupFade>(
            "TweenCanvasGroupFade",
            {"start", "end", "duration", "onStartCallback", "onCompletedCallback", "onUpdate", "ease", "delayTime"},
            kEaseAndDelay)
        .Add<&GameCanvasGroup::StopTweens>("StopTweenCanvasGroupFade", {"complete"}, {false});
    OperationsOn<ComponentOf<GameImage>>(types)
        .Add<&GameImage::TweenImageFrade>(
            "TweenImageFrade",
            {"start", "end", "duration", "onStartCallback", "onCompletedCallback", "ease", "delayTime"}, kEaseAndDelay)
        .Add<&GameImage::TweenImageFillAmount>("TweenImageFillAmount",
                                               {"start", "end", "duration", "onStartCallback", "onCompletedCallback",
                                                "onUpdateCallback", "ease", "delayTime"},
                                               kEaseAndDelay);
    OperationsOn<ComponentOf<GameSpriteRenderer>>(types).Add<&TweenSpriteRendererFade>(
        "TweenSpriteRendererFade", {"endA", "duration", "onStartCallback", "onCompletedCallback", "ease", "delayTime"},
        kEaseAndDelay);
    OperationsOn<ComponentOf<GameRectMask2D>>(types).Add<&GameRectMask2D::TweenReckMask2DPadding>(
        "TweenReckMask2DPadding", {"start", "end", "duration", "onStart", "onComplete"});
    OperationsOn<ComponentOf<GameScrollRect>>(types)
        .Add<&GameScrollRect::TweenHorizontalScrollRect>(
            "TweenHorizontalScrollRect", {"start", "end", "durtion", "onStart", "onComplete", "ease", "delayTime"},
            kEaseAndDelay)
        .Add<&GameScrollRect::TweenVertivalScrollRect>(
            "TweenVertivalScrollRect", {"start", "end", "durtion", "onStart", "onComplete", "ease", "delayTime"},
            kEaseAndDelay);
    OperationsOn<ComponentOf<GameSlider>>(types).Add<&GameSlider::TweenSliderValue>(
        "TweenSliderValue",
        {"begin", "end", "duration", "onCompletedCallback", "onTweenerUpdateCallback", "delayTime", "ease"},
        {0.f, Ease::Unset});
    OperationsOn<ComponentOf<GameText>>(types)
        .Add<&GameText::TweenTxtNumberJump>(
            "TweenTxtNumberJump",
            {"start", "end", "duration", "onStartCallback", "onCompletedCallback", "ease", "delayTime"}, kEaseAndDelay)
        .Add<&GameText::TweenTxtNumberJumpFormat>(
            "TweenTxtNumberJumpFormat",
            {"start", "end", "duration", "strForma", "onStartCallback", "onCompletedCallback", "ease", "delayTime"},
            kEaseAndDelay);
    types.Facade(kFacadeName)
        .Static("TweenAmation", &TweenAmation, {"uiComponentID", "duration", "valueString", "onCompletedCallback"});
    OperationsOn<TextTweenOf>(types)
        .Add<&TextTween::IsPlaying>("HasAnimationPlaying")
        .Add<&TextTween::Complete>("DOComplete");
}

}  // namespace brannock::ui
