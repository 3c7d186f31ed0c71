#include "core/scripting/id_manager.h"

#include "base/log.h"

namespace brannock::core {

DefaultIdManager& DefaultIdManager::Instance() {
    static DefaultIdManager instance;
    return instance;
}

int DefaultIdManager::GetOrAssignObjectUniqueId(const Ref<Object>& object, bool& isExistedId) {
    isExistedId = object.IsNull() || FindID(object) != 0;
    return AssignID(object);
}

int DefaultIdManager::AssignID(const Ref<Object>& object) {
    if (const int id = FindID(object); id != 0 || object.IsNull()) return id;
    if (m_freeIds.empty()) {
        m_freeIds.push_back(static_cast<int>(m_slots.size()));
        m_slots.emplace_back();
    }
    const int id = m_freeIds.back();
    m_freeIds.pop_back();
    m_slots[id] = object;
    return m_objectToIdDict[object.Get()] = id;
}

int DefaultIdManager::FindID(const Ref<Object>& object) const {
    const auto found = m_objectToIdDict.find(object.Get());
    return found == m_objectToIdDict.end() ? 0 : found->second;
}

void DefaultIdManager::FreeID(int objectID) {
    if (objectID <= 0 || objectID >= std::ssize(m_slots) || m_slots[objectID].IsNull()) return;
    const Ref<Object> object = std::move(m_slots[objectID]);
    m_objectToIdDict.erase(object.Get());
    m_freeIds.push_back(objectID);
}

const Ref<Object>& DefaultIdManager::GetObjectByID(int objectID) const {
    if (const Ref<Object>* slot = Peek(objectID)) return *slot;
    Log::Error("object id error");
    return m_slots[0];
}

}  // namespace brannock::core
