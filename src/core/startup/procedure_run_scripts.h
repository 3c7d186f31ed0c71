// The shortest start-up: runs the script bundle and announces the main scene.
#pragma once

#include "base/object.h"

namespace brannock::core {

void DescribeProcedureRunScripts(TypeRegistry& types);

}  // namespace brannock::core
