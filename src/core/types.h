// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::core {

void DescribeCore(TypeRegistry& types);

}  // namespace brannock::core
