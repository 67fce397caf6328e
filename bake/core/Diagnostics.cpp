/*
 * Gathers faults behind one mutex, so threads can report while another counts or prints.
 */
#include "bake/core/Diagnostics.h"

#include <set>

namespace bake {

std::string Location::ToString() const { return line > 0 ? file + ":" + std::to_string(line) : file; }

void Diagnostics::Error(const Location& where, const std::string& message) {
  const std::scoped_lock lock(_mutex);
  _errors.emplace_back(where, message);
}

size_t Diagnostics::ErrorCount() const {
  const std::scoped_lock lock(_mutex);
  return _errors.size();
}

std::vector<std::string> Diagnostics::Report() const {
  const std::scoped_lock lock(_mutex);
  std::vector<std::string> lines;
  // The set sorts and drops repeats. Lines compare as numbers, so 9 comes before 10; faults at the
  // same place are ordered by message.
  for (const auto& [where, message] : std::set(_errors.begin(), _errors.end())) {
    lines.push_back(where.ToString() + ": " + message);
  }
  return lines;
}

}  // namespace bake
