// Makes the text beside it count from its number to another, frame by frame.
#pragma once

#include "base/delegate.h"
#include "engine/ui/text.h"

namespace brannock::ui {

class TextNumberChange : public engine::Behaviour {
public:
    // `Fixed` has no rule of its own, and counts as `Linear` does.
    enum class ChangeType { Linear, Ease_In, Ease_Out, Fixed };

    const std::string& Text() const { return m_text->GetText(); }
    // A text that is an integer is also where the next count starts.
    void SetText(const std::string& text);
    // From where the last count ended. Below a limit other than 0, the count shows as "37/50".
    void ChangeTo(int targetNum, float duration, int limitNum);
    void ChangeTo(int /*targetNum*/) {}
    void SetEndCallBack(const Action& endCallBack) { m_endCallBack = endCallBack; }
    // One step of the running count.
    void UpdateText();

    ChangeType tweenType = ChangeType::Linear;

private:
    void Awake() override { m_text = GetComponent<engine::Text>(); }
    void Start() override;
    void Update() override;
    void DropReferences() override { m_endCallBack = {}; }

    Ref<engine::Text> m_text;
    int m_nStartNum = 0, m_nCurNum = 0, m_nTargetNum = 0, m_nLimitNum = 0;
    float m_fTime = 0, m_fDuration = 0;
    // What a rule of steady increments would take; no rule does.
    float m_fFixedIncValue = 0;
    Action m_endCallBack;
};

void DescribeTextNumberChange(TypeRegistry& types);

}  // namespace brannock::ui
