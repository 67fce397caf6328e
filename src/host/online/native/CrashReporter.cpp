#include "host/online/native/CrashReporter.h"

#include <execinfo.h>
#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <climits>
#include <csignal>
#include <string_view>

namespace {

struct Fatal {
  int signal;
  std::string_view heading;
  struct sigaction before {};
};

// A signal handler has no object to work with and may not allocate, so all it needs is set aside here.
std::array<Fatal, 5> fatals{{{SIGSEGV, "Segmentation fault\n"},
                             {SIGBUS, "Bus error\n"},
                             {SIGFPE, "Arithmetic error\n"},
                             {SIGILL, "Illegal instruction\n"},
                             {SIGABRT, "Aborted\n"}}};
std::array<char, PATH_MAX> reportPath{};
std::array<char, 1 << 16> handlerStack;
std::array<void*, 96> frames;
stack_t stackBefore;

void RestoreHandlers() {
  for (const Fatal& fatal : fatals) sigaction(fatal.signal, &fatal.before, nullptr);
}

void Report(int signal) {
  RestoreHandlers();
  const int file = open(reportPath.data(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  for (const Fatal& fatal : fatals) {
    if (fatal.signal != signal || write(file, fatal.heading.data(), fatal.heading.size()) < 0) continue;
    backtrace_symbols_fd(frames.data(), backtrace(frames.data(), frames.size()), file);
  }
  raise(signal);
}

}  // namespace

CrashReporter::CrashReporter(const std::filesystem::path& file) {
  reportPath.fill('\0');
  file.string().copy(reportPath.data(), reportPath.size() - 1);
  // The first call loads the unwinder, which must not happen inside the handler.
  backtrace(frames.data(), 1);

  // On a stack of its own the handler can report an overflow of the main thread's.
  const stack_t stack{.ss_sp = handlerStack.data(), .ss_size = handlerStack.size()};
  sigaltstack(&stack, &stackBefore);
  struct sigaction action {};
  action.sa_handler = Report;
  action.sa_flags = SA_ONSTACK;
  for (Fatal& fatal : fatals) sigaction(fatal.signal, &action, &fatal.before);
}

CrashReporter::~CrashReporter() {
  RestoreHandlers();
  sigaltstack(&stackBefore, nullptr);
}
