/*
 * Types a new text over the shown one, working on whole code points so that no character is cut in
 * its UTF-8 bytes.
 */
#include "ui/tweens/text_tween.h"

#include "base/reflection/type_registry.h"
#include "engine/ui/text.h"

namespace brannock::ui {

void TextTween::Play() {
    const Ref<engine::Text> text = GetComponent<engine::Text>();
    const auto write = [text, from = ToUtf32(text->GetText()), to = ToUtf32(endValue)](float t) {
        // Clamped, as an ease may overshoot. Typing "WXYZ" over "abcdef" gives "WXcdef" at 0.5;
        // the leftover "ef" goes only at 1.
        const size_t typed = RoundToInt(Clamp01(t) * static_cast<double>(to.size()));
        text->SetText(ToUtf8(t >= 1 ? to : std::u32string(from).replace(0, typed, to, 0, typed)));
    };
    if (m_tween) m_tween->Kill();
    m_tween = engine::Tween::Start(duration, write).SetEase(ease).SetDelay(delay).SetTarget(this);
    m_tween->OnComplete([self = Ref(this)] {
        if (self->hasOnComplete) self->onComplete();
    });
}

void TextTween::Complete() {
    // The local reference holds the tween during the kill, even if a completion handler replaces
    // or clears the member.
    if (const Ref<engine::Tween> tween = m_tween) tween->Kill(true);
}

void DescribeTextTween(TypeRegistry& types) {
    types.NativeClass<TextTween, engine::Behaviour>("TextTween")
        .Field("delay", &TextTween::delay)
        .Field("ease", &TextTween::ease)
        .Field("hasOnComplete", &TextTween::hasOnComplete);
}

}  // namespace brannock::ui
