// Settings records: the stored fields of a described class, read from "Settings/<class name>.json".
#pragma once

#include "base/object.h"

namespace brannock::core {

// A missing file leaves the record as it is; a bad one is an error that names it.
void ReadSettingsInto(Object& record);

template <class T>
class ConfigBase : public Object {
public:
    // Loaded on first use. Changes last until the process ends, and are not stored.
    static T& Instance() {
        static const Ref<T> mInstance = [] {
            const Ref<T> record = MakeRef<T>();
            ReadSettingsInto(*record);
            return record;
        }();
        return *mInstance;
    }
};

}  // namespace brannock::core
