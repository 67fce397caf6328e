#pragma once

#include <string>
#include <vector>

/// The benchmark's report: one line for each measurement, beside its target.
class Table {
 public:
  /// `SoFar` is met by what there is to measure, which is not all that the target is about. `NoLimit` is a
  /// figure shown for what it tells, beside no target.
  enum class Verdict { Met, Missed, Unmeasured, SoFar, NoLimit };

  void Add(std::string what, std::string measured, std::string target, Verdict verdict);
  /// For a figure that a smaller value betters.
  void AddAtMost(std::string what, double value, double most, const std::string& format,
                 std::string detail = {});
  /// For a measurement that could not be made: why, in place of a figure.
  void AddUnmeasured(std::string what, std::string why, std::string target);
  std::string Render() const;
  int missed() const;

 private:
  struct Row {
    std::string what, measured, target;
    Verdict verdict;
  };

  std::vector<Row> _rows;
};
