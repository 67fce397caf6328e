#pragma once

#include <nlohmann/json_fwd.hpp>

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "bake/core/Diagnostics.h"

namespace bake {

/// An immutable YAML value that knows where it was written; cheap to copy and safe to share between threads.
///
/// Reading never throws: a value of the wrong kind is reported at its line and reads as empty or zero, so one
/// pass finds every fault. A missing key gives an absent value, which reads as the fallback where one is
/// given and is otherwise reported at the line of its map.
class Yaml {
 public:
  /// An absent value that reports nothing.
  Yaml();

  /// A syntax error is reported and gives an absent value; a key written twice is reported.
  static Yaml Parse(const std::string& text, const std::string& file, Diagnostics& diagnostics);

  /// Whether the value was written at all (`null` was).
  explicit operator bool() const;
  bool IsNull() const;
  bool IsScalar() const;
  bool IsList() const;
  bool IsMap() const;
  /// An unquoted scalar that reads as a number.
  bool IsNumber() const;

  /// For a map's value, the line of its key.
  const Location& Where() const;
  /// The key this value has in its map.
  const std::string& Key() const;
  void Error(const std::string& message) const;

  Yaml operator[](std::string_view key) const;
  Yaml operator[](size_t index) const;
  size_t Size() const;
  /// A list's items; none when absent or null.
  const std::vector<Yaml>& Items() const;
  /// A map's values in written order, each with its `Key()`; none when absent or null.
  const std::vector<Yaml>& Entries() const;
  /// A list's items, or else the value alone; none when absent or null.
  std::vector<Yaml> OneOrMany() const;
  /// Reports every key of this map that is not among `keys`.
  void AllowKeys(std::initializer_list<std::string_view> keys) const;

  std::string String() const;
  std::string String(std::string_view fallback) const;
  double Number() const;
  double Number(double fallback) const;
  int Int() const;
  int Int(int fallback) const;
  /// Reports a value outside `min`..`max` and clamps it.
  int IntIn(int min, int max) const;
  int IntIn(int min, int max, int fallback) const;
  double NumberIn(double min, double max, double fallback) const;
  bool Bool(bool fallback = false) const;

  /// Unquoted scalars become numbers and booleans where they read as such.
  nlohmann::json ToJson() const;

 private:
  struct Data;
  class Builder;

  explicit Yaml(std::shared_ptr<const Data> data);
  Yaml Absent(std::string key) const;
  void Expected(std::string_view what) const;

  std::shared_ptr<const Data> _data;
};

}  // namespace bake
