#include "bench/ProcessStats.h"

#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

namespace {

std::string FileOf(pid_t process, const char* name) {
  return "/proc/" + (process == 0 ? std::string("self") : std::to_string(process)) + "/" + name;
}

/// A line of /proc/…/status such as "VmHWM:   123456 kB".
double StatusMegabytes(pid_t process, const std::string& key) {
  std::ifstream status(FileOf(process, "status"));
  for (std::string line; std::getline(status, line);) {
    if (!line.starts_with(key + ":")) continue;
    return std::stod(line.substr(key.size() + 1)) / 1024;
  }
  throw std::runtime_error("can't read the memory of process " + std::to_string(process));
}

}  // namespace

double ProcessStats::ResidentMegabytes(pid_t process) { return StatusMegabytes(process, "VmRSS"); }

double ProcessStats::PeakMegabytes(pid_t process) { return StatusMegabytes(process, "VmHWM"); }

double ProcessStats::AllocatedMegabytes() {
  const struct mallinfo2 info = mallinfo2();
  return static_cast<double>(info.uordblks + info.hblkhd) / (1 << 20);
}

// The name in the second field may hold spaces, so the fields are counted from its closing parenthesis.
double ProcessStats::CpuSeconds(pid_t process) {
  std::ifstream file(FileOf(process, "stat"));
  const std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
  const auto end = stat.rfind(')');
  if (end == std::string::npos)
    throw std::runtime_error("can't read the times of process " + std::to_string(process));
  std::istringstream fields(stat.substr(end + 2));
  std::string field;
  // The state is the third field; user and system time are the fourteenth and fifteenth.
  for (int skip = 3; skip < 14; ++skip) fields >> field;
  double user = 0, system = 0;
  fields >> user >> system;
  return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
}

double ProcessStats::PreciseCpuSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}
