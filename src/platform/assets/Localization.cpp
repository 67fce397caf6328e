/*
 * Chooses the language and finds texts by key in the bundles, which hold the texts themselves. The
 * choice comes from the store or else from the device's locale, and `SetLanguage` stores a new one
 * before it tells the listeners.
 */
#include "platform/assets/Localization.h"

#include "platform/assets/Assets.h"
#include "platform/base/Log.h"
#include "platform/base/Strings.h"
#include "platform/device/Store.h"
#include "platform/device/System.h"
#include "platform/scene/App.h"

namespace {

std::string_view LanguageOfLocale(std::string_view locale) {
  if (!locale.starts_with("zh")) return Language::kEnglish;
  // "zh-TW" and "zh-Hant" give the traditional script, "zh-CN" and a bare "zh" the simplified.
  for (const char* mark : {"TW", "HK", "MO", "Hant"}) {
    if (locale.find(mark) != locale.npos) return Language::kChineseTraditional;
  }
  return Language::kChineseSimplified;
}

const std::string* FindText(std::string_view key, const std::string& language) {
  // The first bundle with the key wins. The pointer leads into that bundle's map and holds until
  // another language is asked of it.
  for (const auto& bundle : app().assets().bundles()) {
    const Bundle::Translations& texts = bundle->Texts(language);
    if (const auto found = texts.find(key); found != texts.end()) return &found->second;
  }
  return nullptr;
}

}  // namespace

Localization::Localization() : _language(app().store().GetString(kLanguageKey)) {
  if (!Language::IsChinese(_language) && _language != Language::kEnglish) {
    _language = LanguageOfLocale(app().device().system->Locale());
  }
}

void Localization::SetLanguage(std::string language) {
  // Stored even when the language stays the same, since the present one may only have come from
  // the locale.
  app().store().SetString(kLanguageKey, language);
  app().store().Save();
  if (language == _language) return;
  _language = std::move(language);
  onLanguageChanged.Emit();
}

std::string Localization::Translate(std::string_view key, std::optional<std::string> fallback,
                                    bool replaceTokens) const {
  const std::string* found = FindText(key, _language);
  if (!found && !fallback && !key.empty()) Log::Error("No " + _language + " text for " + std::string(key));
  std::string text = found ? *found : fallback.value_or(std::string(key));
  if (replaceTokens) {
    // Tokens go in order of name, so a value that contains "{B}" is itself filled in when its own
    // token sorts before B.
    for (const auto& [name, value] : _tokens)
      text = Strings::Replace(std::move(text), "{" + name + "}", value);
  }
  return text;
}

std::string Localization::Token(std::string_view name) const {
  const auto found = _tokens.find(name);
  return found == _tokens.end() ? "" : found->second;
}
