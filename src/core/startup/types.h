// Describes the procedures and the screens of the start-up.
#pragma once

#include "base/object.h"

namespace brannock::core {

void DescribeStartup(TypeRegistry& types);

}  // namespace brannock::core
