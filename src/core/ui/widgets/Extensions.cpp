/*
 * Wraps the app's localisation in short helpers that fill in placeholders, and formats times.
 */
#include "core/ui/widgets/Extensions.h"

#include <fmt/core.h>

#include "platform/assets/Localization.h"
#include "platform/base/Strings.h"
#include "platform/scene/App.h"

std::string StringExtension::Translation(std::string_view text, std::optional<std::string> fallback,
                                         bool replaceTokens) {
  return app().localization().Translate(text, std::move(fallback), replaceTokens);
}

std::string StringExtension::TranslationWith(std::string_view key, std::string_view placeholder,
                                             std::string_view value) {
  // The text is translated before the value goes in, so the value itself is never looked up as a
  // key.
  return Strings::Replace(Translation(key), placeholder, value);
}

std::string StringExtension::TranslationWith(std::string_view key, std::string_view placeholder, int value) {
  return TranslationWith(key, placeholder, std::to_string(value));
}

// Minutes don't roll over into hours: 125 gives "02:05" and 6000 gives "100:00".
std::string StringExtension::MinutesAndSeconds(int seconds) {
  return fmt::format("{:02}:{:02}", seconds / 60, seconds % 60);
}
