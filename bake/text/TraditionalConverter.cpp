/*
 * Converts text by scanning it from the front: a fixed phrase is replaced by its set form, and the
 * stretches between go through OpenCC.
 */
#include "bake/text/TraditionalConverter.h"

#include <SimpleConverter.hpp>

#include <algorithm>

namespace bake {

TraditionalConverter::TraditionalConverter(const ContentFolder& content)
    : _converter(std::make_shared<const opencc::SimpleConverter>("s2twp.json")) {
  if (!content.Exists(kFile)) return;
  const Yaml phrases = content.ReadYaml(kFile);
  for (const Yaml& phrase : phrases.Entries()) {
    // An empty phrase would match everywhere without using up input, and Convert would never end.
    if (!phrase.Key().empty()) _phrases.emplace_back(phrase.Key(), phrase.String());
  }
  // Convert takes the first match, so a long phrase must come before a shorter one that begins it.
  std::ranges::stable_sort(_phrases, std::greater(), [](const auto& phrase) { return phrase.first.size(); });
}

std::string TraditionalConverter::Convert(std::string_view simplified) const {
  std::string result;
  std::string pending;
  while (!simplified.empty()) {
    const auto fixed = std::ranges::find_if(
        _phrases, [&](const auto& phrase) { return simplified.starts_with(phrase.first); });
    if (fixed == _phrases.end()) {
      // Bytes are gathered into a whole stretch first, so that OpenCC sees complete characters and
      // can match its own phrases.
      pending += simplified.front();
      simplified.remove_prefix(1);
    } else {
      result += _converter->Convert(std::exchange(pending, "")) + fixed->second;
      simplified.remove_prefix(fixed->first.size());
    }
  }
  return result + _converter->Convert(pending);
}

}  // namespace bake
