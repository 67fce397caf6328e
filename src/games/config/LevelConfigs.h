#pragma once

#include <string>
#include <vector>

#include "cases/content/ClueConfig.h"
#include "cases/content/LevelConfig.h"
#include "platform/assets/Template.h"

/// One object to find in a hidden-object level.
class CollectionInfo final : public Config {
 public:
  /// The name of its node under "Items".
  std::string id;
  /// A text key.
  std::string collectionName;
  /// What finding it yields, and what must be complete before it is offered. Either may be absent.
  Ref<ClueConfig> clueConfig;
  Ref<ClueConfig> premiseClueConfig;
  /// Skips the scan effect.
  bool notScanClue = false;

  bool IsClue() const { return static_cast<bool>(clueConfig); }

  void Describe(Fields& fields) override;
};

/// A hidden-object level.
class LostLevelConfig final : public LevelConfig {
 public:
  Ref<Template> levelPrefab;
  std::vector<Ref<CollectionInfo>> collectionInfos;
  /// -1 leaves each to `PresetConfig`.
  int targetCount = -1;
  int targetTime = -1;

  LevelType GetLevelType() const override { return LevelType::Lost; }
  void Describe(Fields& fields) override;
};

/// One difference between two pictures.
class DifferenceAreaInfo final : public Config {
 public:
  /// The name of its node under "Items".
  std::string id;

  void Describe(Fields& fields) override;
};

/// A find-the-difference level, whose picture is shown twice.
class FindDifferenceLevelConfig final : public LevelConfig {
 public:
  Ref<Template> levelPrefab;
  std::vector<Ref<DifferenceAreaInfo>> differenceAreaInfos;

  LevelType GetLevelType() const override { return LevelType::FindDifference; }
  void Describe(Fields& fields) override;
};

/// A jigsaw level, whose pieces are the children of its picture's "Items".
class JigsawLevelConfig final : public LevelConfig {
 public:
  Ref<Template> levelPrefab;

  LevelType GetLevelType() const override { return LevelType::Jigsaw; }
  void Describe(Fields& fields) override;
};
