// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::framework {

void DescribeFramework(TypeRegistry& types);

}  // namespace brannock::framework
