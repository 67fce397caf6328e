/*
 * Gives levels their id and their language-dependent pictures.
 */
#include "cases/content/LevelConfig.h"

#include <fmt/core.h>

DEFINE_FIELDS(LevelConfig, GameConfig, caseName, levelIndex, levelName, thumbnailImage, thumbnailImages,
              blurThumbnailImage, caseStarNumUnlock, icon, icons)

std::string LevelConfig::Id() const {
  // The type number is part of the id, so levels of different types may share an index.
  return fmt::format("level_{}_{}_{}", CaseNumber(caseName), levelIndex, static_cast<int>(GetLevelType()));
}

// True picks the thumbnail, false the icon.
Ref<Sprite> LevelConfig::GetTranslationImage(bool isTI) const {
  return isTI ? LanguageSprite::GetTranslationImage(thumbnailImages, thumbnailImage)
              : LanguageSprite::GetTranslationImage(icons, icon);
}
