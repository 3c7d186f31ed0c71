// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::engine {

void DescribeEngine(TypeRegistry& types);

}  // namespace brannock::engine
