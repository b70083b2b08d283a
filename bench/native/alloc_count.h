// Heap allocations made by the bench binary, counted by its replaced global operator new: the
// exact-count figures read the counter before and after the work they count.
#pragma once

#include <cstddef>

namespace bench {

size_t AllocationCount();

}  // namespace bench
