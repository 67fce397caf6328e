#pragma once

#include <sys/types.h>

/// What the kernel counts of a running process, all its threads together. Zero for this one.
namespace ProcessStats {

/// The memory that it holds now, in megabytes.
double ResidentMegabytes(pid_t process = 0);
/// The most that it has held.
double PeakMegabytes(pid_t process = 0);
/// Of this process only: what its allocator has handed out and not had back, which is less than it holds.
double AllocatedMegabytes();
/// The processor time that it has used, in seconds.
double CpuSeconds(pid_t process = 0);
/// Of this process only, the same time to the nanosecond, where the kernel's count above goes in ticks.
double PreciseCpuSeconds();

}  // namespace ProcessStats
