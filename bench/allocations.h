// Counts what the process allocates with `new`.
#pragma once

#include <cstddef>

namespace brannock::bench {

// By this thread, so far.
size_t Allocations();
// Those, less the blocks that it has freed.
ptrdiff_t LiveAllocations();
// The bytes that this thread holds from the allocator, in the sizes that the allocator handed out, counting every
// block of the process's heap and not only those of `new`. With jemalloc these are its own counts.
ptrdiff_t LiveBytes();

}  // namespace brannock::bench
