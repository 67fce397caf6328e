#pragma once

#include <vector>

#include "cases/content/ClueConfig.h"
#include "cases/content/GameConfig.h"
#include "platform/assets/Template.h"

enum class MiniGameType {
  Empty = -1,
  TurnThings = 1,
  CrackPassword,
  SplicingFragments,
  LookingSame,
  FollowTipsFindClue
};
ENUM_NAMES(MiniGameType, Empty, TurnThings, CrackPassword, SplicingFragments, LookingSame, FollowTipsFindClue)

/// The check of an identifiable clue.
class MiniGameConfig : public GameConfig {
 public:
  /// Granted when the game is won.
  Ref<ClueConfig> clueConfig;

  GameType GetGameType() const override { return GameType::MiniGame; }
  virtual MiniGameType GetMiniGameType() const = 0;
  void Describe(Fields& fields) override;
};

/// A check that is won without playing.
class EmptyConfig final : public MiniGameConfig {
 public:
  MiniGameType GetMiniGameType() const override { return MiniGameType::Empty; }
};

/// Digging one object out of a pile of others.
class TurnThingsConfig final : public MiniGameConfig {
 public:
  static constexpr int kClueIndex = -1;

  Ref<Sprite> clueImage;
  LanguageSprite::LanguageImage clueImages;
  std::vector<Ref<Sprite>> otherImage;
  /// Used only when there is one for each of `otherImage`.
  std::vector<LanguageSprite::LanguageImage> otherImages;

  /// The picture of one of the other objects or, for `kClueIndex`, of the one looked for.
  Ref<Sprite> GetTranslationImage(int index) const;

  MiniGameType GetMiniGameType() const override { return MiniGameType::TurnThings; }
  void Describe(Fields& fields) override;
};

/// Cracking `count` codes, one after another.
class CrackPasswordConfig final : public MiniGameConfig {
 public:
  int count = 0;

  MiniGameType GetMiniGameType() const override { return MiniGameType::CrackPassword; }
  void Describe(Fields& fields) override;
};

/// Piecing a torn picture together.
class SplicingFragmentsConfig final : public MiniGameConfig {
 public:
  /// The fragments and their links.
  Ref<Template> prefab;

  MiniGameType GetMiniGameType() const override { return MiniGameType::SplicingFragments; }
  void Describe(Fields& fields) override;
};

/// One stage of the matching game: the picture to match, and its decoys.
class LookingSameBean final : public Config {
 public:
  Ref<Sprite> tag;
  std::vector<Ref<Sprite>> interferenceList;

  void Describe(Fields& fields) override;
};

/// Picking the matching picture, stage by stage.
class LookingSameConfig final : public MiniGameConfig {
 public:
  std::vector<Ref<LookingSameBean>> lists;

  MiniGameType GetMiniGameType() const override { return MiniGameType::LookingSame; }
  void Describe(Fields& fields) override;
};

/// Finding `clueCount` cells of a grid.
class FollowTipsFindClueConfig final : public MiniGameConfig {
 public:
  /// Shown on a cell that has been found.
  Ref<Sprite> clueSprite;
  Ref<Sprite> bgSprite;
  int clueCount = 0;

  MiniGameType GetMiniGameType() const override { return MiniGameType::FollowTipsFindClue; }
  void Describe(Fields& fields) override;
};
