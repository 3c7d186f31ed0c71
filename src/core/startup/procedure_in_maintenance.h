// An entrance that a scene may name: it holds the version check back while the servers are being maintained.
#pragma once

#include "base/object.h"

namespace brannock::core {

void DescribeProcedureInMaintenance(TypeRegistry& types);

}  // namespace brannock::core
