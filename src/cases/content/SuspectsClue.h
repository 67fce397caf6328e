#pragma once

#include <string>
#include <vector>

#include "cases/content/ClueConfig.h"
#include "cases/content/Person.h"

enum class Gender { Male, Female };
ENUM_NAMES(Gender, Male, Female)

/// A suspect to question and perhaps to arrest. Its texts are text keys.
class SuspectsClue final : public ClueConfig {
 public:
  using Gender = ::Gender;

  Ref<Person> person;
  std::string name;
  Gender gender = Gender::Male;
  std::string relation;
  int age = 0;
  std::string bloodType;
  std::string profession;
  std::vector<Ref<SpecialFeatures>> specialFeaturesList;
  Ref<DialogueConfig> chatDialogue;
  Ref<DialogueConfig> arrestDialogue;
  /// Whether this is a culprit.
  bool isPrisoner = false;
  int chatConsumerStar = 1;
  int arrestConsumerStar = 1;

  Ref<Sprite> PersonImage() const { return person->GetPersonSprite(); }
  bool IsChat() const;
  bool IsArrest() const;

  ClueType GetClueType() const override { return ClueType::Suspects; }
  void Describe(Fields& fields) override;
};
