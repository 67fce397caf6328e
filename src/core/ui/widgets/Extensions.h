#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/ui/Graphic.h"

inline namespace StringExtension {

/// The text of a localisation key in the current language.
std::string Translation(std::string_view text, std::optional<std::string> fallback = {},
                        bool replaceTokens = true);
/// The same with one placeholder, such as "{name}" or "{0}", filled in.
std::string TranslationWith(std::string_view key, std::string_view placeholder, std::string_view value);
std::string TranslationWith(std::string_view key, std::string_view placeholder, int value);

/// "mm:ss", with as many minutes as there are.
std::string MinutesAndSeconds(int seconds);

}  // namespace StringExtension

namespace ColorExtension {

inline void SetOpacity(Graphic& image, float opacity) { image.SetAlpha(opacity); }
inline Color WithOpacity(Color color, float opacity) { return {color.r, color.g, color.b, opacity}; }

}  // namespace ColorExtension
