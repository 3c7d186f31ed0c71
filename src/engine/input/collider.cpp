/*
 * Keeps a list of the enabled shapes and tests rays against it. RaycastAll filters that list by
 * class and layer, asks each shape left for its DistanceAlong, and sorts the hits. Solids take the
 * ray into their own space and leave the geometry to Intersect; flat shapes meet it with their
 * plane and ask Covers about the point. Distances are multiples of the world ray's direction, so
 * hits on differently scaled objects compare directly.
 */
#include "engine/input/collider.h"

#include "base/reflection/type_registry.h"

namespace brannock::engine {
namespace {

constexpr float kMiss = -1;

std::vector<Ref<Shape>> g_shapes;

// Finds where the ray meets the triangle's plane, then tests that point against each edge. Either
// winding can be hit, since the normal turns with it. The result is negative for a triangle behind
// the origin, so the caller must check the sign.
float IntersectTriangle(const Ray& ray, Vector3 a, Vector3 b, Vector3 c) {
    const Vector3 normal = glm::cross(b - a, c - a);
    const float approach = glm::dot(normal, ray.direction);
    // Zero for a ray parallel to the plane and for a triangle without area; the division below
    // needs it ruled out.
    if (approach == 0) return kMiss;
    const float distance = glm::dot(normal, a - ray.origin) / approach;
    const auto isInside = [&](Vector3 from, Vector3 to) {
        return glm::dot(normal, glm::cross(to - from, ray.PointAt(distance) - from)) >= 0;
    };
    return isInside(a, b) && isInside(b, c) && isInside(c, a) ? distance : kMiss;
}

}  // namespace

void Shape::OnEnable() { g_shapes.push_back(this); }

void Shape::OnDisable() { std::erase(g_shapes, this); }

std::optional<float> Collider::DistanceAlong(const Ray& ray) const {
    const Matrix4 toWorld = GetTransform().LocalToWorld();
    // An object scaled to zero on an axis has no inverse matrix, and counts as missed.
    if (glm::determinant(toWorld) == 0) return std::nullopt;
    const Matrix4 toLocal = glm::inverse(toWorld);
    // With w = 0 the direction ignores translation. It is not normalised: at scale 2 a length of 1
    // becomes 0.5, so the same multiple reaches the same point in both spaces.
    const float distance = Intersect({toLocal * Vector4(ray.origin, 1), toLocal * Vector4(ray.direction, 0)});
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

// Intersects the stretches of ray between each pair of faces. From z = -2 along +z, a box from
// -0.5 to 0.5 gives entry 1.5 and exit 2.5. From inside, entry stays negative, which is a miss.
float BoxCollider::Intersect(const Ray& local) const {
    const Vector3 toMin = LocalBounds().Min() - local.origin, toMax = LocalBounds().Max() - local.origin;
    float entry = kMiss, exit = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < 3; ++axis) {
        if (const float step = local.direction[axis]; step != 0) {
            entry = std::max(entry, std::min(toMin[axis] / step, toMax[axis] / step));
            exit = std::min(exit, std::max(toMin[axis] / step, toMax[axis] / step));
        } else if (toMin[axis] > 0 || toMax[axis] < 0) {
            return kMiss;
        }
    }
    return entry <= exit ? entry : kMiss;
}

float SphereCollider::Intersect(const Ray& local) const {
    const float speed = glm::length(local.direction);
    const float nearest = glm::dot(center - local.origin, local.direction) / (speed * speed);
    const float gap = glm::distance(local.PointAt(nearest), center);
    // Half the chord is a length, hence the division by speed. With the center 10 ahead, radius 1
    // and a direction of length 2, this gives 5 - 0.5 = 4.5.
    return gap <= radius ? nearest - std::sqrt(radius * radius - gap * gap) / speed : kMiss;
}

float MeshCollider::Intersect(const Ray& local) const {
    float nearest = kMiss;
    if (!mesh) return nearest;
    mesh->ForEachTriangle([&](int a, int b, int c) {
        const float distance = IntersectTriangle(local, mesh->vertices[a], mesh->vertices[b], mesh->vertices[c]);
        if (distance >= 0 && (nearest < 0 || distance < nearest)) nearest = distance;
    });
    return nearest;
}

std::optional<float> Collider2D::DistanceAlong(const Ray& ray) const {
    const std::optional<float> distance = DistanceToPlane(ray, GetTransform());
    // Subtracting the offset lets Covers treat the shape as centred on the origin.
    const bool isHit =
        distance && Covers(Vector2(GetTransform().InverseTransformPoint(ray.PointAt(*distance))) - offset);
    return isHit ? distance : std::nullopt;
}

template <std::derived_from<Shape> Kind>
std::vector<RayHit> RaycastAll(const Ray& ray, int layerMask) {
    std::vector<RayHit> hits;
    for (const Ref<Shape>& shape : g_shapes) {
        if (!shape.As<Kind>() || !HasLayer(layerMask, shape->GetSceneObject().Layer())) continue;
        if (const auto distance = shape->DistanceAlong(ray)) hits.push_back({shape, ray.PointAt(*distance), *distance});
    }
    // Shapes at equal distances stay in the order in which they were enabled.
    std::ranges::stable_sort(hits, {}, &RayHit::distance);
    return hits;
}

// The template's body is visible only here, so a call with another Kind links only once it has a
// line of its own.
template std::vector<RayHit> RaycastAll<Shape>(const Ray&, int);
template std::vector<RayHit> RaycastAll<Collider>(const Ray&, int);
template std::vector<RayHit> RaycastAll<Collider2D>(const Ray&, int);

void DescribeColliders(TypeRegistry& types) {
    types.Class<Collider, Behaviour>("Collider");
    types.Class<BoxCollider, Collider>("BoxCollider")
        .Field("center", &BoxCollider::center)
        .Field("size", &BoxCollider::size);
    types.Class<SphereCollider, Collider>("SphereCollider")
        .Field("center", &SphereCollider::center)
        .Field("radius", &SphereCollider::radius);
    types.Class<MeshCollider, Collider>("MeshCollider").Field("mesh", &MeshCollider::mesh);
    types.Class<Collider2D, Behaviour>("Collider2D").Field("offset", &Collider2D::offset);
    types.Class<BoxCollider2D, Collider2D>("BoxCollider2D").Field("size", &BoxCollider2D::size);
    types.Class<CircleCollider2D, Collider2D>("CircleCollider2D").Field("radius", &CircleCollider2D::radius);
}

}  // namespace brannock::engine
