/*
 * Counts down to a Unix time and shows what is left in its two largest units. SetData either ends
 * at once or arms the countdown, after which Update refreshes the text and runs End when the time
 * is reached. The close deadline is checked in the same looks, but does not depend on m_IsEnable.
 * Both are measured by the clock that the last arming SetData chose.
 */
#include "ui/widgets/count_down.h"

#include "base/reflection/type_registry.h"
#include "core/game_client.h"
#include "core/language/language_tool.h"
#include "engine/frame.h"
#include "net/clock/system_clock.h"

namespace brannock::ui {
namespace {

constexpr int kFramesBetweenLooks = 15;
// A server time up to this is one that has not come yet.
constexpr int kUnsetTime = 100;

int64_t Now(bool isServerTime) {
    // Zero stands for no server time, so a server clock that is not set yet falls back to the
    // device's seconds.
    const int serverTime = isServerTime ? core::BrannockGameClient::SystemClock->ServerTime() : 0;
    return serverTime > kUnsetTime ? serverTime : DeviceClock::UnixSeconds();
}

std::string ShortForm(int64_t seconds) {
    // Units are cut, not rounded: 93784 s makes 1563 minutes, 26 hours and 1 day, shown as "1d
    // 2h".
    const int64_t minutes = seconds / 60, hours = minutes / 60, days = hours / 24;
    if (days > 0) return fmt::format("{0}d {1}h", days, hours % 24);
    if (hours > 0) return fmt::format("{0}h {1}m", hours, minutes % 60);
    if (minutes > 0) return fmt::format("{0}m {1}s", minutes, seconds % 60);
    return fmt::format("{0}s", seconds);
}

}  // namespace

void UICountDown::SetData(int endTime, const Action& onEnd, bool isServerTime) {
    const int64_t left = endTime - Now(isServerTime);
    if (left <= 0) return End(onEnd);
    m_EndTime = endTime;
    m_Callback = onEnd;
    m_IsServerTime = isServerTime;
    m_IsEnable = true;
    SetText(left);
}

void UICountDown::SetEndText(const std::string& key) const {
    if (m_TimeText) m_TimeText->SetText(core::C_LanguageTool::Get(key));
}

void UICountDown::SetText(int64_t sec) const {
    if (m_TimeText) m_TimeText->SetText(ShortForm(sec));
}

void UICountDown::End(const Action& onEnd) {
    // Cleared before the callback, which may call SetData and arm the countdown anew; the other
    // order would switch that off.
    m_IsEnable = false;
    if (anim) anim->SetEnabled(false);
    onEnd.CallIfSet();
}

void UICountDown::Update() {
    if (engine::Time::FrameCount() % kFramesBetweenLooks != 0) return;
    const int64_t now = Now(m_IsServerTime);
    if (m_IsEnable) {
        // A look that comes late shows 0s, not a time below zero.
        SetText(std::max<int64_t>(m_EndTime - now, 0));
        if (m_EndTime <= now) End(m_Callback);
    }
    if (_closeTime && *_closeTime <= now) {
        // Taking the value out disarms the deadline before its action runs, so the action may set
        // a new one. The logged number is zero or negative, by as many seconds as the look came
        // late.
        Log::Error(ToText(*std::exchange(_closeTime, std::nullopt) - now));
        _closeAction.CallIfSet();
    }
}

void DescribeCountDown(TypeRegistry& types) {
    types.NativeClass<UICountDown, engine::Behaviour>("UICountDown")
        .Field("m_TimeText", &UICountDown::m_TimeText)
        .Field("anim", &UICountDown::anim)
        .Field("m_EndTime", &UICountDown::m_EndTime)
        .Field("m_IsServerTime", &UICountDown::m_IsServerTime)
        .Field("m_IsEnable", &UICountDown::m_IsEnable);
}

}  // namespace brannock::ui
