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
    // Only when the hole is marked for it.
    void _RefreshView();
    void _SetTarget(Vector3 tarMin, Vector3 tarMax);
    bool HasHole() const { return _targetMin != Vector3(0) || _targetMax != Vector3(0); }
    // `OnPopulateMesh`.
    void BuildGeometry(engine::Geometry& geometry) override;
    void DropReferences() override { _target = nullptr; }

    Ref<engine::RectTransform> _target;
    // In the mask's own space; both zero for no hole.
    Vector3 _targetMin{0}, _targetMax{0};
    bool _canRefresh = true;
};

void DescribeGuideMask(TypeRegistry& types);

}  // namespace brannock::ui
