/*
 * Gives the object the main camera's rotation on each late update and, where asked, mirrors it by
 * the heading of its parent.
 */
#include "engine/render/billboard.h"

#include "base/reflection/type_registry.h"
#include "engine/render/camera.h"

namespace brannock::engine {

void Billboard::LateUpdate() {
    // Heading straight at the camera or away from it, the figure would otherwise flicker.
    constexpr float kLeastSideways = 0.1f;
    const Ref<Camera> camera = Camera::Main();
    if (!camera) return;
    Transform& transform = GetTransform();
    transform.SetRotation(camera->GetTransform().Rotation());
    if (!mirrors || !transform.Parent()) return;

    const float sideways = glm::dot(transform.Parent()->Forward(), camera->GetTransform().Right());
    const Vector3 scale = transform.LocalScale();
    // Only the sign comes from `sideways`, so the size of the scale never drifts. Within 0.1 of
    // zero the last mirroring stays.
    if (std::abs(sideways) > kLeastSideways)
        transform.SetLocalScale({std::copysign(scale.x, sideways), scale.y, scale.z});
}

void DescribeBillboard(TypeRegistry& types) {
    types.NativeClass<Billboard, Behaviour>("Billboard").Field("mirrors", &Billboard::mirrors);
}

}  // namespace brannock::engine
