// The program's own global new and delete, which count what each thread allocates.

#include "bench/allocations.h"

#include <cstdlib>
#include <new>

namespace tambrel {
namespace {

// One counter per thread needs no lock and keeps other threads' allocations out of a measurement.
// Its constant initial value makes it usable by allocations that run before main.
thread_local uint64_t allocations = 0;

void* Allocate(std::size_t size) {
  ++allocations;
  // malloc may return null for zero bytes, which the throwing forms would take for a failure, so
  // at least one byte is requested.
  return std::malloc(size == 0 ? 1 : size);
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
  ++allocations;
  const auto bytes = static_cast<std::size_t>(alignment);
  // The size is rounded up to a multiple of the alignment, as aligned_alloc expects: 20 bytes at
  // 32 become (20 + 31) / 32 * 32 = 32.
  return std::aligned_alloc(bytes, (size + bytes - 1) / bytes * bytes);
}

void* AllocateOrThrow(std::size_t size) {
  if (void* block = Allocate(size)) return block;
  throw std::bad_alloc();
}

void* AllocateAlignedOrThrow(std::size_t size, std::align_val_t alignment) {
  if (void* block = AllocateAligned(size, alignment)) return block;
  throw std::bad_alloc();
}

}  // namespace

// The count only grows, and freeing does not lower it, so a caller measures a stretch of code by
// the difference of two readings.
uint64_t AllocationsOnThisThread() { return allocations; }

}  // namespace tambrel

using tambrel::AllocateAlignedOrThrow;
using tambrel::AllocateOrThrow;

// Replacements of the global operators have to stand outside any namespace.
void* operator new(std::size_t size) { return AllocateOrThrow(size); }
void* operator new[](std::size_t size) { return AllocateOrThrow(size); }
// The nothrow forms hand back the null of a failed allocation instead of throwing.
void* operator new(std::size_t size, const std::nothrow_t&) noexcept { return tambrel::Allocate(size); }
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept { return tambrel::Allocate(size); }
void* operator new(std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new[](std::size_t size, std::align_val_t alignment) { return AllocateAlignedOrThrow(size, alignment); }
void* operator new(std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return tambrel::AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment, const std::nothrow_t&) noexcept {
  return tambrel::AllocateAligned(size, alignment);
}

// Blocks from malloc and aligned_alloc are both released with free, so every form of delete can do
// the same and ignore size and alignment.
void operator delete(void* block) noexcept { std::free(block); }
void operator delete[](void* block) noexcept { std::free(block); }
void operator delete(void* block, std::size_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t) noexcept { std::free(block); }
void operator delete(void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete[](void* block, std::size_t, std::align_val_t) noexcept { std::free(block); }
void operator delete(void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
void operator delete[](void* block, std::align_val_t, const std::nothrow_t&) noexcept { std::free(block); }
