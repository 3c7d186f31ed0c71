/*
 * Finds, creates, measures and moves scene objects through their transforms. Searches and layer
 * changes recurse from an object down through its children, while the path of a transform is built
 * upwards through its parents. The setters for one axis read the whole vector, replace one
 * component and write it back, so the other two keep their values. At the end, a small camera
 * behaviour and a layer lookup are registered by name.
 */
#include "core/utils/scene_object_util.h"

#include "base/number.h"
#include "base/random.h"
#include "base/reflection/type_registry.h"
#include "core/utils/math_helper.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"

namespace brannock::core {
namespace SceneObjectUtil {
namespace {

// `vector` is a copy, so the caller's value is untouched. Axis 0 is x, 1 is y and 2 is z.
Vector3 With(Vector3 vector, int axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Ref<SceneObject> GetSceneObjectByName(SceneObject& object, std::string_view name) {
    return GetSceneObjectByNameSub(object.GetTransform(), name);
}

Ref<SceneObject> GetSceneObjectByNameSub(Transform& transform, std::string_view name) {
    SceneObject& object = transform.GetSceneObject();
    // The object is tested before its children, and one child's whole subtree before the next
    // child. Among several objects of that name, a deep one under the first child therefore wins
    // over a direct second child.
    if (object.Name() == name) return object;
    for (const Ref<Transform>& child : transform.Children()) {
        if (Ref<SceneObject> found = GetSceneObjectByNameSub(*child, name)) return found;
    }
    return nullptr;
}

Ref<Transform> GetBindPoint(SceneObject& object, std::string_view name) {
    // "self" is taken before any search, so a child that bears this name cannot be reached here.
    const Ref<SceneObject> found = name == "self" ? object : GetSceneObjectByName(object, name);
    return found ? &found->GetTransform() : nullptr;
}

Ref<SceneObject> FindOrAddSceneobject(SceneObject& object, const std::string& name) {
    if (const Ref<Transform> child = object.GetTransform().Find(name)) return child->GetSceneObject();
    const Ref<SceneObject> added = SceneObject::Create(name);
    added->GetTransform().SetParent(object.GetTransform());
    return added;
}

std::string GetTransformFullPath(const Ref<Transform>& transform) {
    if (!transform) return "";
    // A hand below an arm below a root gives "Root/Arm/Hand", with no slash in front. A null
    // transform gives "".
    return transform->Parent() ? GetTransformFullPath(transform->Parent()) + "/" + transform->Name()
                               : transform->Name();
}

void SetLayer(SceneObject& object, int layer, bool enforceSet) {
    SetLayerSub(object.GetTransform(), layer, enforceSet);
}

void SetLayerSub(Transform& transform, int layer, bool enforceSet) {
    impSceneObjectlayer(transform.GetSceneObject(), layer, enforceSet);
    for (const Ref<Transform>& child : transform.Children()) SetLayerSub(*child, layer, enforceSet);
}

void impSceneObjectlayer(SceneObject& object, int layer, [[maybe_unused]] bool force) { object.SetLayer(layer); }

void SetSceneActive(std::string_view sceneName, bool isActive) {
    // A name that finds no scene changes nothing. Only the root objects are switched; the flags of
    // those below them are not written.
    if (const Ref<engine::Scene> scene = engine::Scenes::GetByName(sceneName))
        SetSceneObjectsActive(scene->Roots(), isActive);
}

void SetSceneObjectsActive(std::span<const Ref<SceneObject>> objects, bool isActive) {
    for (const Ref<SceneObject>& object : objects) object->SetActive(isActive);
}

Bounds GetSceneObjectBounds(SceneObject& object) {
    Bounds box;
    for (const Ref<engine::Renderer>& renderer : object.GetComponentsInChildren<engine::Renderer>(true)) {
        if (!renderer.As<engine::MeshRenderer>() && !renderer.As<engine::SkinnedMeshRenderer>()) continue;
        // A box that is still flat is replaced instead of grown; otherwise the starting box would
        // become part of the result.
        MathUtil::IsBoundsInvalide(box) ? void(box = renderer->GetBounds()) : box.Encapsulate(renderer->GetBounds());
    }
    // Only the position is taken off, not rotation or scale: a centre at x = 5 for an object at x
    // = 3 becomes 2.
    box.center -= object.GetTransform().Position();
    return box;
}

// These write the world position; the `SetLocal` forms below write the one relative to the parent.
void SetX(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 0, value)); }
void SetY(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 1, value)); }
void SetZ(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), 2, value)); }
void SetPosition2D(Transform& transform, float x, float y, [[maybe_unused]] float z) {
    transform.SetPosition({x, y, transform.Position().z});
}

void SetLocalX(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 0, value));
}
void SetLocalY(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 1, value));
}
void SetLocalZ(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), 2, value));
}
void MoveLocalXYZ(Transform& transform, float dx, float dy, float dz) {
    transform.SetLocalPosition(transform.LocalPosition() + Vector3(dx, dy, dz));
}

void SetLocalScaleX(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), 0, value));
}
void SetLocalScaleY(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), 1, value));
}
void SetLocalScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), 2, value));
}

void SetColorAlpha(engine::Graphic& graphic, float alpha) { graphic.SetColor(graphic.GetColor().WithAlpha(alpha)); }

void LookAt2D(Transform& transform, Vector3 target, float angle) {
    const Vector3 way = target - transform.Position();
    // `atan2` measures from the x axis, but the up axis already stands at 90 degrees, hence the
    // subtraction. With `angle` 0, a target straight above gives 0 and one to the right gives -90.
    // Any earlier turn about x or y is reset to 0.
    transform.SetEulerAngles({0, 0, glm::degrees(std::atan2(way.y, way.x)) + angle - 90});
}

// `DeltaPercent(200, 0.1f)` arrives here as 200 and 20, and gives a number from about 180 to 220.
float Delta(float number, float delta) { return number + Random::Range(-delta, delta); }

}  // namespace SceneObjectUtil

namespace {

// Keeps the depth texture of its camera switched on.
class Dep : public engine::Behaviour {
    // The camera is looked up on this same object at each update and used without a test, so the
    // two components belong together.
    void Update() override { GetComponent<engine::Camera>()->depthTextureMode = 1; }
};

}  // namespace

void DescribeSceneObjectUtil(TypeRegistry& types) {
    types.Facade("TSUtilityExtensions").Static("NameToLayer", &engine::NameToLayer, {"name"});
    // `Dep` is local to this source, so other code gets at it through the name registered here.
    types.NativeClass<Dep, engine::Behaviour>("Dep");
}

}  // namespace brannock::core
