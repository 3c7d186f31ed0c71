// `TSNetworkExtension`: the network as the scripts use it.
#pragma once

#include "base/object.h"

namespace brannock::net {

void DescribeScriptNetwork(TypeRegistry& types);

}  // namespace brannock::net
