// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::net {

void DescribeNet(TypeRegistry& types);

}  // namespace brannock::net
