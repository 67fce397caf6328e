#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <variant>
#include <vector>

/// Data that is not what its reader expects: a broken file, a malformed answer, a mistake in the content.
struct DataError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

/// A JSON value whose objects keep their order. Every reader throws `DataError` on a value of another kind.
class Json {
 public:
  using Array = std::vector<Json>;
  using Members = std::vector<std::pair<std::string, Json>>;

  Json();
  Json(bool value);
  Json(int value);
  Json(std::int64_t value);
  Json(double value);
  Json(const char* value);
  Json(std::string value);
  Json(Array value);
  Json(Members value);
  Json(const Json&);
  Json(Json&&) noexcept;
  Json& operator=(const Json&);
  Json& operator=(Json&&) noexcept;
  ~Json();

  static Json Parse(std::string_view text);
  std::string Dump() const;

  bool isNull() const { return _value.index() == 0; }
  bool isBool() const { return std::holds_alternative<bool>(_value); }
  bool isInteger() const { return std::holds_alternative<std::int64_t>(_value); }
  bool isNumber() const { return isInteger() || std::holds_alternative<double>(_value); }
  bool isString() const { return std::holds_alternative<std::string>(_value); }
  bool isArray() const { return std::holds_alternative<Array>(_value); }
  bool isObject() const { return std::holds_alternative<Members>(_value); }

  bool AsBool() const;
  int AsInt() const;
  std::int64_t AsInt64() const;
  double AsDouble() const;
  float AsFloat() const { return static_cast<float>(AsDouble()); }
  const std::string& AsString() const;
  const Array& AsArray() const;
  const Members& AsObject() const;
  /// A string as it stands; anything else as JSON.
  std::string ToText() const;

  /// A member, or null when there is none or this is no object.
  const Json& operator[](std::string_view key) const;
  /// Adds or replaces a member; null becomes an object first.
  Json& Set(std::string key, Json value);

  bool operator==(const Json& other) const;

 private:
  template <class T>
  const T& Expect(const char* kind) const;

  std::variant<std::monostate, bool, std::int64_t, double, std::string, Array, Members> _value;
};
