// Records that are cleared after use and handed out again. Any thread may take or return one.
#pragma once

#include <typeinfo>

#include "base/object.h"

namespace brannock::framework {

class PooledRecord : public Object {
public:
    virtual void Clear() = 0;
};

namespace ReferencePool {

// A returned record of exactly that class which nobody holds any more, or null.
Ref<PooledRecord> TakeIdle(const std::type_info& type);

template <std::derived_from<PooledRecord> T>
Ref<T> Acquire() {
    const Ref<PooledRecord> idle = TakeIdle(typeid(T));
    return idle ? idle.As<T>() : MakeRef<T>();
}

void Release(PooledRecord& record);

}  // namespace ReferencePool
}  // namespace brannock::framework
