// Elements that switch together between a few layouts that their template has recorded.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::ui {

struct RecordTransformProperty {
    // Its z is not applied.
    Vector3 anchoredPosition{0};
    Vector2 sizeDelta{0};
    // In the world.
    Vector3 eulerAngles{0};
    Vector3 localScale{1};
};

// Bit numbers.
enum class EmRecordTransformProperty { anchoredPosition, sizeDelta, eulerAngles, localScale };

class RecordTransformProertyElement : public engine::Behaviour {
public:
    void Refresh(int index);
    bool IsUseProperty(EmRecordTransformProperty property) const { return (state >> static_cast<int>(property)) & 1; }
    // Appends the present layout as a preset.
    void Record();
    void Clear() { list.clear(); }

    std::vector<RecordTransformProperty> list;
    // The parts of a preset that it applies.
    int state = 0;
};

class RecordTransformProertyGroup : public engine::Behaviour {
public:
    void SetIndex(int index);
    void AddToGroup(RecordTransformProertyElement& element);
    void RemoveFromGroup(RecordTransformProertyElement& element);
    // The members lose their presets, too.
    void Clear();

    std::vector<Ref<RecordTransformProertyElement>> list;
    int mCurIndex = 0;

private:
    void Start() override { SetIndex(mCurIndex); }
};

void DescribeTransformPresets(TypeRegistry& types);

}  // namespace brannock::ui
