/*
 * Reads names and ids together with their place in the YAML, so that later checks can point to it,
 * and counts the characters of a text.
 */
#include "bake/cases/read/Names.h"

#include <fmt/format.h>

namespace bake {

Name ReadName(const Yaml& yaml) {
  Name name{yaml.String(), yaml.Where()};
  if (!name && yaml.IsScalar()) yaml.Error("expected a name");
  return name;
}

Name ReadOptionalName(const Yaml& yaml) { return yaml ? ReadName(yaml) : Name{}; }

std::vector<Name> ReadNames(const Yaml& yaml) {
  std::vector<Name> names;
  for (const Yaml& item : yaml.OneOrMany()) names.push_back(ReadName(item));
  return names;
}

Name ReadId(const Yaml& entry) {
  const std::string& id = entry.Key();
  if (id.empty() || id.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789-") != std::string::npos) {
    entry.Error(fmt::format("'{}' must be written in lower-case letters, digits and hyphens", id));
  }
  return {id, entry.Where()};
}

size_t CountCharacters(std::string_view text) {
  // In UTF-8 the bytes after the first of a character start with the bits 10, so they are left
  // out: '型' has three bytes and counts once.
  return std::ranges::count_if(text, [](char byte) { return (byte & 0xc0) != 0x80; });
}

}  // namespace bake
