// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::data {

void DescribeData(TypeRegistry& types);

}  // namespace brannock::data
