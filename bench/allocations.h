// Counts calls of `operator new`, for the targets that allow none.
#pragma once

#include <cstddef>

namespace brannock::bench {

// By the calling thread, so far.
size_t Allocations();

}  // namespace brannock::bench
