// A string of light bulbs, numbered from 1, that are slots of one skeleton.
#pragma once

#include "engine/animation/skeleton.h"

namespace brannock::ui {

class BigChangeColorComponent : public engine::Behaviour {
public:
    void Init(int bulbCount, const std::string& color);
    void InitColor(const std::string& color);
    // The new colour fades in on one layer while the old fades out on another.
    void ChangeColor(const std::string& color);
    // Into `pos`: the layer that shows now, or one of those after it.
    int GetIndex(int offset) const;
    // Takes away the bulbs above that number.
    void Broken(int lastWorking);

    Ref<engine::SkeletonAnimation> SleSkeletonAnimation;
    // The layers that take turns.
    std::vector<std::string> pos{"on", "middle"};

private:
    void Fade(const std::string& slot, float alpha) const;

    int m_changes = 0, m_bulbCount = 0;
};

void DescribeLightBulbs(TypeRegistry& types);

}  // namespace brannock::ui
