// A string of light bulbs, numbered from 1, that are slots of one skeleton.
#pragma once

#include "engine/animation/skeleton.h"

namespace brannock::ui {

class BigChangeColorComponent : public engine::Behaviour {
public:
    void Init(int startIndex, const std::string& colorName);
    void InitColor(const std::string& colorName);
    // The new colour fades in on one layer while the old fades out on another.
    void ChangeColor(const std::string& colorName);
    // Into `pos`: the layer that shows now, or one of those after it.
    int GetIndex(int offset) const;
    // Takes away the bulbs above that number.
    void Broken(int curIndex);

    Ref<engine::SkeletonAnimation> SleSkeletonAnimation;
    // The layers that take turns.
    std::vector<std::string> pos{"on", "middle"};

private:
    void Fade(const std::string& slot, float alpha) const;

    // Colour changes since `Init`, and the working bulbs, 1 to `lastIndex`.
    int index = 0, lastIndex = 0;
};

void DescribeLightBulbs(TypeRegistry& types);

}  // namespace brannock::ui
