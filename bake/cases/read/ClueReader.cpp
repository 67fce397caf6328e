/*
 * Turns YAML entries into clues, each with one role. Ordinary clues choose theirs by the key
 * present; suspects become clues whose name and picture come from the matching person. Errors are
 * reported on the entry while a value is still returned, so later entries are read as well.
 */
#include "bake/cases/read/ClueReader.h"

#include <fmt/format.h>

#include <cstdlib>

#include "bake/cases/read/Names.h"
#include "bake/scenes/Tearing.h"

namespace bake {
namespace {

constexpr size_t kFewestDecoys = 5;
constexpr size_t kMostFeatures = 4;
constexpr int kGridCells = 60;

int ReadStars(const Yaml& yaml) { return yaml.IntIn(1, Level::kStars, 1); }

// A stage is a list of names or a single name with a slash and a seed. Here 'cup/7' grows to
// 'cup/7', 'cup/8', 'cup/9' and so on, until the stage is full.
std::vector<Name> ReadStage(const Yaml& yaml) {
  std::vector<Name> pictures = ReadNames(yaml);
  // One generated picture stands for itself and the next seeds.
  if (const size_t slash = yaml.IsScalar() ? yaml.String().find('/') : std::string::npos;
      slash != std::string::npos) {
    const std::string first = yaml.String();
    const long seed = std::strtol(first.c_str() + slash + 1, nullptr, 10);
    while (pictures.size() < MiniGame::kStagePictures) {
      // The size is taken before the push: with one picture present and seed 7, the next is 7 + 1
      // = 8.
      pictures.push_back(
          {fmt::format("{}/{}", first.substr(0, slash), seed + std::ssize(pictures)), yaml.Where()});
    }
  }
  // The short form has been filled up by now, so it is mainly written lists of the wrong length
  // that fail.
  if (pictures.size() != MiniGame::kStagePictures) {
    yaml.Error(fmt::format("a stage has exactly {} pictures", MiniGame::kStagePictures));
  }
  return pictures;
}

// Shares its YAML node with ReadIdentification, so the allowed keys include `dialogue`, `stars`
// and `lightning`, which are read there. Each known kind must call `allow` with its own keys, or
// they go unchecked.
MiniGame ReadMiniGame(const Yaml& yaml) {
  const auto allow = [&](auto... own) {
    yaml.AllowKeys({"game", "gives", "dialogue", "stars", "lightning", own...});
  };
  MiniGame game{.gives = ReadName(yaml["gives"]), .picture = ReadOptionalName(yaml["picture"])};
  const Name kind = ReadName(yaml["game"]);
  if (kind.text == "turn-things") {
    allow("picture", "decoys");
    game.kind = MiniGameKind::TurnThings;
    game.decoys = ReadNames(yaml["decoys"]);
    if (game.decoys.size() < kFewestDecoys)
      yaml.Error(fmt::format("a pile needs {} or more decoys", kFewestDecoys));
  } else if (kind.text == "splicing") {
    allow("picture", "pieces");
    game.kind = MiniGameKind::Splicing;
    // `count` holds the number of pieces for this kind; other kinds use it for their own `count`
    // key.
    game.count = yaml["pieces"].IntIn(Tearing::kFewestPieces, Tearing::kMostPieces, 6);
  } else if (kind.text == "looking-same") {
    allow("stages");
    game.kind = MiniGameKind::LookingSame;
    for (const Yaml& stage : yaml["stages"].Items()) game.stages.push_back(ReadStage(stage));
    if (game.stages.empty()) yaml.Error("looking-same needs stages");
  } else if (kind.text == "crack-password") {
    allow("count");
    game.kind = MiniGameKind::CrackPassword;
    game.count = yaml["count"].IntIn(1, 4, 2);
  } else if (kind.text == "follow-tips") {
    allow("picture", "count");
    game.kind = MiniGameKind::FollowTips;
    game.count = yaml["count"].IntIn(1, kGridCells, 3);
  } else if (kind.text == "empty") {
    // Has no keys of its own and leaves the kind at its default.
    allow();
  } else if (kind) {
    // The keys are not checked for an unknown kind, so a mistyped kind does not bring an error for
    // its keys too.
    yaml["game"].Error(fmt::format("there is no mini game '{}'", kind.text));
  }
  return game;
}

Identification ReadIdentification(const Yaml& yaml) {
  return {ReadMiniGame(yaml), ReadOptionalName(yaml["dialogue"]), ReadStars(yaml["stars"]),
          yaml["lightning"].IntIn(1, 100, 10)};
}

Analysis ReadAnalysis(const Yaml& yaml) {
  yaml.AllowKeys({"minutes", "start", "result", "stars"});
  // Minutes are stored as seconds: 30 becomes 1800.
  return {yaml["minutes"].IntIn(1, 30) * 60, ReadOptionalName(yaml["start"]), ReadName(yaml["result"]),
          ReadStars(yaml["stars"])};
}

Evidence ReadEvidence(const Yaml& yaml) {
  yaml.AllowKeys({"points", "against", "text"});
  return {ReadName(yaml["points"]), ReadOptionalName(yaml["against"]), Text::Read(yaml["text"])};
}

Text ReadBlood(const Yaml& yaml) {
  const std::string group = yaml.String();
  // A group that is left out is not an error here; only a written one must match.
  if (yaml && group != "A" && group != "B" && group != "AB" && group != "O")
    yaml.Error("expected A, B, AB or O");
  return {.en = group, .zh = group + "型", .where = yaml.Where()};
}

}  // namespace

Clue ReadClue(const Yaml& yaml) {
  yaml.AllowKeys({"name", "picture", "found", "testimony", "identify", "analyze", "evidence"});
  Clue clue{ReadId(yaml), Text::Read(yaml["name"]), ReadName(yaml["picture"]),
            ReadOptionalName(yaml["found"])};
  // A Keepsake means that no role has been assigned yet. With both `identify` and `evidence` the
  // second call reports an error and still replaces the role, so the clue ends up as evidence.
  const auto assign = [&](auto role) {
    if (!clue.As<Keepsake>()) yaml.Error("a clue has only one of testimony, identify, analyze and evidence");
    clue.role = std::move(role);
  };
  // This key is a plain flag, so its value counts; for the others below being present is enough.
  if (yaml["testimony"].Bool()) assign(Testimony{});
  if (yaml["identify"]) assign(ReadIdentification(yaml["identify"]));
  if (yaml["analyze"]) assign(ReadAnalysis(yaml["analyze"]));
  if (yaml["evidence"]) assign(ReadEvidence(yaml["evidence"]));
  return clue;
}

Clue ReadSuspect(const Yaml& yaml, const std::vector<Person>& people) {
  yaml.AllowKeys({"relation", "profession", "age", "blood", "features", "chat", "culprit", "arrest", "found",
                  "chatStars", "arrestStars"});
  Suspect suspect{.relation = Text::Read(yaml["relation"]),
                  .profession = Text::Read(yaml["profession"]),
                  .blood = ReadBlood(yaml["blood"]),
                  .age = yaml["age"].IntIn(1, 120),
                  .features = ReadNames(yaml["features"]),
                  .chat = ReadName(yaml["chat"]),
                  .arrest = ReadOptionalName(yaml["arrest"]),
                  .culprit = yaml["culprit"].Bool(),
                  .chatStars = ReadStars(yaml["chatStars"]),
                  .arrestStars = ReadStars(yaml["arrestStars"])};
  // Catches both mismatches: a culprit without an arrest dialogue, and an arrest dialogue for an
  // innocent.
  if (suspect.culprit != bool(suspect.arrest))
    yaml.Error("a culprit, and only a culprit, has an arrest dialogue");
  if (suspect.features.empty() || suspect.features.size() > kMostFeatures) {
    yaml.Error(fmt::format("a suspect has 1 to {} features", kMostFeatures));
  }

  // The suspect is moved from here, so the checks on it have to come earlier.
  Clue clue{.id = ReadId(yaml), .found = ReadOptionalName(yaml["found"]), .role = std::move(suspect)};
  // A suspect entry has no name or picture keys. Without a matching person both stay empty and the
  // error is reported below.
  if (const Person* person = Find(people, clue.id)) {
    clue.name = person->name;
    clue.picture = {"person/" + clue.id.text, yaml.Where()};
  } else {
    yaml.Error(fmt::format("there is no person '{}'", clue.id.text));
  }
  return clue;
}

}  // namespace bake
