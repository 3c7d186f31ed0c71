// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::map {

void DescribeMap(TypeRegistry& types);

}  // namespace brannock::map
