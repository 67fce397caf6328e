/*
 * Turns JSON text into an ordered value tree and back, with checked access to what a value holds.
 * Parsing feeds the parser's events to a reader that keeps a stack of unfinished objects and lists
 * and puts each finished value into the one around it. Writing first copies the tree into the
 * library's ordered type. The typed getters share one check, which throws DataError with a piece
 * of the offending value.
 */
#include "platform/base/Json.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace {

using Library = nlohmann::json;

/// Builds a `Json` from the parser's events.
class Reader final : public Library::json_sax_t {
 public:
  Json result;

  bool null() override { return Add({}); }
  bool boolean(bool value) override { return Add(value); }
  bool number_integer(std::int64_t value) override { return Add(value); }
  // The parser reports whole numbers without a minus sign here. 9223372036854775807 still fits and
  // stays an integer; 9223372036854775808 becomes a double.
  bool number_unsigned(std::uint64_t value) override {
    return std::in_range<std::int64_t>(value) ? Add(static_cast<std::int64_t>(value))
                                              : Add(static_cast<double>(value));
  }
  bool number_float(double value, const std::string&) override { return Add(value); }
  bool string(std::string& value) override { return Add(std::move(value)); }
  bool binary(binary_t&) override { return false; }
  bool start_object(std::size_t) override { return Open(true); }
  bool key(std::string& name) override {
    // The null is a placeholder that Add overwrites once the member's value is complete. A
    // repeated key is kept twice, and operator[] returns the first.
    _open.back().members.emplace_back(std::move(name), Json());
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(false); }
  bool end_array() override { return Close(); }
  bool parse_error(std::size_t, const std::string&, const Library::exception& error) override {
    // Throwing here spares Parse from checking what sax_parse returns.
    throw DataError(error.what());
  }

 private:
  // Copying and destroying a value recurse, so outside input must not choose the depth.
  static constexpr std::size_t kMostLevels = 128;

  struct Level {
    bool isObject;
    Json::Members members;
    Json::Array items;
  };

  bool Open(bool isObject) {
    if (_open.size() == kMostLevels) throw DataError("JSON is nested too deeply");
    _open.push_back({isObject});
    return true;
  }

  bool Close() {
    // Taken off the stack before Add runs, so that the value lands in its parent. In {"a":[1]} the
    // list closes, the object is on top again, and its last member receives [1].
    Level level = std::move(_open.back());
    _open.pop_back();
    return level.isObject ? Add(std::move(level.members)) : Add(std::move(level.items));
  }

  bool Add(Json value) {
    if (_open.empty()) {
      result = std::move(value);
    } else if (_open.back().isObject) {
      _open.back().members.back().second = std::move(value);
    } else {
      _open.back().items.push_back(std::move(value));
    }
    return true;
  }

  std::vector<Level> _open;
};

nlohmann::ordered_json ToLibrary(const Json& value) {
  if (value.isBool()) return value.AsBool();
  // Tested before isNumber, which is true for integers too; otherwise 3 would be written as 3.0.
  if (value.isInteger()) return value.AsInt64();
  if (value.isNumber()) return value.AsDouble();
  if (value.isString()) return value.AsString();
  // Starts as null, which is what a null value returns.
  nlohmann::ordered_json converted;
  if (value.isArray()) {
    converted = nlohmann::ordered_json::array();
    for (const Json& item : value.AsArray()) converted.push_back(ToLibrary(item));
  } else if (value.isObject()) {
    converted = nlohmann::ordered_json::object();
    for (const auto& [key, member] : value.AsObject()) converted[key] = ToLibrary(member);
  }
  return converted;
}

}  // namespace

Json::Json() = default;
Json::Json(bool value) : _value(value) {}
Json::Json(int value) : _value(std::int64_t{value}) {}
Json::Json(std::int64_t value) : _value(value) {}
Json::Json(double value) : _value(value) {}
Json::Json(const char* value) : _value(std::string(value)) {}
Json::Json(std::string value) : _value(std::move(value)) {}
Json::Json(Array value) : _value(std::move(value)) {}
Json::Json(Members value) : _value(std::move(value)) {}
Json::Json(const Json&) = default;
Json::Json(Json&&) noexcept = default;
Json& Json::operator=(const Json&) = default;
Json& Json::operator=(Json&&) noexcept = default;
Json::~Json() = default;

// Kinds must match as well: the integer 1 differs from the double 1.0, and objects with their
// members in another order differ.
bool Json::operator==(const Json& other) const { return _value == other._value; }

Json Json::Parse(std::string_view text) {
  Reader reader;
  Library::sax_parse(text, &reader);
  return std::move(reader.result);
}

std::string Json::Dump() const {
  // Compact, on one line. Malformed UTF-8 is replaced, where the library's default would throw.
  return ToLibrary(*this).dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

template <class T>
const T& Json::Expect(const char* kind) const {
  if (const T* value = std::get_if<T>(&_value)) return *value;
  constexpr std::size_t kMostShown = 60;
  throw DataError(std::string("expected ") + kind + ", found " + Dump().substr(0, kMostShown));
}

bool Json::AsBool() const { return Expect<bool>("true or false"); }
std::int64_t Json::AsInt64() const { return Expect<std::int64_t>("a whole number"); }
double Json::AsDouble() const {
  return isInteger() ? static_cast<double>(AsInt64()) : Expect<double>("a number");
}
const std::string& Json::AsString() const { return Expect<std::string>("a text"); }
const Json::Array& Json::AsArray() const { return Expect<Array>("a list"); }
const Json::Members& Json::AsObject() const { return Expect<Members>("an object"); }
std::string Json::ToText() const { return isString() ? AsString() : Dump(); }

int Json::AsInt() const {
  // 2147483648 throws here instead of wrapping.
  if (!std::in_range<int>(AsInt64())) throw DataError(Dump() + " is out of range");
  return static_cast<int>(AsInt64());
}

const Json& Json::operator[](std::string_view key) const {
  // Static, so that the returned reference outlives the call and a chain such as value["a"]["b"]
  // gives null when "a" is missing.
  static const Json kNull;
  if (const auto* members = std::get_if<Members>(&_value)) {
    for (const auto& [name, member] : *members) {
      if (name == key) return member;
    }
  }
  return kNull;
}

Json& Json::Set(std::string key, Json value) {
  if (isNull()) _value = Members();
  // Called for its check alone: a value of another kind throws DataError before anything is
  // changed.
  AsObject();
  auto& members = std::get<Members>(_value);
  const auto found = std::ranges::find(members, key, &Members::value_type::first);
  if (found != members.end()) {
    found->second = std::move(value);
  } else {
    members.emplace_back(std::move(key), std::move(value));
  }
  return *this;
}
