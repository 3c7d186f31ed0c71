/*
 * Lets scripts work with scene objects and transforms through integer handles. Registering an
 * object assigns a handle to it and to its transform, and keeps both in one record with a
 * reference count. The small accessors turn a handle back into its object for each call, and
 * freeing gives both handles back once the count reaches 0. Handle 0 stands for no object.
 */
#include "core/scripting/engine_bridge.h"

#include "base/reflection/type_registry.h"
#include "core/scripting/id_manager.h"
#include "engine/scene/instantiate.h"

namespace brannock::core {
namespace TSEngineBridge {
namespace {

using engine::SceneObject;

// The records by scene-object handle. Nothing looks one up by its transform handle, so no `m_transformIdToDataDict`
// is kept beside it.
std::unordered_map<int, Ref<EngineObjectIdData>> m_sceneObjectIdToDataDict;

DefaultIdManager& Ids() { return DefaultIdManager::Instance(); }

// A handle with nothing behind it logs an error with the stack and gives null. An object of
// another class gives null without a line in the log.
template <class T>
Ref<T> Lookup(int id, const char* missingText) {
    const Ref<Object>& object = Ids().GetObjectByID(id);
    if (object.IsNull()) Log::Error("{}{},stack:{}", missingText, id, StackTrace::Capture().ToString());
    return object.As<T>();
}

// Scripts come here for every move of every piece, so the usual case takes no reference and no cast.
template <class T>
T& ByHandle(int transformId) {
    const Ref<Object>* object = Ids().Peek(transformId);
    // The exact types are compared, which makes the static cast valid: a RectTransform is also a
    // Transform. Anything else takes the slower path below, which logs a missing object. The
    // handle must belong to a live transform of class T, because a reference cannot report a
    // failure.
    if (object && *object && (&typeid(**object) == &typeid(engine::RectTransform) || &typeid(**object) == &typeid(T))) {
        return static_cast<T&>(**object);
    }
    return *GetEngineTransformById(transformId).As<T>();
}

// True for the first registration.
bool RegisterEngineObjectData(int sceneObjectId, int transformId) {
    // The index operator adds an empty entry for a new handle, and that is how a first
    // registration is recognised. A repeat keeps the stored transform handle and only raises the
    // count.
    Ref<EngineObjectIdData>& record = m_sceneObjectIdToDataDict[sceneObjectId];
    const bool isFirst = !record;
    if (isFirst) {
        record = MakeRef<EngineObjectIdData>();
        record->SceneObjectUniqueId = sceneObjectId;
        record->TransformUniqueId = transformId;
    }
    ++record->ReferenceCount;
    return isFirst;
}

// Each registration needs one call here. After two registrations the first call leaves a count of
// 1, and the second reaches 0 and frees both handles. An unknown handle gives null.
Ref<EngineObjectIdData> FreeEngineObjectData(int sceneObjectId) {
    const Ref<EngineObjectIdData> record = GetEngineObjectIdDataBySceneObjectId(sceneObjectId);
    if (record && --record->ReferenceCount == 0) {
        Ids().FreeID(record->SceneObjectUniqueId);
        Ids().FreeID(record->TransformUniqueId);
        m_sceneObjectIdToDataDict.erase(sceneObjectId);
    }
    // The local reference keeps the record alive after the erase, so the caller can still read its
    // count of 0.
    return record;
}

// The handle must be registered, as the record is used without a test.
int GetTransformIdBySceneObjectId(int id) { return GetEngineObjectIdDataBySceneObjectId(id)->TransformUniqueId; }

void SetActive(int id, bool isActive) {
    if (const Ref<SceneObject> object = GetEngineSceneObjectById(id); !object.IsNull()) object->SetActive(isActive);
}

// Reads the object's own flag, whereas GetActive also takes its parents into account. Both answer
// false for a missing object.
bool GetActiveSelf(int id) {
    const Ref<SceneObject> object = GetEngineSceneObjectById(id);
    return object && object->IsActiveSelf();
}

bool GetActive(int id) {
    const Ref<SceneObject> object = GetEngineSceneObjectById(id);
    return object && object->IsActiveInHierarchy();
}

// No text at all for a missing object, which scripts can tell from an empty name.
OptionalText GetName(int id) {
    const Ref<SceneObject> object = GetEngineSceneObjectById(id);
    return object.IsNull() ? std::nullopt : OptionalText(object->Name());
}

void SetName(int id, const std::string& name) {
    if (const Ref<SceneObject> object = GetEngineSceneObjectById(id)) object->SetName(name);
}

// The copy gets its own handle and a count of 1, so it has to be freed separately from the source.
// The source must exist.
int Clone(int id) { return TSRegisterSceneObjectAndTransform(Instantiate(*GetEngineSceneObjectById(id))); }

}  // namespace

int TSRegisterSceneObjectAndTransform(const Ref<SceneObject>& object) {
    if (object.IsNull()) return 0;
    engine::Transform& transform = object->GetTransform();
    const int id = Ids().AssignID(object);
    // A rect transform has replaced the plain one. It takes over the handle, as the last one freed.
    if (const auto record = GetEngineObjectIdDataBySceneObjectId(id); record && Ids().FindID(transform) == 0)
        Ids().FreeID(record->TransformUniqueId);
    // Has to follow the release above, so that a replacing transform receives the old handle and
    // the one stored in the record stays right.
    RegisterEngineObjectData(id, Ids().AssignID(transform));
    return id;
}

// An object without a handle gets one here, which stays assigned.
void FreeTSSceneObject(const Ref<SceneObject>& object) {
    bool isExistedId = false;
    const int id = Ids().GetOrAssignObjectUniqueId(object, isExistedId);
    // Freeing an object that had no handle is reported with its name and the stack.
    if (!isExistedId) {
        Log::Error("找不到SceneObject ID:{},{}", object.Get()->Name(), StackTrace::Capture().ToString());
    }
    FreeTSSceneObjectById(id);
}

void FreeTSSceneObjectById(int sceneObjectId) {
    if (sceneObjectId != 0) FreeEngineObjectData(sceneObjectId);
}

// 0 is what registering a null object returns, so it gives null quietly; any other handle without
// an object is logged.
Ref<SceneObject> GetEngineSceneObjectById(int sceneObjectId) {
    return sceneObjectId == 0 ? nullptr : Lookup<SceneObject>(sceneObjectId, "Can't find SceneObject by UniqueId:");
}

Ref<engine::Transform> GetEngineTransformById(int transformId) {
    return Lookup<engine::Transform>(transformId, "Can't find Transform by UniqueId:");
}

engine::Transform& TransformByHandle(int transformId) { return ByHandle<engine::Transform>(transformId); }

engine::RectTransform& RectByHandle(int transformId) { return ByHandle<engine::RectTransform>(transformId); }

Ref<EngineObjectIdData> GetEngineObjectIdDataBySceneObjectId(int sceneObjectId) {
    const auto found = m_sceneObjectIdToDataDict.find(sceneObjectId);
    return found == m_sceneObjectIdToDataDict.end() ? nullptr : found->second;
}

// Gets the handle the same way as registration does, so a registered object leads to its record.
Ref<EngineObjectIdData> GetEngineObjectIdDataBySceneObject(const Ref<SceneObject>& object) {
    return GetEngineObjectIdDataBySceneObjectId(Ids().AssignID(object));
}

}  // namespace TSEngineBridge

// The counts and handles are read-only for scripts. `Touch` adds a reference without registering
// again, and it needs a matching free like any other.
void DescribeEngineBridge(TypeRegistry& types) {
    using namespace TSEngineBridge;
    types.Class<EngineObjectIdData>("EngineObjectIdData")
        .Property("SceneObjectUniqueId", &EngineObjectIdData::SceneObjectUniqueId)
        .ReadOnly()
        .Property("TransformUniqueId", &EngineObjectIdData::TransformUniqueId)
        .ReadOnly()
        .Property("ReferenceCount", &EngineObjectIdData::ReferenceCount)
        .ReadOnly()
        .Method("Touch", [](EngineObjectIdData& record) { ++record.ReferenceCount; });
    types.Facade("TSEngineBridge")
        .Static("TSRegisterSceneObjectAndTransform", &TSRegisterSceneObjectAndTransform, {"object"})
        .Static("RegisterEngineObjectData", &RegisterEngineObjectData, {"sceneObjectId", "transformId"})
        .Static("FreeTSSceneObjectById", &FreeTSSceneObjectById, {"sceneObjectId"})
        .Static("FreeEngineObjectData", &FreeEngineObjectData, {"sceneObjectId"})
        .Static("FreeTSSceneObject", &FreeTSSceneObject, {"object"})
        .Static("GetEngineSceneObjectById", &GetEngineSceneObjectById, {"sceneObjectId"})
        .Static("GetEngineTransformById", &GetEngineTransformById, {"transformId"})
        .Static("GetEngineObjectIdDataBySceneObjectId", &GetEngineObjectIdDataBySceneObjectId, {"sceneObjectId"})
        .Static("GetEngineObjectIdDataBySceneObject", &GetEngineObjectIdDataBySceneObject, {"object"})
        .Static("GetTransformIdBySceneObjectId", &GetTransformIdBySceneObjectId, {"id"})
        .Static("IsSceneObjectNull", [](int id) { return !GetEngineSceneObjectById(id); }, {"id"})
        .Static("IsObjectNull", [](const Value& object) { return object.IsNull(); }, {"object"})
        .Static("SetActive", &SetActive, {"id", "isActive"})
        .Static("GetActiveSelf", &GetActiveSelf, {"id"})
        .Static("GetActive", &GetActive, {"id"})
        .Static("GetName", &GetName, {"id"})
        .Static("SetName", &SetName, {"id", "name"})
        .Static("Clone", &Clone, {"id"})
        // Scripts still call these two, which have nothing to do.
        .Static("FreeIdData", [](const Ref<EngineObjectIdData>&) {}, {"data"})
        .Static("Destroy", [] {});
}

}  // namespace brannock::core
