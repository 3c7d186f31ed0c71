// The base of the SDKs' settings records.
#pragma once

#include <string>

#include "base/object.h"

namespace brannock::platform {

struct BaseSetting : Object {
    // Sets the described fields from "Settings/<name>.json". False when there is no such file.
    bool Load(const std::string& name);
};

// Annotates a field with the label that a settings editor shows.
struct LabelAttribute {
    LabelAttribute(std::string name = {}) : name(std::move(name)) {}

    const std::string& Name() const { return name; }

    std::string name;
};

}  // namespace brannock::platform
