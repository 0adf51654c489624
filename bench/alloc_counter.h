#pragma once
// Every benchmark of this binary runs with operator new counted (alloc_counter.cpp replaces the
// global allocation functions), so a frame's heap allocations can be read around it.
#include <cstdint>

namespace bench {

// operator new calls since the process began.
uint64_t allocationsSoFar();

}  // namespace bench
