/*
 * Splits an optional leading expression tag from a line of dialogue and works out the typing time
 * from the words that remain.
 */
#include "cases/dialogue/SpokenLine.h"

#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"

namespace {

constexpr std::string_view kTagStart = "<img=";
constexpr std::string_view kTagEnd = "/>";
constexpr float kSecondsPerLetter = 0.06f;
constexpr float kSecondsPerCharacter = 0.08f;

}  // namespace

SpokenLine SpokenLine::Parse(std::string_view text) {
  // Without a space the whole text is the candidate, so a tag with no words after it still parses.
  std::string_view tag = text.substr(0, text.find(' '));
  if (!tag.starts_with(kTagStart) || !tag.ends_with(kTagEnd)) return {"", std::string(text)};
  // The extra 1 drops the space; the min covers a text that ends with its tag.
  text.remove_prefix(std::min(tag.size() + 1, text.size()));
  tag.remove_prefix(kTagStart.size());
  tag.remove_suffix(kTagEnd.size());
  return {std::string(tag), std::string(text)};
}

// "Get out!" has 8 UTF-16 units, so it takes 0.48 seconds in English.
float SpokenLine::Seconds(std::string_view language) const {
  const float pace = language == Language::kEnglish ? kSecondsPerLetter : kSecondsPerCharacter;
  return pace * static_cast<float>(Strings::Utf16Length(words));
}
