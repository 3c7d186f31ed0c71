#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local size_t g_allocations = 0;

}  // namespace

void* operator new(size_t size) {
    ++g_allocations;
    if (void* memory = std::malloc(size ? size : 1)) return memory;
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, size_t) noexcept { std::free(memory); }

size_t brannock::bench::Allocations() { return g_allocations; }
