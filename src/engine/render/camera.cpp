/*
 * Keeps a register of the enabled cameras and converts points between world, view, viewport and
 * screen. Projection rests on `HalfExtentAt`, half the visible size at a depth, which culling,
 * both viewport conversions and rays share. The free functions build on one another: a screen
 * point becomes a ray, the ray meets a transform's plane, and that hit in local space is tested
 * against a rectangle.
 */
#include "engine/render/camera.h"

#include "base/reflection/type_registry.h"
#include "engine/application.h"

namespace brannock::engine {
namespace {

// An overlay canvas is seen from this far behind the screen.
constexpr float kOverlayDistance = 10000;

// In the order of enabling, since `OnEnable` appends and `OnDisable` erases in place. `Main`
// therefore finds the earliest enabled among those with the tag.
std::vector<Ref<Camera>> g_cameras;

Vector3 ScreenScale() { return {Screen::Width(), Screen::Height(), 1}; }

// The names replace the mask, but an empty list leaves it alone. Layers 0 and 5 give 1 | 32 = 33.
void SetCullingLayers(Camera& camera, const std::vector<std::string>& names) {
    if (!names.empty()) camera.cullingMask = 0;
    for (const std::string& name : names) {
        const int layer = NameToLayer(name);
        if (layer < 0) throw Error(ErrorKind::Format, "There is no layer '" + name + "'.");
        camera.cullingMask |= 1 << layer;
    }
}

}  // namespace

Ref<Camera> Camera::Main() {
    const auto tag = [](const Ref<Camera>& camera) -> std::string_view { return camera->GetSceneObject().Tag(); };
    const auto found = std::ranges::find(g_cameras, "MainCamera", tag);
    return found == g_cameras.end() ? nullptr : *found;
}

const std::vector<Ref<Camera>>& Camera::All() { return g_cameras; }

void Camera::OnEnable() { g_cameras.push_back(this); }

void Camera::OnDisable() { std::erase(g_cameras, this); }

float Camera::Aspect() const { return ScreenScale().x / ScreenScale().y; }

// An orthographic view has the same extent at any distance. In perspective it grows with distance:
// 60 degrees at distance 10 gives 10 * tan(30°), about 5.8, for half the height.
Vector2 Camera::HalfExtentAt(float distance) const {
    const float halfHeight = isOrthographic ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
    return {halfHeight * Aspect(), halfHeight};
}

Vector3 Camera::WorldToView(Vector3 world) const {
    // The conjugate of a unit quaternion is its inverse, so this undoes the camera's turn and
    // leaves the depth in z.
    return glm::conjugate(GetTransform().Rotation()) * (world - GetTransform().Position());
}

// A box is out of sight when all its corners lie beyond one and the same side of the view.
bool Camera::Sees(const Bounds& bounds) const {
    // Starts with all bits set. Each corner keeps only the sides it lies beyond, so a bit survives
    // when all eight share it. A box wider than the view has corners on opposite sides and still
    // counts as seen.
    int sharedSides = ~0;
    for (int corner = 0; corner < 8; ++corner) {
        // The bits of `corner` pick the low or high end of each axis: 5 is binary 101, so high x,
        // low y, high z.
        const Vector3 at = WorldToView(bounds.Min() + bounds.size * Vector3(corner & 1, corner >> 1 & 1, corner >> 2));
        const Vector2 half = HalfExtentAt(at.z);
        sharedSides &= (at.x < -half.x) | (at.x > half.x) << 1 | (at.y < -half.y) << 2 | (at.y > half.y) << 3 |
                       (at.z < nearClipPlane) << 4 | (at.z > farClipPlane) << 5;
    }
    return sharedSides == 0;
}

Vector3 Camera::WorldToViewportPoint(Vector3 world) const {
    const Vector3 view = WorldToView(world);
    const Vector2 half = HalfExtentAt(view.z);
    // Maps -half..half to 0..1. At depth 0 a perspective view has no extent, and the check avoids
    // dividing by it.
    return {half.y == 0 ? Vector2(0) : Vector2(view) / half / 2.f + 0.5f, view.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 viewport) const {
    // The inverse mapping: 0.75 becomes 0.5, halfway from the centre to the edge at that depth.
    const Vector3 view((Vector2(viewport) * 2.f - 1.f) * HalfExtentAt(viewport.z), viewport.z);
    return GetTransform().Position() + GetTransform().Rotation() * view;
}

Vector3 Camera::ViewportToScreenPoint(Vector3 viewport) const { return viewport * ScreenScale(); }

Vector3 Camera::ScreenToViewportPoint(Vector3 screen) const { return screen / ScreenScale(); }

Ray Camera::ScreenPointToRay(Vector2 screen) const {
    const Vector2 fromCentre = Vector2(ScreenToViewportPoint({screen, 0})) * 2.f - 1.f;
    // Orthographic rays are all parallel. In perspective, the extent at distance 1 goes with a z
    // of 1, so the vector points through the pixel.
    const Vector3 direction = isOrthographic ? kForward : Normalized(Vector3(fromCentre * HalfExtentAt(1), 1));
    return {ScreenToWorldPoint({screen, nearClipPlane}), GetTransform().Rotation() * direction};
}

Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world) {
    return camera ? camera->WorldToScreenPoint(world) : world;
}

Ray ScreenPointToRay(const Ref<Camera>& camera, Vector2 screen) {
    return camera ? camera->ScreenPointToRay(screen) : Ray{{screen, -kOverlayDistance}, kForward};
}

std::optional<float> DistanceToPlane(const Ray& ray, const Transform& transform) {
    const Matrix4 toWorld = transform.LocalToWorld();
    // Not normalised, as its length cancels in the division below: a plane 10 ahead at scale 2
    // gives 40 / 4 = 10. It is zero when either axis is scaled to nothing, which ends like a
    // parallel ray.
    const Vector3 normal = glm::cross(Vector3(toWorld[0]), Vector3(toWorld[1]));
    const float approach = glm::dot(normal, ray.direction);
    if (approach == 0) return std::nullopt;
    const float distance = glm::dot(normal, Vector3(toWorld[3]) - ray.origin) / approach;
    // A negative distance means that the plane lies behind the ray's origin.
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

std::optional<Vector2> ScreenToLocalPoint(const Transform& transform, Vector2 screen, const Ref<Camera>& camera) {
    const Ray ray = ScreenPointToRay(camera, screen);
    const std::optional<float> distance = DistanceToPlane(ray, transform);
    if (!distance) return std::nullopt;
    // Dropping z loses nothing but rounding, since the point lies on the plane.
    return transform.InverseTransformPoint(ray.PointAt(*distance));
}

bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera) {
    const std::optional<Vector2> local = ScreenToLocalPoint(rect, screen, camera);
    return local && rect.GetRect().Contains(*local);
}

void DescribeCamera(TypeRegistry& types) {
    types.Class<Camera, Behaviour>("Camera")
        .Field("orthographic", &Camera::isOrthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("depth", &Camera::depth)
        .Field("cullingMask", &Camera::cullingMask)
        .Field(
            "cullingLayers", [](Camera&) { return std::vector<std::string>(); }, &SetCullingLayers)
        .Field("backgroundColor", &Camera::backgroundColor)
        .StaticProperty("Main", &Camera::Main)
        .Property("Orthographic", &Camera::isOrthographic)
        .Property("OrthographicSize", &Camera::orthographicSize)
        .Property("FieldOfView", &Camera::fieldOfView)
        .Property("Depth", &Camera::depth)
        .Property("CullingMask", &Camera::cullingMask)
        .Method("WorldToScreenPoint", &Camera::WorldToScreenPoint, {"world"})
        .Method("ScreenToWorldPoint", &Camera::ScreenToWorldPoint, {"screen"})
        .Method("WorldToViewportPoint", &Camera::WorldToViewportPoint, {"world"})
        .Method("ViewportToWorldPoint", &Camera::ViewportToWorldPoint, {"viewport"});
}

}  // namespace brannock::engine
