// The board's timings and speeds. Scripts read and change them; native code reads only the bottle's.
#pragma once

#include <string_view>

#include "base/object.h"

namespace brannock::progress {

// A key-not-found error for an unknown name.
float GameConst(std::string_view name);

void DescribeGameConst(TypeRegistry& types);

}  // namespace brannock::progress
