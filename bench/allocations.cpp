#include "allocations.h"

#include <cstdlib>
#include <new>

// Every replaceable form of `new` and `delete` is defined here. One left out would go to whatever allocator the
// process has: a preloaded or linked one brings its own forms, and a block that it hands out uncounted, such as the
// nothrow buffer of a stable sort, would still be counted when it is freed.
namespace {

thread_local size_t g_allocations = 0, g_releases = 0;

void* Allocate(size_t size, std::align_val_t alignment = std::align_val_t(__STDCPP_DEFAULT_NEW_ALIGNMENT__)) noexcept {
    ++g_allocations;
    const auto align = static_cast<size_t>(alignment);
    if (align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__) return std::malloc(size ? size : 1);
    void* memory = nullptr;
    return posix_memalign(&memory, align, size ? size : 1) == 0 ? memory : nullptr;
}

void* AllocateOrThrow(size_t size, std::align_val_t alignment = std::align_val_t(__STDCPP_DEFAULT_NEW_ALIGNMENT__)) {
    if (void* memory = Allocate(size, alignment)) return memory;
    throw std::bad_alloc();
}

void Release(void* memory) noexcept {
    g_releases += memory != nullptr;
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
