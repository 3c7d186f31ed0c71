// The board's timings and speeds. Scripts and the level editor change them; the game reads only the bottle's.
#pragma once

#include <string_view>

#include "base/object.h"

namespace brannock::progress {

// A key-not-found error for an unknown name.
float& GameConst(std::string_view name);

void DescribeGameConst(TypeRegistry& types);

}  // namespace brannock::progress
