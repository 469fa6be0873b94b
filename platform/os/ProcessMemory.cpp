#include "platform/os/ProcessMemory.h"

#include <malloc.h>
#include <unistd.h>

#include <cstddef>
#include <fstream>

#if defined(__SANITIZE_ADDRESS__)
#define FW_SANITIZER_HEAP 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define FW_SANITIZER_HEAP 1
#endif
#endif

#ifdef FW_SANITIZER_HEAP
// The sanitizer runtime's count of live heap bytes (its allocator replaces the C library's, so mallinfo would
// see nothing); declared here because not every compiler ships the header that declares it.
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace fw {

ProcessMemory ReadProcessMemory() {
  ProcessMemory m;
#ifdef FW_SANITIZER_HEAP
  m.heapBytes = __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 info = mallinfo2();
  m.heapBytes = info.uordblks + info.hblkhd;
#endif
  std::ifstream statm("/proc/self/statm");
  uint64_t pages = 0, resident = 0;
  if (statm >> pages >> resident) m.residentBytes = resident * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
  return m;
}

} // namespace fw
