#include "ui/widgets/text_number_change.h"

#include <numbers>

#include "base/reflection/type_registry.h"
#include "engine/frame.h"
#include "engine/ui/text.h"

namespace brannock::ui {

using engine::Text;

void TextNumberChange::SetText(const std::string& text) {
    GetComponent<Text>()->SetText(text);
    m_startNum = TryParse<int>(text).value_or(m_startNum);
}

void TextNumberChange::ChangeTo(int targetNum, float duration, int limitNum) {
    m_targetNum = targetNum;
    m_duration = duration;
    m_limitNum = limitNum;
    m_time = 0;
    if (duration <= 0) UpdateText();
}

void TextNumberChange::Start() { m_startNum = TryParse<int>(GetComponent<Text>()->GetText()).value_or(m_startNum); }

void TextNumberChange::Update() {
    if (m_time < m_duration) UpdateText();
}

void TextNumberChange::UpdateText() {
    m_time += engine::Time::Delta();
    if (m_time >= m_duration) {
        m_time = m_duration = 0;
        SetText(ToText(m_targetNum));
        return m_endCallBack.CallIfSet();
    }
    const int number = GetCurNumber();
    const bool showsLimit = m_limitNum != 0 && number < m_limitNum;
    GetComponent<Text>()->SetText(showsLimit ? fmt::format("{}/{}", number, m_limitNum) : ToText(number));
}

int TextNumberChange::GetCurNumber() const {
    const float t = m_time / m_duration;
    const double distance = static_cast<double>(m_targetNum) - m_startNum;
    double offset = t * static_cast<float>(distance);
    if (tweenType == ChangeType::Ease_In) offset = t * static_cast<float>(offset);
    if (tweenType == ChangeType::Ease_Out) offset = std::sin(t * std::numbers::pi / 2) * distance;
    return TruncateToInt(m_startNum + std::trunc(offset));
}

void DescribeTextNumberChange(TypeRegistry& types) {
    using enum TextNumberChange::ChangeType;
    types.NativeEnum<TextNumberChange::ChangeType>(
        "ChangeType", {{"Linear", Linear}, {"Ease_In", Ease_In}, {"Ease_Out", Ease_Out}, {"Fixed", Fixed}});
    types.NativeClass<TextNumberChange, engine::Behaviour>("TextNumberChange")
        .Field("tweenType", &TextNumberChange::tweenType);
}

}  // namespace brannock::ui
