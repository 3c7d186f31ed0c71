// Names of the program's own functions, for diagnostics.
#pragma once

#include <string>

namespace brannock::inline base {

// The readable name of the function whose code starts at `address`; empty when the program holds none for it.
std::string FunctionName(const void* address);

}  // namespace brannock::inline base
