// Settings records: the stored fields of a described class, read from "Settings/<class name>.json".
#pragma once

#include <string_view>

#include "base/object.h"

namespace brannock::core {

// The folder of every settings record (`ConfigBase<T>.CONFIG_PATH`).
inline constexpr std::string_view CONFIG_PATH = "Settings/";

// A missing or bad file leaves the record with its defaults, after a line that names it. Without the file of a
// required record there is nothing to go on with: that is an error that names it.
bool ReadSettingsInto(Object& record, bool isRequired);

template <class T>
class ConfigBase : public Object {
public:
    // Loaded on first use. Changes last until the process ends, and are not stored.
    static T& Instance() {
        static const Ref<T> mInstance = [] {
            const Ref<T> record = MakeRef<T>();
            // Fields read before the fault are not kept.
            return ReadSettingsInto(*record, T::kIsRequired) ? record : MakeRef<T>();
        }();
        return *mInstance;
    }

    static constexpr bool kIsRequired = false;
};

}  // namespace brannock::core
