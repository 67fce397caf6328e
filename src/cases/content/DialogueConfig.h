#pragma once

#include <string>
#include <vector>

#include "cases/content/ClueConfig.h"
#include "cases/content/DialogueCompleteEvent.h"
#include "cases/content/LevelConfig.h"
#include "cases/content/Person.h"

/// One step of a dialogue.
class DialogueBehavior : public Config {};

/// A line.
class Behavior_Talk final : public DialogueBehavior {
 public:
  /// A text key; the text may begin with an expression tag.
  std::string text;
  /// Absent for narration.
  Ref<Person> person;
  /// The cards shown with the line.
  std::vector<Ref<ClueConfig>> clueList;

  void Describe(Fields& fields) override;
};

/// Another background from here on.
class Behavior_ChangeBg final : public DialogueBehavior {
 public:
  Ref<Sprite> bg;

  void Describe(Fields& fields) override;
};

/// A scene of the story.
class DialogueConfig final : public Config {
 public:
  CaseName caseName = CaseName::XiaoShiDeTa;
  std::string dialogueIndex;
  LanguageSprite::LanguageImage bgs;
  Ref<Sprite> bg;
  /// Whether it may be skipped.
  bool canReplay = false;
  std::vector<Ref<DialogueBehavior>> behaviors;
  /// The template that plays before the first step; empty for none.
  std::string titleAnimationPath;
  /// May be absent.
  Ref<DialogueCompleteEvent> dialogueCompleteEvent;

  // Granted when the dialogue starts.
  std::vector<Ref<ClueConfig>> collectionClueList;
  std::vector<Ref<SpecialFeatures>> specialFeaturesList;
  Ref<LevelConfig> unlockLevelConfig;

  std::string Id() const;
  Ref<Sprite> GetTranslationImage() const { return LanguageSprite::GetTranslationImage(bgs, bg); }

  void Describe(Fields& fields) override;
};
