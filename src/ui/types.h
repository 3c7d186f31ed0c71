// Describes every class of this folder to the type registry.
#pragma once

#include "base/object.h"

namespace brannock::ui {

void DescribeUi(TypeRegistry& types);

}  // namespace brannock::ui
