#pragma once

#include <map>
#include <string>

#include "bake/package/Bundle.h"
#include "bake/text/Text.h"
#include "bake/text/TraditionalConverter.h"

namespace bake {

/// The texts of one bundle by key, in all three languages.
class TranslationTable {
 public:
  explicit TranslationTable(Diagnostics& diagnostics) : _diagnostics(&diagnostics) {}

  /// Reports a key that is taken, an empty language, and placeholders that differ between languages.
  void Add(const std::string& key, Text text);
  const Text* Find(const std::string& key) const;

  /// Adds "Text/English", "Text/ChineseSimplified" and "Text/ChineseTraditional".
  void WriteTo(Bundle& bundle, const TraditionalConverter& traditional) const;

 private:
  Diagnostics* _diagnostics;
  std::map<std::string, Text> _texts;
};

}  // namespace bake
