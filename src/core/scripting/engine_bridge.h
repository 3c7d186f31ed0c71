// How scripts hold scene objects: by a pair of handles, one for the object and one for its transform, which are
// counted together and freed when the last registration is.
#pragma once

#include "engine/scene/scene_object.h"

namespace brannock::core {

struct EngineObjectIdData : Object {
    int SceneObjectUniqueId = 0;
    int TransformUniqueId = 0;
    int ReferenceCount = 0;
};

namespace TSEngineBridge {

// Returns the object's handle; 0 for an absent object.
int TSRegisterSceneObjectAndTransform(const Ref<engine::SceneObject>& object);
void FreeTSSceneObject(const Ref<engine::SceneObject>& object);
void FreeTSSceneObjectById(int sceneObjectId);

// Null for a handle of another kind; for one that names nothing, with an error line too. The object may have been
// destroyed.
Ref<engine::SceneObject> GetEngineSceneObjectById(int sceneObjectId);
Ref<engine::Transform> GetEngineTransformById(int transformId);
// The same, with a null-reference error in place of null or a destroyed one. The handle keeps the transform alive.
engine::Transform& TransformByHandle(int transformId);
engine::RectTransform& RectByHandle(int transformId);

Ref<EngineObjectIdData> GetEngineObjectIdDataBySceneObjectId(int sceneObjectId);
Ref<EngineObjectIdData> GetEngineObjectIdDataBySceneObject(const Ref<engine::SceneObject>& object);

}  // namespace TSEngineBridge

void DescribeEngineBridge(TypeRegistry& types);
void DescribeEngineBridgeTransforms(TypeRegistry& types);

}  // namespace brannock::core
