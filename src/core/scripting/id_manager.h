// The one allocator of the integers by which scripts name scene objects, transforms and UI components.
#pragma once

#include <unordered_map>
#include <vector>

#include "base/object.h"

namespace brannock::core {

// Handles are dense from 1 upward and reused last-freed-first; 0 is no object. Destroying an object frees nothing.
class DefaultIdManager {
public:
    static DefaultIdManager& Instance();

    int GetOrAssignObjectUniqueId(const Ref<Object>& object, bool& isExistedId);
    int AssignID(const Ref<Object>& object);
    // 0 for an object that has no handle.
    int FindID(const Ref<Object>& object) const;
    // A handle that is not in use is ignored.
    void FreeID(int objectID);
    // Null for a free handle; for one never handed out, with an error line too.
    const Ref<Object>& GetObjectByID(int objectID) const;
    // The handle's slot, or null without a line in the log.
    const Ref<Object>* Peek(int objectID) const {
        return objectID >= 0 && objectID < std::ssize(m_slots) ? &m_slots[objectID] : nullptr;
    }

private:
    std::vector<Ref<Object>> m_slots{1};
    std::vector<int> m_freeIds;
    std::unordered_map<const Object*, int> m_objectToIdDict;
};

}  // namespace brannock::core
