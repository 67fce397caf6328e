#pragma once

#include <algorithm>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "bake/cases/CaseId.h"
#include "bake/scenes/Placement.h"
#include "bake/sound/Voice.h"
#include "bake/text/Text.h"

namespace bake {

/// A name as it was written, for something that may or may not exist; empty where none was given.
struct Name {
  std::string text;
  Location where;

  explicit operator bool() const { return !text.empty(); }
};

/// Someone who speaks or is suspected.
struct Person {
  Name id;
  Text name;
  Yaml look;
  Voice voice;
};

/// Something that tells suspects apart.
struct Feature {
  Name id;
  Name picture;
  Text text;
};

enum class MiniGameKind { Empty, TurnThings, CrackPassword, Splicing, LookingSame, FollowTips };

/// The game in which a clue is checked.
struct MiniGame {
  /// How many pictures a stage of the looking-same game shows.
  static constexpr size_t kStagePictures = 6;

  MiniGameKind kind = MiniGameKind::Empty;
  Name gives;
  /// When empty, that of the clue it gives.
  Name picture;
  /// Codes, fragments or cells.
  int count = 0;
  std::vector<Name> decoys;
  /// The target comes first in each.
  std::vector<std::vector<Name>> stages;
};

/// The roles a clue can have.
struct Keepsake {};
struct Testimony {};
struct Identification {
  MiniGame game;
  Name dialogue;
  int stars = 1;
  int lightning = 10;
};
struct Analysis {
  int seconds = 0;
  Name start, result;
  int stars = 1;
};
struct Evidence {
  Name points;
  /// When empty, every culprit.
  Name against;
  Text text;
};
struct Suspect {
  Text relation, profession, blood;
  int age = 0;
  std::vector<Name> features;
  Name chat, arrest;
  bool culprit = false;
  int chatStars = 1;
  int arrestStars = 1;

  bool Has(const std::string& feature) const {
    return std::ranges::find(features, feature, &Name::text) != features.end();
  }
};

/// Anything the player collects. A suspect's id is also that of their person.
struct Clue {
  Name id;
  Text name;
  Name picture;
  Name found;
  std::variant<Keepsake, Testimony, Identification, Analysis, Evidence, Suspect> role;

  template <typename Role>
  const Role* As() const {
    return std::get_if<Role>(&role);
  }
};

/// An object of a level that yields a clue.
struct ClueObject {
  Placement placement;
  Name after;
  bool scan = true;
};

enum class LevelKind { Search, Differences, Jigsaw };

/// One level: a game played in a room.
struct Level {
  static constexpr int kStars = 5;

  Name id;
  Text name;
  LevelKind kind = LevelKind::Search;
  Name room;
  std::optional<Box> window;
  std::optional<int> seconds, targets;
  /// The stars that open it, when no dialogue does.
  std::optional<int> stars;
  std::vector<ClueObject> clues;
  std::vector<Placement> props;
  std::vector<Name> without;
  std::vector<Name> tutorial;
};

/// What is behind a dialogue: a room or a picture.
struct Background {
  Name name;
  std::optional<double> focus;
};

/// One thing said. The text is as the game shows it, emphasis turned into tags.
struct Line {
  /// Empty for the narrator.
  Name speaker;
  std::string expression;
  Text text;
  std::vector<Name> cards;
};

/// A scene of the story, and what the player gains by it.
struct Dialogue {
  static constexpr std::string_view kOpening = "opening";
  static constexpr std::string_view kBeforeArrest = "before-arrest";
  static constexpr std::string_view kEnding = "ending";

  Name id;
  Background background;
  std::vector<std::variant<Line, Background>> steps;
  std::vector<Name> gives, reveals;
  Name unlocks, plays;
};

/// One suspect's having one feature: what the player learns, and the game keeps, separately for each suspect.
struct Trait {
  std::string suspect, feature;

  auto operator<=>(const Trait&) const = default;
};

/// Everything that a case's files say, by name and not yet checked.
struct Case {
  CaseId id;
  Location where;
  Text title, tagline;
  Name cover;
  /// The team included.
  std::vector<Person> people;
  std::vector<Feature> features;
  std::vector<Clue> clues;
  std::vector<Level> levels;
  /// The opening comes first.
  std::vector<Dialogue> dialogues;

  /// The traits meant by "vera", "glasses" or "vera.glasses".
  std::vector<Trait> Traits(const std::string& pattern) const;
  const Name& PictureOf(const MiniGame& game) const;
  /// The level that a dialogue opens, by `unlocks` or by playing it.
  const Level* OpenedBy(const Dialogue& dialogue) const;
};

template <typename Named>
const Named* Find(const std::vector<Named>& list, std::string_view id) {
  const auto found = std::ranges::find_if(list, [id](const Named& named) { return named.id.text == id; });
  return found == list.end() ? nullptr : &*found;
}

template <typename Named>
const Named* Find(const std::vector<Named>& list, const Name& name) {
  return Find(list, std::string_view(name.text));
}

}  // namespace bake
