#pragma once

#include <cstdint>

namespace qh::bench {

// Heap allocations made by this process so far; counted by the benchmark binary's own
// operator new.
std::uint64_t AllocationCount();

}  // namespace qh::bench
