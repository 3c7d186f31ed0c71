// A toolbox for scene objects and transforms.
#pragma once

#include <random>

#include "engine/scene/scene_object.h"

namespace brannock::engine {
class Graphic;
}

namespace brannock::core {
namespace SceneObjectUtil {

using engine::RectTransform;
using engine::SceneObject;
using engine::Transform;

template <class T>
Ref<T> GetComponentOnChild(Transform& transform, std::string_view childPath) {
    const Ref<Transform> child = transform.Find(childPath);
    return child ? child->GetComponent<T>() : nullptr;
}
template <class T>
Ref<T> GetOrAddComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}
// Depth first, the object itself included.
Ref<SceneObject> GetSceneObjectByName(SceneObject& object, std::string_view name);
Ref<SceneObject> GetSceneObjectByNameSub(Transform& transform, std::string_view name);
// The same, but "self" is the object itself.
Ref<Transform> GetBindPoint(SceneObject& object, std::string_view name);
// A new child stands at the world's origin.
Ref<SceneObject> FindOrAddSceneobject(SceneObject& object, const std::string& name);
std::string GetTransformFullPath(const Ref<Transform>& transform);

// Of the object and all below it, the object first. `enforceSet` and `force` change nothing: callers pass them.
void SetLayer(SceneObject& object, int layer, bool enforceSet = false);
void SetLayerSub(Transform& transform, int layer, bool enforceSet = false);
void impSceneObjectlayer(SceneObject& object, int layer, bool force = false);
void SetSceneActive(std::string_view sceneName, bool isActive);
void SetSceneObjectsActive(std::span<const Ref<SceneObject>> objects, bool isActive);

// Around the meshes at and below the object, with its centre relative to the object's position.
Bounds GetSceneObjectBounds(SceneObject& object);

void SetX(Transform& transform, float value);
void SetY(Transform& transform, float value);
void SetZ(Transform& transform, float value);
// The world z stays; `z` is not used.
void SetPosition2D(Transform& transform, float x, float y, float z = 0);
void SetLocalX(Transform& transform, float value);
void SetLocalY(Transform& transform, float value);
void SetLocalZ(Transform& transform, float value);
void MoveLocalXYZ(Transform& transform, float dx, float dy, float dz);
inline void MoveLocalX(Transform& transform, float delta) { MoveLocalXYZ(transform, delta, 0, 0); }
inline void MoveLocalY(Transform& transform, float delta) { MoveLocalXYZ(transform, 0, delta, 0); }
inline void MoveLocalZ(Transform& transform, float delta) { MoveLocalXYZ(transform, 0, 0, delta); }
void SetLocalScaleX(Transform& transform, float value);
void SetLocalScaleY(Transform& transform, float value);
void SetLocalScaleZ(Transform& transform, float value);
inline void SetAnchoredPosX(RectTransform& rect, float x) { rect.SetAnchoredPosition({x, rect.AnchoredPosition().y}); }
inline void SetAnchoredPosY(RectTransform& rect, float y) { rect.SetAnchoredPosition({rect.AnchoredPosition().x, y}); }
inline void MoveAnchoredPosX(RectTransform& rect, float delta) {
    SetAnchoredPosX(rect, rect.AnchoredPosition().x + delta);
}
inline void SetSizeDeltaWidth(RectTransform& rect, float width) { rect.SetSizeDelta({width, rect.SizeDelta().y}); }
inline void SetSizeDeltaHeight(RectTransform& rect, float height) { rect.SetSizeDelta({rect.SizeDelta().x, height}); }
inline void SetDelta(RectTransform& rect, float x, float y) { rect.SetSizeDelta({x, y}); }
void SetColorAlpha(engine::Graphic& graphic, float alpha);

// Turns about z so that the up axis, turned by `angle`, points at the target.
void LookAt2D(Transform& transform, Vector3 target, float angle);
inline void LookAt2D(Transform& transform, const Transform& target, float angle) {
    LookAt2D(transform, target.Position(), angle);
}

// The number, moved at random by up to that much either way.
float Delta(float number, float delta);
inline float DeltaPercent(float number, float percent) { return Delta(number, number * percent); }

template <class T>
void Shuffle(std::vector<T>& list, std::optional<int> seed = std::nullopt) {
    std::mt19937 generator(seed ? *seed : std::random_device()());
    for (size_t n = list.size(); n > 1; --n)
        std::swap(list[std::uniform_int_distribution<size_t>(0, n - 1)(generator)], list[n - 1]);
}

}  // namespace SceneObjectUtil

void DescribeSceneObjectUtil(TypeRegistry& types);

}  // namespace brannock::core
