#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t g_allocations = 0, g_releases = 0;

}  // namespace

void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept {
    g_releases += memory != nullptr;
    std::free(memory);
}

void operator delete(void* memory, size_t) noexcept { operator delete(memory); }

size_t brannock::bench::Allocations() { return g_allocations; }

ptrdiff_t brannock::bench::LiveAllocations() { return static_cast<ptrdiff_t>(g_allocations - g_releases); }
