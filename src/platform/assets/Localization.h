#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/base/Signal.h"

namespace Language {

inline constexpr std::string_view kChineseSimplified = "ChineseSimplified";
inline constexpr std::string_view kChineseTraditional = "ChineseTraditional";
inline constexpr std::string_view kEnglish = "English";

inline bool IsChinese(std::string_view language) {
  return language == kChineseSimplified || language == kChineseTraditional;
}

}  // namespace Language

/// The language in use and the texts of the loaded bundles in it.
class Localization {
 public:
  /// The store's key for the player's choice.
  static constexpr std::string_view kLanguageKey = "language";

  /// Starts in the language the player last chose, else the system's, else English.
  Localization();

  const std::string& language() const { return _language; }
  /// Switches, and remembers the choice.
  void SetLanguage(std::string language);

  /// The text of a key. Without one: `fallback` when given, else the key itself and an error in the log.
  std::string Translate(std::string_view key, std::optional<std::string> fallback = {},
                        bool replaceTokens = true) const;

  /// A token named "PlayerName" is written "{PlayerName}" in texts.
  void SetToken(const std::string& name, std::string value) { _tokens[name] = std::move(value); }
  std::string Token(std::string_view name) const;

  Signal<> onLanguageChanged;

 private:
  std::string _language;
  std::map<std::string, std::string, std::less<>> _tokens;
};
