/*
 * Picks a picture by the current language, falling back to the plain one for an unknown language
 * or an empty slot.
 */
#include "cases/content/LanguageSprite.h"

#include "platform/assets/Localization.h"
#include "platform/scene/App.h"
#include "tools/Logger.h"

Ref<Sprite> LanguageSprite::GetTranslationImage(const LanguageImage& languageImage,
                                                const Ref<Sprite>& plain) {
  const std::string& language = app().localization().language();
  Ref<Sprite> sprite;
  if (Language::IsChinese(language)) {
    sprite = languageImage.image_c;
  } else if (language == Language::kEnglish) {
    sprite = languageImage.image_e;
  } else {
    Sablecrest::Logger::Warn("未收纳语种：" + language);
  }
  // Null comes back when the plain picture is missing too.
  return sprite ? sprite : plain;
}
