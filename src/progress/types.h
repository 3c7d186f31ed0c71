// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::progress {

void DescribeProgress(TypeRegistry& types);

}  // namespace brannock::progress
