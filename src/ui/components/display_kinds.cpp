#include "ui/components/display_kinds.h"

namespace brannock::ui {
namespace {

bool IsLeadSurrogate(char16_t unit) { return (unit & 0xFC00) == 0xD800; }

}  // namespace

// One unit makes way for the three stops, so the result may still be too long; screens are designed around that.
void GameText::SetTextWithEllipsis(const std::string& value) {
    const std::u16string units = ToUtf16(value);
    const int visible = Widget().LayOut(value).visibleLength;
    if (std::ssize(units) <= visible) return Widget().SetText(value);

    int kept = std::max(visible - 1, 0);
    if (kept > 0 && IsLeadSurrogate(units[kept - 1])) --kept;
    Widget().SetText(ToUtf8(units.substr(0, kept)) + "...");
}

bool GameText::IsTextOutOfRange(const std::string& value) const {
    return Utf16Length(value) > Widget().LayOut(value).visibleLength;
}

void GameImage::SetScreenAdapt(float uiRootWidth, float /*uiRootHeight*/) {
    Widget().SetNativeSize();
    engine::RectTransform& rect = Widget().GetRectTransform();
    const Vector2 native = rect.GetRect().Size();
    // One without a width yet, its sprite still loading say, would become endlessly tall.
    if (native.x != 0) rect.SetSizeDelta({uiRootWidth, native.y * uiRootWidth / native.x});
}

void GameImage::SetGray(bool isGray) { Widget().SetMaterial(isGray ? getGrayMaterial() : nullptr); }

void GameCanvasGroup::ReplaceFade(engine::Tween& fade) {
    StopTweens(false);
    tweenerAlpha = fade;
}

void GameCanvasGroup::StopTweens(bool complete) {
    if (const Ref<engine::Tween> fade = tweenerAlpha) fade->Kill(complete);
}

}  // namespace brannock::ui
