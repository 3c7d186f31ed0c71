// A tween that a template declares beside a text: it types another text over the one that is shown.
#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace brannock::ui {

class TextTween : public engine::Behaviour {
public:
    // From the settings as they are now. A run that is under way ends without completing.
    void Play();
    bool IsPlaying() const { return m_tween && m_tween->IsPlaying(); }
    void Complete();

    std::string endValue;
    float duration = 1, delay = 0;
    engine::Ease ease = engine::Ease::Linear;
    // The completion event is heard only while this is on.
    bool hasOnComplete = false;
    Event<void()> onComplete;

private:
    void DropReferences() override {
        onComplete.Clear();
        m_tween = nullptr;
    }

    Ref<engine::Tween> m_tween;
};

void DescribeTextTween(TypeRegistry& types);

}  // namespace brannock::ui
