#pragma once

#include "platform/assets/Sprite.h"

/// Pictures that have writing on them, and so differ by language.
namespace LanguageSprite {

struct LanguageImage {
  Ref<Sprite> image_c;
  Ref<Sprite> image_e;

  RECORD_FIELDS(image_c, image_e)
};

/// The current language's picture or, when it has none, `plain`.
Ref<Sprite> GetTranslationImage(const LanguageImage& languageImage, const Ref<Sprite>& plain = nullptr);

}  // namespace LanguageSprite
