#pragma once

#include <mutex>
#include <stdexcept>
#include <string>
#include <vector>

namespace bake {

/// A place in the authored content. `file` is relative to the content folder; line 0 is the file as a whole.
struct Location {
  std::string file;
  int line = 0;

  /// "ui/Toast.yaml:12".
  std::string ToString() const;
  auto operator<=>(const Location&) const = default;
};

/// A fault in the content, thrown where work cannot go on (inside a job, say) and reported by the catcher.
class ContentError : public std::runtime_error {
 public:
  ContentError(Location where, const std::string& message)
      : std::runtime_error(message), where(std::move(where)) {}

  Location where;
};

/// Collects the faults of one bake, from any thread, so that an author sees all of them at once.
class Diagnostics {
 public:
  void Error(const Location& where, const std::string& message);

  /// How often `Error` was called; compare before and after a step to learn whether it failed.
  size_t ErrorCount() const;

  /// "file:line: message" for each distinct fault, by file and line.
  std::vector<std::string> Report() const;

 private:
  mutable std::mutex _mutex;
  std::vector<std::pair<Location, std::string>> _errors;
};

}  // namespace bake
