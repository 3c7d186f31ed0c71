// The one allocator of the integers by which scripts name scene objects, transforms and UI components.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/object.h"

namespace brannock::core {

class IIdManager {
public:
    virtual ~IIdManager() = default;

    virtual int AssignID(const Ref<Object>& objectInstance) = 0;
    virtual void FreeID(int objectID) = 0;
    virtual const Ref<Object>& GetObjectByID(int objectID) const = 0;
    virtual void CleanupInvalidObjects() = 0;
    virtual void Destroy() = 0;
};

// Handles are dense from 1 upward and reused last-freed-first; 0 is no object. Destroying an object frees nothing.
class DefaultIdManager final : public IIdManager {
public:
    static constexpr int SLOT_ALLOCED_FLAG = -2;
    static constexpr int NO_FREE_SLOT_FLAG = -1;

    static DefaultIdManager& Instance();
    DefaultIdManager();

    int GetOrAssignObjectUniqueId(const Ref<Object>& obj, bool& isExistedId);
    int AssignID(const Ref<Object>& objectInstance) override;
    // 0 for an object that has no handle.
    int FindID(const Ref<Object>& object) const;
    // A handle that is not in use is ignored.
    void FreeID(int objectID) override;
    // Null for a free handle; for one never handed out, with an error line too.
    const Ref<Object>& GetObjectByID(int objectID) const override;
    // The handle's object, or null without a line in the log.
    const Ref<Object>* Peek(int objectID) const {
        return objectID >= 0 && objectID < m_slottedObjectCount ? &m_objectSlotPool[objectID].SlotObject : nullptr;
    }
    // Frees the handles in use whose object is absent or destroyed; nothing in the client calls it.
    void CleanupInvalidObjects() override;
    // The table stays as it is.
    void Destroy() override {}

private:
    struct ObjectIdSlot {
        Ref<Object> SlotObject;
        int NextFreeSlotIndex = SLOT_ALLOCED_FLAG;
    };

    // Its size is the table's length; slots at and above `m_slottedObjectCount` are not handed out yet.
    std::vector<ObjectIdSlot> m_objectSlotPool;
    std::unordered_map<const Object*, int> m_objectToIdDict;
    int m_slottedObjectCount = 0;
    int m_freeSlotIndex = NO_FREE_SLOT_FLAG;
};

}  // namespace brannock::core
