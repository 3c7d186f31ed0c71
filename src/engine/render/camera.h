// Cameras, and the conversions between the world and the screen.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::engine {

inline constexpr int kAllLayers = -1;
constexpr bool HasLayer(int mask, int layer) { return (static_cast<unsigned>(mask) >> layer) & 1; }

// Looks along its forward axis, and fills the screen. Screen points are in pixels from the bottom left and viewport
// points run from 0 to 1; the z of both is the distance in front of the camera.
class Camera : public Behaviour {
public:
    // The first one switched on whose tag is "MainCamera", or null.
    static Ref<Camera> Main();
    // Those that are switched on, in no order.
    static const std::vector<Ref<Camera>>& All();

    float Aspect() const;
    // Half the size of what it sees at that distance.
    Vector2 HalfExtentAt(float distance) const;
    bool DrawsLayer(int layer) const { return HasLayer(cullingMask, layer); }
    bool Sees(const Bounds& bounds) const;

    Vector3 WorldToViewportPoint(Vector3 world) const;
    Vector3 ViewportToWorldPoint(Vector3 viewport) const;
    Vector3 WorldToScreenPoint(Vector3 world) const { return ViewportToScreenPoint(WorldToViewportPoint(world)); }
    Vector3 ScreenToWorldPoint(Vector3 screen) const { return ViewportToWorldPoint(ScreenToViewportPoint(screen)); }
    Vector3 ViewportToScreenPoint(Vector3 viewport) const;
    Vector3 ScreenToViewportPoint(Vector3 screen) const;
    // From the near plane.
    Ray ScreenPointToRay(Vector2 screen) const;

    bool isOrthographic = false;
    // Half the height of an orthographic view.
    float orthographicSize = 5;
    // From bottom to top.
    float fieldOfView = 60;
    float nearClipPlane = 0.3f, farClipPlane = 1000;
    // A deeper camera draws later.
    float depth = 0;
    int cullingMask = kAllLayers;
    // Absent for a camera that draws over the earlier ones.
    std::optional<Color> backgroundColor;
    // Kept as state.
    int depthTextureMode = 0;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    Vector3 WorldToView(Vector3 world) const;
};

// In these, a null camera stands for an overlay canvas, whose world is the screen.
Vector2 WorldToScreenPoint(const Ref<Camera>& camera, Vector3 world);
Ray ScreenPointToRay(const Ref<Camera>& camera, Vector2 screen);
// Where the screen point lies on the transform's xy plane, in the transform's own space.
std::optional<Vector2> ScreenToLocalPoint(const Transform& transform, Vector2 screen, const Ref<Camera>& camera);
bool RectContainsScreenPoint(const RectTransform& rect, Vector2 screen, const Ref<Camera>& camera);

// How far along the ray it meets the transform's xy plane. Never, if that plane is scaled to nothing.
std::optional<float> DistanceToPlane(const Ray& ray, const Transform& transform);

void DescribeCamera(TypeRegistry& types);

}  // namespace brannock::engine
