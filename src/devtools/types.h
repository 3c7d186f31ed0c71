// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::devtools {

void DescribeDevtools(TypeRegistry& types);

}  // namespace brannock::devtools
