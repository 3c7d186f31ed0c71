// The start-up of an editing scene: tables and scripts, without servers, player or screens.
#pragma once

#include "base/object.h"

namespace brannock::core {

void DescribeEditorProcedures(TypeRegistry& types);

}  // namespace brannock::core
