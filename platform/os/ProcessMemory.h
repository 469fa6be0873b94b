// What the running process holds in memory, for soak tests and the automation dump.
#pragma once

#include <cstdint>

namespace fw {

struct ProcessMemory {
  // Bytes of heap blocks allocated and not yet freed (the sanitizer's own count in sanitizer builds, whose
  // allocator replaces the C library's).
  uint64_t heapBytes = 0;
  // Resident set size in bytes (0 where it cannot be read).
  uint64_t residentBytes = 0;
};

ProcessMemory ReadProcessMemory();

} // namespace fw
