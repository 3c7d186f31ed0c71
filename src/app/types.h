// Describes every class of the program to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::app {

void DescribeEverything(TypeRegistry& types);

}  // namespace brannock::app
