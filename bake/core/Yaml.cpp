/*
 * Turns YAML text into a tree of immutable, shared nodes and reads typed values out of it. `Parse`
 * lets yaml-cpp load the text, and `Builder` copies the result into nodes that carry their key,
 * their line and a pointer to the diagnostics. The index operators find a child or make an absent
 * one, and the readers check its kind, report a mismatch through `Expected` and still return
 * something usable. The `Diagnostics` given to `Parse` must outlive the values, because the nodes
 * hold a plain pointer to it.
 */
#include "bake/core/Yaml.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>
#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>

#include "bake/core/Strings.h"

namespace bake {

struct Yaml::Data {
  enum Kind { Absent, Null, Scalar, List, Map };

  Kind kind = Absent;
  std::string key;
  std::string text;
  // Keeps "12" in quotes a text: such a scalar is no number, and `ToJson` leaves it a string.
  bool quoted = false;
  std::vector<Yaml> children;
  Location where;
  Diagnostics* diagnostics = nullptr;
};

/// Copies the parser's tree, which is neither immutable nor aware of its file.
class Yaml::Builder {
 public:
  Builder(const std::string& file, Diagnostics& diagnostics) : _file(file), _diagnostics(diagnostics) {}

  // Recurses through the children with `depth` one higher. An exception thrown here ends in
  // `Parse`, which reports it and gives up the whole tree. A node of no other kind stays Null.
  Yaml Build(const YAML::Node& node, std::string key, int line, int depth) const {
    // An alias may point at its own parent.
    if (depth > kMaxDepth) throw YAML::Exception(node.Mark(), "nested too deeply");
    Data data{
        .kind = Data::Null, .key = std::move(key), .where = {_file, line}, .diagnostics = &_diagnostics};
    if (node.IsScalar()) {
      data.kind = Data::Scalar;
      data.text = node.Scalar();
      // yaml-cpp gives a scalar that is not plain the tag "!" and a plain one "?", unless the text
      // sets a tag itself.
      data.quoted = node.Tag() == "!";
    } else if (node.IsSequence()) {
      data.kind = Data::List;
      for (const auto& item : node) data.children.push_back(Build(item, "", LineOf(item), depth + 1));
    } else if (node.IsMap()) {
      data.kind = Data::Map;
      std::set<std::string> seen;
      for (const auto& entry : node) {
        Yaml value = Build(entry.second, entry.first.Scalar(), LineOf(entry.first), depth + 1);
        // The first value written under a key wins; a later one is built, reported at its own line
        // and dropped.
        if (seen.insert(value.Key()).second) {
          data.children.push_back(std::move(value));
        } else {
          value.Error(fmt::format("duplicate key '{}'", value.Key()));
        }
      }
    }
    return Yaml(std::make_shared<const Data>(std::move(data)));
  }

  // Marks count lines from zero, so the first line, 0, becomes 1.
  static int LineOf(const YAML::Node& node) { return node.Mark().line + 1; }

 private:
  static constexpr int kMaxDepth = 100;

  const std::string& _file;
  Diagnostics& _diagnostics;
};

namespace {

// `Items` and `Entries` return references, so their empty result has to be an object that outlives
// the call.
const std::vector<Yaml> kNone;

// The bound keeps the cast to int in `Int` defined. 3.0 and 1e3 pass, while 2.5 and 3000000000 do
// not.
bool IsWhole(double number) { return number == std::floor(number) && std::abs(number) <= INT_MAX; }

}  // namespace

Yaml::Yaml() : _data(std::make_shared<const Data>()) {}
Yaml::Yaml(std::shared_ptr<const Data> data) : _data(std::move(data)) {}

Yaml Yaml::Parse(const std::string& text, const std::string& file, Diagnostics& diagnostics) {
  try {
    const YAML::Node root = YAML::Load(text);
    return Builder(file, diagnostics).Build(root, "", Builder::LineOf(root), 0);
  } catch (const YAML::Exception& error) {
    diagnostics.Error({file, error.mark.line + 1}, error.msg);
    return {};
  }
}

Yaml::operator bool() const { return _data->kind != Data::Absent; }
bool Yaml::IsNull() const { return _data->kind == Data::Null; }
bool Yaml::IsScalar() const { return _data->kind == Data::Scalar; }
bool Yaml::IsList() const { return _data->kind == Data::List; }
bool Yaml::IsMap() const { return _data->kind == Data::Map; }
bool Yaml::IsNumber() const { return IsScalar() && !_data->quoted && ParseNumber(_data->text); }

const Location& Yaml::Where() const { return _data->where; }
const std::string& Yaml::Key() const { return _data->key; }

void Yaml::Error(const std::string& message) const {
  if (_data->diagnostics) _data->diagnostics->Error(Where(), message);
}

// An absent value is "missing", while a written null is of the wrong kind. The root and list items
// have no key to name.
void Yaml::Expected(std::string_view what) const {
  if (!*this) {
    Error(fmt::format("'{}' is missing", Key()));
  } else if (Key().empty()) {
    Error(fmt::format("expected {}", what));
  } else {
    Error(fmt::format("'{}' must be {}", Key(), what));
  }
}

// The new value takes over its parent's place and diagnostics. In map["a"]["b"] without an "a",
// nothing is reported on the way; reading the result then says that 'b' is missing, at the line of
// the map.
Yaml Yaml::Absent(std::string key) const {
  return Yaml(std::make_shared<const Data>(
      Data{.key = std::move(key), .where = Where(), .diagnostics = _data->diagnostics}));
}

Yaml Yaml::operator[](std::string_view key) const {
  const auto& entries = Entries();
  const auto found = std::ranges::find(entries, key, &Yaml::Key);
  return found != entries.end() ? *found : Absent(std::string(key));
}

Yaml Yaml::operator[](size_t index) const {
  const auto& items = Items();
  // Messages count items from one: index 2 in a list of two gives the absent "item 3".
  return index < items.size() ? items[index] : Absent(fmt::format("item {}", index + 1));
}

size_t Yaml::Size() const { return _data->children.size(); }

const std::vector<Yaml>& Yaml::Items() const {
  if (IsScalar() || IsMap()) Expected("a list");
  return IsList() ? _data->children : kNone;
}

const std::vector<Yaml>& Yaml::Entries() const {
  if (IsScalar() || IsList()) Expected("a map");
  return IsMap() ? _data->children : kNone;
}

std::vector<Yaml> Yaml::OneOrMany() const {
  return IsScalar() || IsMap() ? std::vector<Yaml>(1, *this) : Items();
}

void Yaml::AllowKeys(std::initializer_list<std::string_view> keys) const {
  for (const Yaml& entry : Entries()) {
    if (std::ranges::find(keys, entry.Key()) == keys.end()) {
      entry.Error(fmt::format("unknown key '{}' (known: {})", entry.Key(), fmt::join(keys, ", ")));
    }
  }
}

std::string Yaml::String() const {
  // `text` is empty for anything but a scalar, so a mismatch reads as "".
  if (!IsScalar()) Expected("a text");
  return _data->text;
}

// The fallback stands in for an absent value only. A key written with null is still reported, here
// and in the other readers with a fallback.
std::string Yaml::String(std::string_view fallback) const { return *this ? String() : std::string(fallback); }

double Yaml::Number() const {
  if (IsNumber()) return *ParseNumber(_data->text);
  Expected("a number");
  return 0;
}

double Yaml::Number(double fallback) const { return *this ? Number() : fallback; }

int Yaml::Int() const {
  if (IsNumber() && IsWhole(Number())) return static_cast<int>(Number());
  Expected("a whole number");
  return 0;
}

int Yaml::Int(int fallback) const { return *this ? Int() : fallback; }

int Yaml::IntIn(int min, int max) const {
  const int value = Int();
  // A value that is no number was already reported by `Int`, so the range adds no second message.
  // For 1 to 10, a written 12 is reported and read as 10.
  if (IsNumber() && (value < min || value > max)) Expected(fmt::format("from {} to {}", min, max));
  // Also defined for an empty range, unlike std::clamp: with min 0 and max -1 it gives 0.
  return std::max(min, std::min(value, max));
}

int Yaml::IntIn(int min, int max, int fallback) const { return *this ? IntIn(min, max) : fallback; }

double Yaml::NumberIn(double min, double max, double fallback) const {
  // The fallback is returned as it is, even outside the range.
  if (!*this) return fallback;
  const double value = Number();
  if (IsNumber() && (value < min || value > max)) Expected(fmt::format("from {} to {}", min, max));
  return std::clamp(value, min, max);
}

bool Yaml::Bool(bool fallback) const {
  if (!*this) return fallback;
  // Only the text counts, so a quoted "true" is accepted too. Null, lists and maps have an empty
  // text and are reported.
  if (_data->text != "true" && _data->text != "false") Expected("true or false");
  return _data->text == "true";
}

nlohmann::json Yaml::ToJson() const {
  // Starts as JSON null, which is what null and absent values stay.
  nlohmann::json json;
  if (IsList()) {
    json = nlohmann::json::array();
    for (const Yaml& item : Items()) json.push_back(item.ToJson());
  } else if (IsMap()) {
    json = nlohmann::json::object();
    for (const Yaml& entry : Entries()) json[entry.Key()] = entry.ToJson();
  } else if (IsNumber()) {
    // Parsing the text keeps 12 an integer, where `Number` would make it 12.0. The last argument
    // asks for a discarded value instead of an exception.
    json = nlohmann::json::parse(_data->text, nullptr, false);
    // YAML also has numbers that JSON would not spell so, such as ".5".
    if (json.is_discarded()) json = Number();
  } else if (IsScalar()) {
    const bool isBool = !_data->quoted && (_data->text == "true" || _data->text == "false");
    json = isBool ? nlohmann::json(Bool()) : nlohmann::json(_data->text);
  }
  return json;
}

}  // namespace bake
