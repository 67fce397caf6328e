#pragma once

#include <string_view>
#include <vector>

#include "bake/cases/Case.h"

namespace bake {

Name ReadName(const Yaml& yaml);
/// Empty when the value is absent.
Name ReadOptionalName(const Yaml& yaml);
/// A list of names, or one alone.
std::vector<Name> ReadNames(const Yaml& yaml);
/// The key under which something is declared, which must be kebab-case.
Name ReadId(const Yaml& entry);

/// How many characters UTF-8 text has.
size_t CountCharacters(std::string_view text);

}  // namespace bake
