/*
 * Draws a veil over its own rectangle with a hole at a target, and lets raycasts through there.
 * SetTarget measures the target in the mask's space and, if the bounds have changed, marks the
 * geometry dirty for BuildGeometry to draw the frame. The hole is measured only then, so a target
 * that moves needs another SetTarget, while the raycast test asks the target itself each time.
 */
#include "ui/widgets/guide_mask.h"

#include "base/reflection/type_registry.h"

namespace brannock::ui {
namespace {

// The veil overlaps the target by this much, so that no seam shows.
constexpr float kOverlap = 0.05f;

// Of the target and its children.
std::pair<Vector3, Vector3> BoundsIn(const engine::Transform& space, engine::RectTransform& target) {
    // Starting from reversed extremes lets the first corner set both ends.
    Vector3 min(std::numeric_limits<float>::max()), max = -min;
    for (const auto& rect : target.GetSceneObject().GetComponentsInChildren<engine::RectTransform>()) {
        // All four corners are converted, so a rotated target gets the upright box that encloses
        // it.
        for (const Vector3& corner : rect->WorldCorners()) {
            const Vector3 local = space.InverseTransformPoint(corner);
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
    }
    return {min, max};
}

}  // namespace

void RectMask::SetTarget(const Ref<engine::RectTransform>& target) {
    _target = target;
    _canRefresh = true;
    _RefreshView();
}

void RectMask::_RefreshView() {
    if (!std::exchange(_canRefresh, false)) return;
    if (!_target) {
        _targetMin = _targetMax = Vector3(0);
        SetGeometryDirty();
        return;
    }
    // The mask's own transform stands for `_cacheTrans`.
    const auto [min, max] = BoundsIn(GetTransform(), *_target);
    _SetTarget(min, max);
}

void RectMask::_SetTarget(Vector3 tarMin, Vector3 tarMax) {
    if (tarMin == _targetMin && tarMax == _targetMax) return;
    _targetMin = tarMin;
    _targetMax = tarMax;
    SetGeometryDirty();
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) {
    // True means that the mask takes the raycast. It does so everywhere without a target or with
    // IsRaycast set; otherwise a point inside the target is left to what lies beneath.
    return !_target || IsRaycast || !RectContainsScreenPoint(*_target, screenPoint, eventCamera);
}

void RectMask::BuildGeometry(engine::Geometry& geometry) {
    geometry.AddQuad(GetRectTransform().GetRect(), {}, GetColor());
    if (!HasHole()) return;
    const Vector2 min = Vector2(_targetMin) + kOverlap, max = Vector2(_targetMax) - kOverlap;
    geometry.AddQuad({min.x, min.y, max.x - min.x, max.y - min.y}, {}, GetColor());
    // Only the frame between the two quads is filled.
    geometry.indices.clear();
    // Vertices 0 to 3 are the outer corners, 4 to 7 the hole's. Corner 0 gives triangles 4, 0, 1
    // and 4, 1, 5; at corner 3 the next wraps to 0, which closes the frame with 7, 3, 0 and 7, 0,
    // 4.
    for (int corner = 0; corner < 4; ++corner) {
        const int next = (corner + 1) % 4;
        geometry.AddTriangle(corner + 4, corner, next);
        geometry.AddTriangle(corner + 4, next, next + 4);
    }
}

void DescribeGuideMask(TypeRegistry& types) {
    types.Class<RectMask, engine::Graphic>("RectMask")
        .Property("IsRaycast", &RectMask::IsRaycast)
        .Stored()
        .Method("SetTarget", &RectMask::SetTarget, {"target"})
        .Method("IsRaycastLocationValid",
                [](RectMask& self, Vector2 point, const Ref<engine::Camera>& camera) {
                    return self.IsRaycastLocationValid(point, camera);
                },
                {"point", "camera"});
}

}  // namespace brannock::ui
