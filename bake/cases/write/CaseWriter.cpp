/*
 * Writes a case into its bundle: dialogues, levels and clues become JSON assets, and a CaseConfig
 * added after them lists their paths. The parts refer to one another by paths built from ids, so
 * one may name another that is written later. One Shelf, one CastWriter and one table of texts
 * serve the whole case, which keeps a person who both speaks and is a suspect from being written
 * twice.
 */
#include "bake/cases/write/CaseWriter.h"

#include <nlohmann/json.hpp>

#include <array>

#include "bake/cases/write/DialogueWriter.h"
#include "bake/cases/write/LevelWriter.h"
#include "bake/cases/write/MiniGameWriter.h"

namespace bake {
namespace {

using nlohmann::json;

/// The expression on the stamp of a solved case.
constexpr const char* kArrested = "pa";

/// Writes one case's clues and ties its parts together.
class CaseWriter {
 public:
  CaseWriter(const Case& written, CaseArt& art, Project& project)
      : _case(written),
        _art(art),
        _project(project),
        _texts(project.diagnostics),
        _shelf(written.id.IsShipped() ? project.distribution.Shipped(written.id.BundleName())
                                      : project.distribution.Pack(written.id.BundleName()),
               _texts, "Case/" + written.id.Name()),
        _cast(written.id, art.portraits(), _shelf) {}

  void Write() {
    const std::vector<std::string> dialogues =
        DialogueWriter(_case, _project, _art, _shelf, _cast).WriteAll();
    json config = {{"type", "CaseConfig"}, {"caseName", _case.id.Member()}, {"title", _case.id.TitleKey()}};
    config["dialogueList"] = {{"type", "DialogueList"}, {"list", dialogues}};
    config["levelList"] = {{"type", "LevelList"}, {"list", WriteLevels()}};
    config["clueList"] = {{"type", "ClueList"}, {"list", WriteClues()}};
    if (const auto* dialogue = Find(_case.dialogues, Dialogue::kBeforeArrest)) {
      SetDialogue(config, "beforeAllowArrestDialogue", dialogue->id);
    }
    if (const auto* dialogue = Find(_case.dialogues, Dialogue::kEnding))
      SetDialogue(config, "completeDialogue", dialogue->id);
    _shelf.bundle().AddJson(_case.id.Name(), config);
    // The texts go last, because the writers above add to the table as they run; a text added
    // after this would not reach the bundle.
    _texts.WriteTo(_shelf.bundle(), _project.traditional);
  }

 private:
  // Leaves the field out when no dialogue is named.
  void SetDialogue(json& config, const char* field, const Name& dialogue) const {
    if (dialogue) config[field] = _shelf.Path(DialogueAsset(dialogue.text));
  }

  std::string AddText(const Clue& clue, const char* field, const Text& text) {
    return _shelf.AddText(ClueAsset(clue.id.text) + "/" + field, text);
  }

  std::vector<std::string> WriteLevels() {
    std::vector<std::string> paths;
    int levelIndex = 0;
    for (const Level& level : _case.levels) {
      // Counts a level even when its stage cannot be set, so the others keep their numbers: if the
      // second of three fails, the indices written are 1 and 3.
      ++levelIndex;
      if (const std::optional<Stage> stage = Stage::Set(level, _art, _project.diagnostics)) {
        paths.push_back(WriteLevel(level, *stage, _case.id, levelIndex, _shelf));
      }
    }
    return paths;
  }

  std::vector<std::string> WriteClues() {
    std::vector<std::string> paths;
    // Clues are numbered from 1 within their role: evidence, a suspect and more evidence get "1",
    // "1" and "2".
    std::array<int, std::variant_size_v<decltype(Clue::role)>> countByRole{};
    for (const Clue& clue : _case.clues) {
      // Fields dereferences the person found by a suspect's id, so a suspect without one has to be
      // passed over here. It takes no number either.
      if (clue.As<Suspect>() && !Find(_case.people, clue.id)) continue;
      // The role's type picks the overload of Fields, so a new kind of role needs one of its own
      // to compile.
      json config = std::visit([&](const auto& role) { return Fields(clue, role); }, clue.role);
      config["caseName"] = _case.id.Member();
      config["clueIndex"] = std::to_string(++countByRole[clue.role.index()]);
      config["clueName"] = AddText(clue, "name", clue.name);
      _shelf.SetPicture(config, "image", clue.picture, Shelf::kCardSide, _art);
      SetDialogue(config, "collectionDialogueConfig", clue.found);
      paths.push_back(_shelf.AddJson(ClueAsset(clue.id.text), config));
    }
    return paths;
  }

  json Fields(const Clue&, const Keepsake&) { return {{"type", "IconClue"}}; }
  json Fields(const Clue&, const Testimony&) { return {{"type", "DialogueClue"}}; }

  json Fields(const Clue& clue, const Evidence& evidence) {
    return {{"type", "PrisonerClue"}, {"desc", AddText(clue, "text", evidence.text)}};
  }

  json Fields(const Clue& clue, const Identification& identification) {
    json config = {{"type", "IdentifiableClue"},
                   {"miniGameConfig", WriteMiniGame(clue, _case, _art, _shelf)},
                   {"unlockConsumerStar", identification.stars},
                   {"checkConsumerLightning", identification.lightning}};
    SetDialogue(config, "unlockDialogue", identification.dialogue);
    return config;
  }

  json Fields(const Clue&, const Analysis& analysis) {
    json config = {
        {"type", "AnalyzableClue"}, {"waitTime", analysis.seconds}, {"finishConsumerStar", analysis.stars}};
    SetDialogue(config, "startDialogueConfig", analysis.start);
    SetDialogue(config, "resultDialogueConfig", analysis.result);
    return config;
  }

  json Fields(const Clue& clue, const Suspect& suspect) {
    const Person& person = *Find(_case.people, clue.id);
    if (suspect.culprit) _cast.AddExpression(person, kArrested);
    json config = {{"type", "SuspectsClue"},
                   {"person", _cast.Add(person)},
                   {"name", AddText(clue, "name", clue.name)},
                   {"gender", person.voice.female ? "Female" : "Male"},
                   {"relation", AddText(clue, "relation", suspect.relation)},
                   {"age", suspect.age},
                   {"bloodType", AddText(clue, "blood", suspect.blood)},
                   {"profession", AddText(clue, "profession", suspect.profession)},
                   {"isPrisoner", suspect.culprit},
                   {"chatConsumerStar", suspect.chatStars},
                   {"arrestConsumerStar", suspect.arrestStars}};
    SetDialogue(config, "chatDialogue", suspect.chat);
    SetDialogue(config, "arrestDialogue", suspect.arrest);
    for (const Name& name : suspect.features) {
      // The first push_back turns the missing field into an array, so a suspect with no known
      // feature gets no list at all.
      if (const Feature* feature = Find(_case.features, name)) {
        config["specialFeaturesList"].push_back(WriteTrait(clue, *feature));
      }
    }
    return config;
  }

  // Each pair of suspect and feature has an asset of its own, while the description is filed under
  // the feature alone: for "ann" and "scar" they are "Feature/ann_scar" and "Feature/scar".
  // DialogueWriter points at the same asset when a dialogue reveals the feature, so both must go
  // on using TraitAsset.
  std::string WriteTrait(const Clue& suspect, const Feature& feature) {
    return _shelf.AddJson(TraitAsset({suspect.id.text, feature.id.text}),
                          {{"type", "SpecialFeatures"},
                           {"icon", _shelf.AddPicture(feature.picture, Shelf::kIconSide, _art)},
                           {"desc", _shelf.AddText("Feature/" + feature.id.text, feature.text)}});
  }

  const Case& _case;
  CaseArt& _art;
  Project& _project;
  // Members are set up in this order: the shelf needs the texts, and the cast needs the shelf.
  TranslationTable _texts;
  Shelf _shelf;
  CastWriter _cast;
};

}  // namespace

void WriteCase(const Case& written, CaseArt& art, Project& project) {
  CaseWriter(written, art, project).Write();
}

}  // namespace bake
