#include "allocations.h"

#include <cstdint>
#include <cstdlib>
#include <new>
#include <stdexcept>
#include <utility>

#ifdef BRANNOCK_JEMALLOC
#include <jemalloc/jemalloc.h>
#else
#include <malloc.h>
#endif

// Every replaceable form of `new` and `delete` is defined here. One left out would go to whatever allocator the
// process has: a preloaded or linked one brings its own forms, and a block that it hands out uncounted, such as the
// nothrow buffer of a stable sort, would still be counted when it is freed.
namespace {

thread_local size_t g_allocations = 0, g_releases = 0;

#ifndef BRANNOCK_JEMALLOC
// Without jemalloc's counts, only the blocks of `new` are counted, by the sizes that the allocator gave them.
thread_local ptrdiff_t g_bytes = 0;
#endif

void* Allocate(size_t size, std::align_val_t alignment = std::align_val_t(__STDCPP_DEFAULT_NEW_ALIGNMENT__)) noexcept {
    ++g_allocations;
    const auto align = static_cast<size_t>(alignment);
    void* memory = nullptr;
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) {
        memory = std::malloc(size ? size : 1);
    } else if (posix_memalign(&memory, align, size ? size : 1) != 0) {
        memory = nullptr;
    }
#ifndef BRANNOCK_JEMALLOC
    if (memory) g_bytes += static_cast<ptrdiff_t>(malloc_usable_size(memory));
#endif
    return memory;
}

void* AllocateOrThrow(size_t size, std::align_val_t alignment = std::align_val_t(__STDCPP_DEFAULT_NEW_ALIGNMENT__)) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

void Release(void* memory) noexcept {
    g_releases += memory != nullptr;
#ifndef BRANNOCK_JEMALLOC
    if (memory) g_bytes -= static_cast<ptrdiff_t>(malloc_usable_size(memory));
#endif
    std::free(memory);
}

}  // namespace

void* operator new(size_t size) { return AllocateOrThrow(size); }
void* operator new[](size_t size) { return AllocateOrThrow(size); }
void* operator new(size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, alignment); }
void* operator new[](size_t size, std::align_val_t alignment) { return AllocateOrThrow(size, alignment); }
void* operator new(size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new[](size_t size, const std::nothrow_t&) noexcept { return Allocate(size); }
void* operator new(size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}
void* operator new[](size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
    return Allocate(size, alignment);
}

void operator delete(void* memory) noexcept { Release(memory); }
void operator delete[](void* memory) noexcept { Release(memory); }
void operator delete(void* memory, size_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete[](void* memory, size_t, std::align_val_t) noexcept { Release(memory); }
void operator delete(void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete(void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }
void operator delete[](void* memory, std::align_val_t, const std::nothrow_t&) noexcept { Release(memory); }

size_t brannock::bench::Allocations() { return g_allocations; }

ptrdiff_t brannock::bench::LiveAllocations() { return static_cast<ptrdiff_t>(g_allocations - g_releases); }

#ifdef BRANNOCK_JEMALLOC
ptrdiff_t brannock::bench::LiveBytes() {
    // The allocator keeps these two totals of the thread as it goes; reading them costs nothing.
    static thread_local const std::pair<const uint64_t*, const uint64_t*> counts = [] {
        uint64_t *allocated = nullptr, *released = nullptr;
        size_t size = sizeof(allocated);
        if (mallctl("thread.allocatedp", &allocated, &size, nullptr, 0) != 0 ||
            mallctl("thread.deallocatedp", &released, &size, nullptr, 0) != 0) {
            throw std::runtime_error("jemalloc keeps no counts of its threads.");
        }
        return std::pair<const uint64_t*, const uint64_t*>(allocated, released);
    }();
    return static_cast<ptrdiff_t>(*counts.first - *counts.second);
}
#else
ptrdiff_t brannock::bench::LiveBytes() { return g_bytes; }
#endif
