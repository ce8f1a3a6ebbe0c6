/*
 * Replaces the global operator new and delete, so that each call of a replaced new raises a
 * counter of the calling thread. The throwing forms go through AllocateOrThrow, the others
 * straight to Allocate. The counter is not reset: a caller reads it before and after some work and
 * takes the difference.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local uint64_t count = 0;

void* Allocate(std::size_t size, std::align_val_t alignment = std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__}) {
    // Raised before the outcome is known, so a failed attempt counts too.
    ++count;
    const auto align = static_cast<std::size_t>(alignment);
    // malloc(0) may return null, which AllocateOrThrow would take for a failure, hence the one
    // byte. aligned_alloc gets a multiple of the alignment: 100 bytes at 64 become (100 + 63) / 64
    // * 64 = 128.
    void* memory = align <= __STDCPP_DEFAULT_NEW_ALIGNMENT__
                       ? std::malloc(size ? size : 1)
                       : std::aligned_alloc(align, (size + align - 1) / align * align);
    return memory;
}

void* AllocateOrThrow(std::size_t size,
                      std::align_val_t alignment = std::align_val_t{__STDCPP_DEFAULT_NEW_ALIGNMENT__}) {
    void* memory = Allocate(size, alignment);
    if (!memory) throw std::bad_alloc();
    return memory;
}

}  // namespace

uint64_t allocations::OnThisThread() {
    return count;
}

// Every form of the global allocation functions, so that none escapes the count.
void* operator new(std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new[](std::size_t size) {
    return AllocateOrThrow(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateOrThrow(size, alignment);
}
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    return Allocate(size);
}
// free takes memory from malloc and aligned_alloc alike, so the other forms can ignore size and
// alignment.
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t, std::align_val_t) noexcept {
    std::free(memory);
}
