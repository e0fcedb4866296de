#include "bench/AllocationCounter.h"

#include <cstdlib>
#include <new>

// Every allocation of the benchmark binary passes through here, so a benchmark can report how
// many it made per iteration.
namespace {
std::uint64_t gAllocations = 0;

void* Allocate(std::size_t size) {
  ++gAllocations;
  if (void* p = std::malloc(size == 0 ? 1 : size)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return Allocate(size);
}
void* operator new[](std::size_t size) {
  return Allocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace qh::bench {
std::uint64_t AllocationCount() {
  return gAllocations;
}
}  // namespace qh::bench
