// Shapes that rays can hit. Nothing moves or collides: they serve picking only.
#pragma once

#include "engine/render/camera.h"
#include "engine/render/mesh.h"

namespace brannock::engine {

// The base of solid and flat shapes alike.
class Shape : public Behaviour {
public:
    // How far along a ray in world space the shape begins.
    virtual std::optional<float> DistanceAlong(const Ray& ray) const = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

// A solid. A ray that starts inside a box or a sphere does not hit it.
class Collider : public Shape {
public:
    std::optional<float> DistanceAlong(const Ray& ray) const final;
    // In world space.
    Bounds GetBounds() const { return LocalBounds().Transformed(GetTransform().LocalToWorld()); }

protected:
    virtual Bounds LocalBounds() const = 0;
    // In multiples of the ray's direction, which need not have length 1. Negative for a miss.
    virtual float Intersect(const Ray& local) const = 0;
};

class BoxCollider : public Collider {
public:
    Vector3 center{0}, size{1};

protected:
    Bounds LocalBounds() const override { return {center, glm::abs(size)}; }
    float Intersect(const Ray& local) const override;
};

class SphereCollider : public Collider {
public:
    Vector3 center{0};
    float radius = 0.5f;

protected:
    Bounds LocalBounds() const override { return {center, Vector3(2 * radius)}; }
    float Intersect(const Ray& local) const override;
};

class MeshCollider : public Collider {
public:
    Ref<Mesh> mesh;

protected:
    Bounds LocalBounds() const override { return mesh ? mesh->GetBounds() : Bounds(); }
    float Intersect(const Ray& local) const override;
};

// A flat shape in its object's xy plane.
class Collider2D : public Shape {
public:
    std::optional<float> DistanceAlong(const Ray& ray) const final;

    Vector2 offset{0};

protected:
    virtual bool Covers(Vector2 point) const = 0;
};

class BoxCollider2D : public Collider2D {
public:
    Vector2 size{1};

protected:
    bool Covers(Vector2 point) const override { return glm::all(glm::lessThanEqual(glm::abs(point), size / 2.f)); }
};

class CircleCollider2D : public Collider2D {
public:
    float radius = 0.5f;

protected:
    bool Covers(Vector2 point) const override { return glm::length(point) <= radius; }
};

struct RayHit {
    Ref<Shape> collider;
    Vector3 point;
    float distance = 0;
};

// The shapes of class `Kind` that are switched on, on those layers and along the ray; the nearest first.
template <std::derived_from<Shape> Kind = Shape>
std::vector<RayHit> RaycastAll(const Ray& ray, int layerMask = kAllLayers);

void DescribeColliders(TypeRegistry& types);

}  // namespace brannock::engine
