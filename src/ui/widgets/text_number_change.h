// Makes the text beside it count from its number to another, frame by frame.
#pragma once

#include "base/delegate.h"
#include "engine/scene/component.h"

namespace brannock::ui {

class TextNumberChange : public engine::Behaviour {
public:
    // `Fixed` has no rule of its own, and counts as `Linear` does.
    enum class ChangeType { Linear, Ease_In, Ease_Out, Fixed };

    // A text that is an integer is also where the next count starts.
    void SetText(const std::string& text);
    // From where the last count ended. Below a limit other than 0, the count shows as "37/50".
    void ChangeTo(int targetNum, float duration, int limitNum);
    void SetEndCallBack(const Action& endCallBack) { m_endCallBack = endCallBack; }

    ChangeType tweenType = ChangeType::Linear;

private:
    void Start() override;
    void Update() override;
    void DropReferences() override { m_endCallBack = {}; }
    void UpdateText();
    int GetCurNumber() const;

    int m_startNum = 0, m_targetNum = 0, m_limitNum = 0;
    float m_time = 0, m_duration = 0;
    Action m_endCallBack;
};

void DescribeTextNumberChange(TypeRegistry& types);

}  // namespace brannock::ui
