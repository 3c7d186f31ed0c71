// A text that counts down to a time.
#pragma once

#include "engine/animation/animator.h"
#include "engine/ui/text.h"

namespace brannock::ui {

// Times are Unix seconds. It looks at the clock every 15th frame.
class UICountDown : public engine::Behaviour {
public:
    // For a time that has passed, it calls back at once.
    void SetData(int endTime, const Action& onEnd, bool isServerTime);
    // A second deadline, which shows nothing.
    void SetCloseTime(int closeTime, const Action& onClose) {
        _closeTime = closeTime;
        _closeAction = onClose;
    }
    void SetEndText(const std::string& key) const;
    // "2d 3h", "1h 1m", "4m 5s" or "59s".
    void SetText(int64_t sec) const;

    Ref<engine::Text> m_TimeText;
    // Switched off at the end.
    Ref<engine::Animator> anim;
    int m_EndTime = 0;
    bool m_IsServerTime = false, m_IsEnable = true;

private:
    void End(const Action& onEnd);
    void Update() override;
    void DropReferences() override { m_Callback = _closeAction = nullptr; }

    Action m_Callback, _closeAction;
    // Present while armed, which stands for `_isClose`.
    std::optional<int> _closeTime;
};

void DescribeCountDown(TypeRegistry& types);

}  // namespace brannock::ui
