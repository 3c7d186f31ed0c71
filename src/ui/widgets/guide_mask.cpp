#include "ui/widgets/guide_mask.h"

#include "base/reflection/type_registry.h"

namespace brannock::ui {
namespace {

// The veil overlaps the target by this much, so that no seam shows.
constexpr float kOverlap = 0.05f;

Rect BoundsIn(const engine::Transform& space, engine::RectTransform& target) {
    Vector2 min(std::numeric_limits<float>::max()), max = -min;
    for (const auto& rect : target.GetSceneObject().GetComponentsInChildren<engine::RectTransform>()) {
        for (const Vector3& corner : rect->WorldCorners()) {
            const Vector2 local = space.InverseTransformPoint(corner);
            min = glm::min(min, local);
            max = glm::max(max, local);
        }
    }
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

void RectMask::SetTarget(const Ref<engine::RectTransform>& target) {
    m_target = target;
    Restyle(m_hole, target ? BoundsIn(GetTransform(), *target) : Rect());
}

bool RectMask::IsRaycastLocationValid(Vector2 screenPoint, const Ref<engine::Camera>& eventCamera) {
    return !m_target || IsRaycast || !RectContainsScreenPoint(*m_target, screenPoint, eventCamera);
}

void RectMask::BuildGeometry(engine::Geometry& geometry) {
    geometry.AddQuad(GetRectTransform().GetRect(), {}, GetColor());
    if (m_hole == Rect()) return;
    const auto [x, y, width, height] = m_hole;
    geometry.AddQuad({x + kOverlap, y + kOverlap, width - 2 * kOverlap, height - 2 * kOverlap}, {}, GetColor());
    // Only the frame between the two quads is filled.
    geometry.indices.clear();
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
        .Method("SetTarget", &RectMask::SetTarget)
        .Method("IsRaycastLocationValid", [](RectMask& self, Vector2 point, const Ref<engine::Camera>& camera) {
            return self.IsRaycastLocationValid(point, camera);
        });
}

}  // namespace brannock::ui
