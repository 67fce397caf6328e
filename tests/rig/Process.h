#pragma once

#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "rig/Places.h"

/// Waits in real time, for tests of other processes and threads. False when the condition never held.
bool Eventually(const std::function<bool()>& condition, double mostSeconds = 60);

/// Another program, with its output and errors kept together. It does not outlive this object.
class Process {
 public:
  /// The first word is looked for on the PATH. Begin with "env" to change the environment.
  explicit Process(const std::vector<std::string>& command);
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process();

  pid_t id() const { return _id; }
  bool Running();
  void Signal(int signal);
  /// Its exit code, or 128 plus the signal that ended it. Throws when it does not end.
  int Wait();
  std::string Output() const;

 private:
  TemporaryFolder _folder;
  pid_t _id = 0;
  std::optional<int> _exitCode;
};
