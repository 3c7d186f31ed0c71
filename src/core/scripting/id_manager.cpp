/*
 * Maps objects to small integers and back with a slot table and a dictionary keyed by identity.
 * Free slots form a linked list through `NextFreeSlotIndex`, which in a used slot holds a flag
 * instead. Assigning takes the head of that list before it extends the table, and freeing puts the
 * slot back at the head. Both structures must change together, or an object could keep a handle
 * that has passed to another.
 */
#include "core/scripting/id_manager.h"

#include "base/log.h"

namespace brannock::core {
namespace {

constexpr size_t kFirstLength = 1024;

}  // namespace

DefaultIdManager& DefaultIdManager::Instance() {
    static DefaultIdManager m_instance;
    return m_instance;
}

// The count starts at 1 so that slot 0 is never handed out. It stays empty and serves as the null
// result for bad handles.
DefaultIdManager::DefaultIdManager() : m_objectSlotPool(kFirstLength), m_slottedObjectCount(1) {}

int DefaultIdManager::GetOrAssignObjectUniqueId(const Ref<Object>& obj, bool& isExistedId) {
    if (obj.IsNull()) {
        isExistedId = true;
        return 0;
    }
    if (const int id = FindID(obj); id != 0) {
        isExistedId = true;
        return id;
    }
    isExistedId = false;

    int id = m_freeSlotIndex;
    if (id != NO_FREE_SLOT_FLAG) {
        m_freeSlotIndex = m_objectSlotPool[id].NextFreeSlotIndex;
    } else {
        // The table doubles when full: handles 1 to 1023 fit the first 1024 slots, and the next
        // one grows it to 2048.
        if (m_slottedObjectCount == std::ssize(m_objectSlotPool)) m_objectSlotPool.resize(2 * m_objectSlotPool.size());
        id = m_slottedObjectCount++;
    }
    m_objectSlotPool[id] = {obj, SLOT_ALLOCED_FLAG};
    return m_objectToIdDict[obj.Identity()] = id;
}

int DefaultIdManager::AssignID(const Ref<Object>& objectInstance) {
    bool isExistedId = false;
    return GetOrAssignObjectUniqueId(objectInstance, isExistedId);
}

int DefaultIdManager::FindID(const Ref<Object>& object) const {
    const auto found = m_objectToIdDict.find(object.Identity());
    return found == m_objectToIdDict.end() ? 0 : found->second;
}

void DefaultIdManager::FreeID(int objectID) {
    if (objectID <= 0 || objectID >= m_slottedObjectCount) return;
    ObjectIdSlot& slot = m_objectSlotPool[objectID];
    if (slot.NextFreeSlotIndex != SLOT_ALLOCED_FLAG) return;
    const Ref<Object> object = std::move(slot.SlotObject);
    slot.SlotObject = nullptr;
    // Freeing 5 and then 8 makes the list 8, 5, end, so the next object gets 8.
    slot.NextFreeSlotIndex = std::exchange(m_freeSlotIndex, objectID);
    if (const auto found = m_objectToIdDict.find(object.Identity());
        found != m_objectToIdDict.end() && found->second == objectID) {
        m_objectToIdDict.erase(found);
    }
}

const Ref<Object>& DefaultIdManager::GetObjectByID(int objectID) const {
    if (const Ref<Object>* object = Peek(objectID)) return *object;
    Log::Error("object id error");
    return m_objectSlotPool[0].SlotObject;
}

void DefaultIdManager::CleanupInvalidObjects() {
    for (int id = 1; id < m_slottedObjectCount; ++id) {
        const ObjectIdSlot& slot = m_objectSlotPool[id];
        // A destroyed object counts as none.
        if (slot.NextFreeSlotIndex == SLOT_ALLOCED_FLAG && !slot.SlotObject) FreeID(id);
    }
}

}  // namespace brannock::core
