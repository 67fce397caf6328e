#pragma once

#include <string>

#include "cases/content/CaseName.h"
#include "cases/content/LanguageSprite.h"

class CaseConfig;
class DialogueConfig;

enum class ClueType { Identifiable = 1, Analyzable, Prisoner, Suspects, Icon, Dialogue };
ENUM_NAMES(ClueType, Identifiable, Analyzable, Prisoner, Suspects, Icon, Dialogue)

/// Something the player finds out in a case.
class ClueConfig : public Config {
 public:
  /// Set when the case is loaded.
  Ref<CaseConfig> caseConfig;
  CaseName caseName = CaseName::XiaoShiDeTa;
  /// Unique among the case's clues of this kind.
  std::string clueIndex;
  Ref<Sprite> image;
  LanguageSprite::LanguageImage images;
  /// A text key.
  std::string clueName;
  /// Made ready when the clue is collected; may be absent.
  Ref<DialogueConfig> collectionDialogueConfig;

  std::string Id() const;
  Ref<Sprite> GetTranslationImage() const { return LanguageSprite::GetTranslationImage(images, image); }

  virtual ClueType GetClueType() const = 0;
  /// Runs when the case binds its clues.
  virtual void Initialization() {}
  void Describe(Fields& fields) override;

 protected:
  /// Whether this clue is in its case's stored list of a kind, such as `PrefsKeys::CaseClueUnlock`.
  bool IsListedIn(std::string (*keyOfCase)(const std::string&)) const;

  friend class IdentifiableClue;
};

/// Evidence against the culprit.
class PrisonerClue final : public ClueConfig {
 public:
  /// A text key, shown while the card is held.
  std::string desc;

  ClueType GetClueType() const override { return ClueType::Prisoner; }
  void Describe(Fields& fields) override;
};

/// A thing that is only owned.
class IconClue final : public ClueConfig {
 public:
  ClueType GetClueType() const override { return ClueType::Icon; }
};

/// A statement that is only owned.
class DialogueClue final : public ClueConfig {
 public:
  ClueType GetClueType() const override { return ClueType::Dialogue; }
};
