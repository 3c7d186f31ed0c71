// Counts what the process allocates with `new`.
#pragma once

#include <cstddef>

namespace brannock::bench {

// By this thread, so far.
size_t Allocations();

}  // namespace brannock::bench
