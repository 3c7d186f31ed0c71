// The tutorial's veil, which leaves one control visible and touchable.
#pragma once

#include "engine/ui/graphic.h"

namespace brannock::ui {

class RectMask : public engine::Graphic, public engine::RaycastFilter {
public:
    // The hole is drawn around the target and its children as they stand now. Null closes it.
    void SetTarget(const Ref<engine::RectTransform>& target);
    bool IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) override;

    // Whether it blocks touches in the hole, too.
    bool IsRaycast = false;

private:
    void BuildGeometry(engine::Geometry& geometry) override;
    void DropReferences() override { m_target = nullptr; }

    Ref<engine::RectTransform> m_target;
    // All zero for none.
    Rect m_hole;
};

void DescribeGuideMask(TypeRegistry& types);

}  // namespace brannock::ui
