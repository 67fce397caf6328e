/*
 * Keeps the classes that content can name, and fills or copies objects through a list of their
 * declared members. An object's `Describe` adds one entry per member, holding its address and the
 * functions that fit its type. `Load` and `CopyFrom` then walk the entries in the order of
 * declaration, and the `Read` overloads turn JSON into the simple types.
 */
#include "platform/assets/Fields.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>
#include <typeindex>

#include "platform/base/TypeName.h"

namespace Types {
namespace {

struct Registry {
  std::map<std::string_view, Factory> byName;
  std::map<std::type_index, Factory> byType;
};

// Made at the first call, because `REGISTER_TYPE` registers during static initialisation, where
// the order between source files is not fixed.
Registry& TheRegistry() {
  static Registry registry;
  return registry;
}

}  // namespace

bool Register(std::string_view name, const std::type_info& type, Factory factory) {
  TheRegistry().byType.emplace(type, factory);
  // A name registered twice keeps its first factory and gives false. The key is a view, so the
  // name must last for the run, as the macro's literal does.
  return TheRegistry().byName.emplace(name, factory).second;
}

std::unique_ptr<Described> Make(std::string_view name) {
  const auto found = TheRegistry().byName.find(name);
  if (found == TheRegistry().byName.end()) throw DataError(fmt::format("no class {} is registered", name));
  return found->second();
}

std::unique_ptr<Described> MakeAnother(const Described& like) {
  // `Described` is polymorphic, so this is the class of the object itself, not of the reference.
  const auto found = TheRegistry().byType.find(typeid(like));
  if (found == TheRegistry().byType.end()) throw DataError(TypeName(typeid(like)) + " is not registered");
  return found->second();
}

}  // namespace Types

void Fields::Add(std::string_view name, void* member, Loader load, Copier copy) {
  // Every component of a template is described anew as it is built: room for most at once.
  constexpr std::size_t kMostFields = 32;
  if (_fields.empty()) _fields.reserve(kMostFields);
  _fields.push_back({name.substr(name.starts_with('_') ? 1 : 0), member, load, copy});
}

void Fields::Load(const Json& object, Resolver& resolver) const {
  const auto qualified = [&](std::string_view name) {
    return object["type"].isString() ? fmt::format("{}.{}", object["type"].AsString(), name)
                                     : std::string(name);
  };
  // Each member's field is found once: a class declares many fields, and content sets a few of them.
  static const Json kUnset;
  // Runs parallel to `_fields`. A member that content leaves out still has its loader called with
  // null, which is how an unsaid node reference gets looked up by the field's name.
  std::vector<const Json*> values(_fields.size(), &kUnset);
  for (const auto& [name, value] : object.AsObject()) {
    if (name == "type" || name == "@") continue;
    const auto found = std::ranges::find(_fields, name, &Field::name);
    if (found == _fields.end()) throw DataError(qualified(name) + " is no field");
    const Json*& slot = values[found - _fields.begin()];
    // Should a name come twice, the first value stays.
    if (slot == &kUnset) slot = &value;
  }
  for (std::size_t i = 0; i < _fields.size(); ++i) {
    const Field& field = _fields[i];
    try {
      field.load(field.member, field.name, *values[i], resolver);
    } catch (const DataError& error) {
      // Each level puts its own name in front, so a fault in a nested record reads like
      // "Shop.items: price: ...". Fields before the failing one are already set by then.
      throw DataError(qualified(field.name) + ": " + error.what());
    }
  }
}

void Fields::CopyFrom(const Fields& original, Resolver& resolver) const {
  // Entries are paired by position alone, which holds only when both objects are of the same
  // class.
  for (std::size_t i = 0; i < _fields.size(); ++i)
    _fields[i].copy(_fields[i].member, original._fields[i].member, resolver);
}

namespace field {

void Read(bool& field, const Json& value, Resolver&) { field = value.AsBool(); }
void Read(int& field, const Json& value, Resolver&) { field = value.AsInt(); }
void Read(float& field, const Json& value, Resolver&) { field = value.AsFloat(); }

void Read(std::string& field, const Json& value, Resolver&) {
  // A bare number is accepted for a text and kept as written out by `ToText`.
  field = value.isNumber() ? value.ToText() : value.AsString();
}

void Read(Vec2& field, const Json& value, Resolver&) {
  if (value.isNumber()) {
    field = Vec2(value.AsFloat());
    return;
  }
  const Json::Array& pair = value.AsArray();
  if (pair.size() != 2) throw DataError("expected two numbers, found " + value.Dump());
  field = {pair[0].AsFloat(), pair[1].AsFloat()};
}

void Read(Color& field, const Json& value, Resolver&) {
  const auto color = Color::Parse(value.AsString());
  if (!color) ThrowMismatch(value.AsString(), typeid(Color));
  field = *color;
}

void Read(Edges& field, const Json& value, Resolver& resolver) {
  if (value.isArray() && value.AsArray().size() == 4) {
    const Json::Array& sides = value.AsArray();
    field = {sides[0].AsFloat(), sides[1].AsFloat(), sides[2].AsFloat(), sides[3].AsFloat()};
    return;
  }
  Vec2 both;
  Read(both, value, resolver);
  // [4, 8] gives 4, 8, 4, 8, and a single 5 gives 5 on all sides. An array of three ends in the
  // error of the `Vec2` overload.
  field = {both.x, both.y, both.x, both.y};
}

void ThrowMismatch(std::string_view reference, const std::type_info& wanted) {
  throw DataError(fmt::format("\"{}\" names no {}", reference, TypeName(wanted)));
}

}  // namespace field
