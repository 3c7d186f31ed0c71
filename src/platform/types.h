// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::platform {

void DescribePlatform(TypeRegistry& types);

}  // namespace brannock::platform
