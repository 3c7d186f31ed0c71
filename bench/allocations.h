// Counts what the process allocates with `new`.
#pragma once

#include <cstddef>

namespace brannock::bench {

// By this thread, so far.
size_t Allocations();
// Those, less the blocks that it has freed.
ptrdiff_t LiveAllocations();

}  // namespace brannock::bench
