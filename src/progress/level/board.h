// What the scripted puzzle board needs of the client: its sprites by key, and the designers' tools for its anchors.
#pragma once

#include "base/object.h"

namespace brannock::progress {

void DescribeBoard(TypeRegistry& types);

}  // namespace brannock::progress
