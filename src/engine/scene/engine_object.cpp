/*
 * Destroys objects at once or after a delay. `Destroy` queues an object with its due time, the
 * destruction phase hands due ones to `DestroyImmediate`, and the virtual `DestroyNow` leads to
 * `Finish`, which cuts the object's references before marking it destroyed.
 */
#include "engine/scene/engine_object.h"

#include "base/log.h"
#include "base/reflection/type_registry.h"
#include "engine/frame.h"

namespace brannock::engine {
namespace {

class DestructionQueue {
public:
    DestructionQueue() { OnPhase(Phase::Destruction).Add({this, &DestructionQueue::DestroyDue}); }

    void Add(const Ref<EngineObject>& object, float time) { m_entries.push_back({object, time}); }

private:
    struct Entry {
        Ref<EngineObject> object;
        float time;
    };

    // By index, since a destruction may ask for more.
    void DestroyDue() {
        for (size_t i = 0; i < m_entries.size(); ++i) {
            // The entry is emptied before the call, which may make the vector grow. A request
            // without delay made meanwhile is still met in this loop.
            if (m_entries[i].time <= Time::Now()) DestroyImmediate(std::exchange(m_entries[i].object, nullptr));
        }
        std::erase_if(m_entries, [](const Entry& entry) { return !entry.object; });
    }

    std::vector<Entry> m_entries;
};

// Looks through nested element types, so an array of arrays of objects counts.
bool HoldsObjects(const Type& type) {
    return type.element ? type.kind == Kind::Object || HoldsObjects(*type.element) : type.kind == Kind::Object;
}

}  // namespace

void EngineObject::DestroyNow() { Finish(); }

void EngineObject::Finish() {
    Guarded([&] { DropReferences(); });
    for (const Member* field : GetType().StoredMembers()) {
        const Type& type = field->ValueType();
        if (!HoldsObjects(type) || (type.isStruct && !type.create)) continue;
        // A struct is replaced by a fresh one, anything else by an empty value.
        Guarded([&] { field->Set(this, type.isStruct ? Value::Of(type.Create()) : Value()); });
    }
    MarkDestroyed();
}

void Destroy(const Ref<EngineObject>& object, float delay) {
    static DestructionQueue queue;
    if (object) queue.Add(object, Time::Now() + delay);
}

void DestroyImmediate(const Ref<EngineObject>& object) {
    // `held` keeps the object in memory even if `object` is a reference that the destruction
    // clears.
    if (const Ref<EngineObject> held = object) held->DestroyNow();
}

void DescribeEngineObject(TypeRegistry& types) {
    types.Class<EngineObject>("EngineObject")
        .Property("Name", &EngineObject::Name, &EngineObject::SetName)
        .Static("Destroy", &Destroy, {"object", "delay"}, {0.f});
}

}  // namespace brannock::engine
