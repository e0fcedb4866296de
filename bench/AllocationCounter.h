#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>

namespace qh::bench {

// Heap allocations made by this process so far; counted by the benchmark binary's own
// operator new.
std::uint64_t AllocationCount();

// Reports the heap allocations the timed loop made, per iteration.
class AllocationsPerIteration {
 public:
  explicit AllocationsPerIteration(benchmark::State& state)
      : state_(state), start_(AllocationCount()) {}
  ~AllocationsPerIteration() {
    state_.counters["allocs"] = benchmark::Counter(static_cast<double>(AllocationCount() - start_),
                                                   benchmark::Counter::kAvgIterations);
  }

 private:
  benchmark::State& state_;
  std::uint64_t start_;
};

}  // namespace qh::bench
