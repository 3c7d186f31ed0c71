/*
 * Fits text and images to their space and runs the tweens of texts, images, canvas groups and
 * masks. A tween method starts its tween through a member of the component, so that each kind of
 * change has its own, then hands it to `StageTween` with the callbacks, ease and delay. The
 * hand-written tweens pass two closures that work together: one notes or shows the starting state,
 * the other writes the value for a given progress.
 */
#include "ui/components/display_kinds.h"

#include "ui/components/tween_channel.h"

namespace brannock::ui {
namespace {

constexpr std::string_view kNumberMark = "jumpNum";

// The top six bits mark the first half of a UTF-16 pair: 0xD83D & 0xFC00 is 0xD800.
bool IsLeadSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

}  // namespace

// One unit makes way for the three stops, so the result may still be too long; screens are designed around that.
void GameText::SetTextWithEllipsis(const std::string& value) {
    const std::u16string units = ToUtf16(value);
    const int visible = Widget().LayOut(value).visibleLength;
    if (std::ssize(units) <= visible) return Widget().SetText(value);

    // With 8 units of which 5 are visible, 4 are kept and the result has 7. With none visible,
    // only the stops remain.
    int kept = std::max(visible - 1, 0);
    // Cutting between the halves of a pair would leave half a character, so the first half goes
    // too.
    if (kept > 0 && IsLeadSurrogate(units[kept - 1])) --kept;
    Widget().SetText(ToUtf8(units.substr(0, kept)) + "...");
}

bool GameText::IsTextOutOfRange(const std::string& value) const {
    // Both sides count UTF-16 units, so a character outside the basic plane counts as two.
    return Utf16Length(value) > Widget().LayOut(value).visibleLength;
}

void GameImage::SetScreenAdapt(float uiRootWidth, float /*uiRootHeight*/) {
    Widget().SetNativeSize();
    engine::RectTransform& rect = Widget().GetRectTransform();
    // Read after the native size is set, since the ratio comes from it: 200 by 100 at a root width
    // of 1000 becomes 1000 by 500.
    const Vector2 native = rect.GetRect().Size();
    // One without a width yet, its sprite still loading say, would become endlessly tall.
    if (native.x != 0) rect.SetSizeDelta({uiRootWidth, native.y * uiRootWidth / native.x});
}

void GameText::TweenTxtNumberJump(int start, int end, float duration, const TweenCallback& onStartCallback,
                                  const TweenCallback& onCompletedCallback, engine::Ease ease, float delayTime) {
    TweenTxtNumberJumpFormat(start, end, duration, std::string(kNumberMark), onStartCallback, onCompletedCallback, ease,
                             delayTime);
}

void GameText::TweenTxtNumberJumpFormat(int start, int end, float duration, const std::string& strFormat,
                                        const TweenCallback& onStartCallback, const TweenCallback& onCompletedCallback,
                                        engine::Ease ease, float delayTime) {
    // The closure stands for the tween's state record (`jump`, `strFormat`): the number comes from the eased progress.
    const auto show = [=, widget = Ref<engine::Text>(Widget())](float t) {
        // The difference is taken in double, as two distant ints could overflow. From 10 to 20 at
        // 0.25 gives 12.5, shown as 12.
        const int number = RoundToInt(start + (static_cast<double>(end) - start) * t);
        widget->SetText(ReplaceAll(strFormat, kNumberMark, ToText(number)));
    };
    engine::Tween& count = m_counts.Start(Widget(), duration, show, [=] { show(0); });
    StageTween(count, *this, onStartCallback, onCompletedCallback, ease, delayTime);
}

// Switching gray off clears the material; one set earlier through `SetMaterial` does not come
// back.
void GameImage::SetGray(bool isGray) { Widget().SetMaterial(isGray ? getGrayMaterial() : nullptr); }

void GameImage::TweenImageFrade(float start, float end, float duration, const TweenCallback& onStartCallback,
                                const TweenCallback& onCompletedCallback, engine::Ease ease, float delayTime) {
    engine::Image& widget = Widget();
    const brannock::Color colour = widget.GetColor();
    // Written at once, so the image already has its starting alpha during a delay.
    widget.SetColor(colour.WithAlpha(start));
    const brannock::Color to = colour.WithAlpha(end);
    // Shared because both closures are copied: the one that fills it and the one that reads it
    // must see the same colour.
    const auto from = std::make_shared<brannock::Color>();
    // At exactly 1 the target itself is written, free of rounding. Progress beyond 1, from an ease
    // that overshoots, is extrapolated.
    const auto write = [=, &widget](float t) { widget.SetColor(t == 1 ? to : LerpUnclamped(*from, to, t)); };
    engine::Tween& fade = m_fades.Start(widget, duration, write, [=, &widget] { *from = widget.GetColor(); });
    StageTween(fade, *this, onStartCallback, onCompletedCallback, ease, delayTime);
}

void GameImage::TweenImageFillAmount(float start, float end, float duration, const TweenCallback& onStartCallback,
                                     const TweenCallback& onCompletedCallback, const ValueCallback& onUpdateCallback,
                                     engine::Ease ease, float delayTime) {
    const TweenChannel fill(Widget(), &engine::Image::FillAmount, &engine::Image::SetFillAmount, m_fills);
    StageTween(fill.FromTo(start, end, duration), *this, onStartCallback, onCompletedCallback, ease, delayTime)
        .OnUpdate(fill.Reporting(*this, onUpdateCallback));
}

void GameCanvasGroup::TweenCanvasGroupFade(float start, float end, float duration, const TweenCallback& onStartCallback,
                                           const TweenCallback& onCompletedCallback, const ValueCallback& onUpdate,
                                           engine::Ease ease, float delayTime) {
    const TweenChannel alpha(Widget(), &engine::CanvasGroup::Alpha, &engine::CanvasGroup::SetAlpha, m_fades);
    // `To` takes no start, so the group itself must hold it.
    SetAlpha(start);
    // Must come before `tweenerAlpha` is replaced, or it would end the new fade and lose hold of
    // the old one.
    StopTweens(false);
    engine::Tween& fade =
        StageTween(alpha.To(end, duration), *this, onStartCallback, onCompletedCallback, ease, delayTime);
    tweenerAlpha = fade.OnUpdate(alpha.Reporting(*this, onUpdate));
}

void GameCanvasGroup::StopTweens(bool complete) {
    // The local reference keeps the tween even if a callback replaces the member meanwhile. Before
    // the first fade there is nothing to end.
    if (const Ref<engine::Tween> fade = tweenerAlpha) fade->Kill(complete);
}

void GameRectMask2D::TweenReckMask2DPadding(float start, float end, float duration, const TweenCallback& onStart,
                                            const TweenCallback& onComplete) {
    engine::RectMask2D& widget = Widget();
    Vector4 to = widget.padding;
    // Only z, the right side, gets a new target; the other three keep the values copied above.
    to.z = end;
    widget.padding.z = start;
    const auto from = std::make_shared<Vector4>();
    const auto write = [=, &widget](float t) { widget.padding = t == 1 ? to : LerpUnclamped(*from, to, t); };
    engine::Tween& tween = m_paddings.Start(widget, duration, write, [=, &widget] { *from = widget.padding; });
    StageTween(tween, *this, onStart, onComplete);
}

}  // namespace brannock::ui
