// Copies of scene objects and templates.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::engine {

// A deep copy of the stored fields, named with "(Clone)" appended, in which references into the original point into
// the copy. It keeps the original's local placement, under the parent or as a root of the active scene, and wakes
// inside the call.
Ref<SceneObject> Instantiate(SceneObject& original, const Ref<Transform>& parent = nullptr);

// Copies the component's whole object, and returns the copy's component.
template <std::derived_from<Component> T>
Ref<T> Instantiate(T& original, const Ref<Transform>& parent = nullptr) {
    return Instantiate(original.GetSceneObject(), parent)->template GetComponent<T>();
}

// The same, but with "(Clone)" taken out of the name wherever it stands.
Ref<SceneObject> InstantiateUnmarked(SceneObject& original, const Ref<Transform>& parent = nullptr);

// A copy that is in no scene yet and has not woken; see `SceneObject::Place`.
Ref<SceneObject> CopyDetached(SceneObject& original);

}  // namespace brannock::engine
