#pragma once

#include <string>

#include "cases/content/CaseName.h"
#include "cases/content/GameConfig.h"
#include "cases/content/LanguageSprite.h"

enum class LevelType { Lost = 1, FindDifference, Jigsaw };
ENUM_NAMES(LevelType, Lost, FindDifference, Jigsaw)

/// A crime scene to play for stars.
class LevelConfig : public GameConfig {
 public:
  CaseName caseName = CaseName::XiaoShiDeTa;
  /// From 1.
  int levelIndex = 0;
  /// A text key.
  std::string levelName;
  Ref<Sprite> thumbnailImage;
  LanguageSprite::LanguageImage thumbnailImages;
  Ref<Sprite> blurThumbnailImage;
  /// Above 0, the stars of the case at which it opens; otherwise a dialogue opens it.
  int caseStarNumUnlock = -1;
  Ref<Sprite> icon;
  LanguageSprite::LanguageImage icons;

  std::string Id() const;
  /// The thumbnail when `isTI`, else the icon.
  Ref<Sprite> GetTranslationImage(bool isTI) const;

  GameType GetGameType() const override { return GameType::LevelGame; }
  virtual LevelType GetLevelType() const = 0;
  void Describe(Fields& fields) override;
};
