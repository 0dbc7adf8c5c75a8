// Heap allocation counter shared by the benchmark programs.
#pragma once
#include <atomic>

namespace bench {
extern std::atomic<long long> gAllocations;
inline long long Allocations() { return gAllocations.load(std::memory_order_relaxed); }
}  // namespace bench
