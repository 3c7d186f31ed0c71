#include "ui/widgets/text_number_change.h"

#include <memory>
#include <numbers>

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/text.h"

namespace brannock::ui {

namespace {

// The counting rules: each gives what to add to the start number, cut toward zero. The offset has 64 bits, since a
// count from one end of the int range to the other goes more than an int's distance.
struct TweenTextBase {
    virtual ~TweenTextBase() = default;
    virtual int64_t GetCurNumber(int nStartNum, int nTargetNum, float fTime, float fDuration,
                                 float fFixedIncValue) const = 0;
};

float Distance(int nStartNum, int nTargetNum) {
    return static_cast<float>(static_cast<double>(nTargetNum) - nStartNum);
}

struct LinearType final : TweenTextBase {
    int64_t GetCurNumber(int nStartNum, int nTargetNum, float fTime, float fDuration, float) const override {
        return TruncateToInt<int64_t>(fTime / fDuration * Distance(nStartNum, nTargetNum));
    }
};

struct EaseinType final : TweenTextBase {
    int64_t GetCurNumber(int nStartNum, int nTargetNum, float fTime, float fDuration, float) const override {
        const float t = fTime / fDuration;
        return TruncateToInt<int64_t>(t * (t * Distance(nStartNum, nTargetNum)));
    }
};

struct EaseoutType final : TweenTextBase {
    int64_t GetCurNumber(int nStartNum, int nTargetNum, float fTime, float fDuration, float) const override {
        const double t = fTime / fDuration;
        return TruncateToInt<int64_t>(std::sin(t * std::numbers::pi / 2) *
                                      (static_cast<double>(nTargetNum) - nStartNum));
    }
};

// A new one at every step; they keep no state.
std::unique_ptr<TweenTextBase> RuleOf(TextNumberChange::ChangeType type) {
    using enum TextNumberChange::ChangeType;
    if (type == Ease_In) return std::make_unique<EaseinType>();
    if (type == Ease_Out) return std::make_unique<EaseoutType>();
    return std::make_unique<LinearType>();
}

}  // namespace

void TextNumberChange::SetText(const std::string& text) {
    m_text->SetText(text);
    m_nStartNum = TryParse<int>(text).value_or(m_nStartNum);
}

void TextNumberChange::ChangeTo(int targetNum, float duration, int limitNum) {
    m_fDuration = duration;
    m_fTime = 0;
    m_nTargetNum = targetNum;
    m_nCurNum = m_nStartNum;
    m_nLimitNum = limitNum;
    // Less than none ends at once too: it would never step, and its end callback would be lost.
    if (duration <= 0) UpdateText();
}

void TextNumberChange::Start() { m_nStartNum = TryParse<int>(m_text->GetText()).value_or(m_nStartNum); }

void TextNumberChange::Update() {
    if (m_fTime < m_fDuration) UpdateText();
}

void TextNumberChange::UpdateText() {
    m_fTime += engine::Time::Delta();
    if (m_fTime >= m_fDuration) {
        m_fTime = m_fDuration = 0;
        SetText(ToText(m_nTargetNum));
        return m_endCallBack.CallIfSet();
    }
    const int64_t offset =
        RuleOf(tweenType)->GetCurNumber(m_nStartNum, m_nTargetNum, m_fTime, m_fDuration, m_fFixedIncValue);
    // Between the two ends, even where single precision rounds the distance up.
    const auto [low, high] = std::minmax(m_nStartNum, m_nTargetNum);
    m_nCurNum = static_cast<int>(std::clamp(int64_t{m_nStartNum} + offset, int64_t{low}, int64_t{high}));
    const bool showsLimit = m_nLimitNum != 0 && m_nCurNum < m_nLimitNum;
    m_text->SetText(showsLimit ? fmt::format("{}/{}", m_nCurNum, m_nLimitNum) : ToText(m_nCurNum));
}

void DescribeTextNumberChange(TypeRegistry& types) {
    using enum TextNumberChange::ChangeType;
    types.NativeEnum<TextNumberChange::ChangeType>(
        "ChangeType", {{"Linear", Linear}, {"Ease_In", Ease_In}, {"Ease_Out", Ease_Out}, {"Fixed", Fixed}});
    types.NativeClass<TextNumberChange, engine::Behaviour>("TextNumberChange")
        .Field("tweenType", &TextNumberChange::tweenType);
}

}  // namespace brannock::ui
