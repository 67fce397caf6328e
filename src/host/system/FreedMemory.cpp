#include "host/system/FreedMemory.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace {

/// Less than this given back, and looking again soon would be a waste.
constexpr std::size_t kLittle = std::size_t(1) << 20;

std::size_t ResidentBytes() {
  std::size_t pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace

bool FreedMemory::GiveBack(Clock::time_point now) {
  if (now < _next) return false;
#if defined(__GLIBC__)
  // Given back, the blocks stay free in the heaps, only no longer in memory: the same count stands whether
  // they are in memory or not, and only giving back tells which.
  if (mallinfo2().fordblks < _worth) {
    _next = now + _shortest;
    return false;
  }
  const std::size_t before = ResidentBytes();
  malloc_trim(0);
  const std::size_t after = ResidentBytes();
  _period = after + kLittle > before ? std::min(_period * 2, _shortest * kMostBackOff) : _shortest;
  _next = now + _period;
  return true;
#else
  _next = now + _shortest;
  return false;
#endif
}
