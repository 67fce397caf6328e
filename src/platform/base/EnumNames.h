#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

/// Takes the first name off a comma-separated list, as the preprocessor writes one.
std::string_view TakeName(std::string_view& names);

template <class E>
std::vector<std::pair<std::string_view, E>> MakeEnumTable(std::string_view names,
                                                          std::initializer_list<E> values) {
  std::vector<std::pair<std::string_view, E>> table;
  for (E value : values) table.emplace_back(TakeName(names), value);
  return table;
}

/// Lets an enumeration be read from content and printed by member name. Goes beside the enumeration, at
/// namespace scope. `EnumTable(E{})` then lists its (name, value) pairs in this order.
#define ENUM_NAMES(Enum, ...)                                                   \
  inline const auto& EnumTable(Enum) {                                          \
    using enum Enum;                                                            \
    static const auto table = MakeEnumTable<Enum>(#__VA_ARGS__, {__VA_ARGS__}); \
    return table;                                                               \
  }

template <class E>
std::string EnumName(E value) {
  for (const auto& [name, member] : EnumTable(value)) {
    if (member == value) return std::string(name);
  }
  return std::to_string(static_cast<int>(value));
}

template <class E>
std::optional<E> ParseEnum(std::string_view text) {
  for (const auto& [name, member] : EnumTable(E{})) {
    if (name == text) return member;
  }
  return std::nullopt;
}
