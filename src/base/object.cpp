/*
 * Finds an object's registered class from its dynamic type, and deletes the object when its last
 * reference goes.
 */
#include "base/object.h"

#include "base/reflection/type_registry.h"

namespace brannock::inline base {

const Type& Object::GetType() const { return TypeRegistry::Instance().NearestClass(typeid(*this)); }

void RefBase::Release(Object* object) noexcept {
    // The ordering shows the deleting thread what other holders wrote before letting go.
    if (object->m_references.fetch_sub(1, std::memory_order_acq_rel) == 1) delete object;
}

}  // namespace brannock::inline base
