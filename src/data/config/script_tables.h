// The tables as the scripts read them: raw rows by table name, from the caches that native code uses too.
#pragma once

#include "base/object.h"

namespace brannock::data {

void DescribeScriptTables(TypeRegistry& types);

}  // namespace brannock::data
