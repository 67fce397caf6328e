/*
 * Follows the names in a case and reports those that lead nowhere or to something of the wrong
 * sort. A first pass over the fixed dialogues and the clues records the occasion on which each
 * dialogue plays; the later pass over the dialogues judges them by that record. Errors do not stop
 * the walk, so one run can report many.
 */
#include <fmt/format.h>

#include <map>
#include <set>

#include "bake/cases/check/CaseChecks.h"

namespace bake {
namespace {

/// Why a dialogue plays, which decides what it may do.
enum class Occasion { Unprompted, Step, Closing };

/// Walks one case, following every name in it.
class StructureCheck {
 public:
  StructureCheck(const Case& checked, Diagnostics& diagnostics) : _case(checked), _diagnostics(diagnostics) {}

  // The dialogues must be checked last: their check reads the occasions that the clues register,
  // and would otherwise report dialogues as never played.
  void Run() {
    UseIfWritten(Dialogue::kOpening, Occasion::Unprompted);
    UseIfWritten(Dialogue::kBeforeArrest, Occasion::Closing);
    UseIfWritten(Dialogue::kEnding, Occasion::Closing);
    for (const Clue& clue : _case.clues) {
      Use(clue.found, Occasion::Unprompted);
      // The type of the role picks the overload of Check, so a new role does not compile until it
      // has one.
      std::visit([&](const auto& role) { Check(clue, role); }, clue.role);
    }
    for (const Feature& feature : _case.features) {
      // Traits is asked for suspect ids as well as feature ids, so an id shared by both would be
      // ambiguous.
      if (Find(_case.people, feature.id)) Error(feature.id, "'{}' is both a feature and a person");
      if (_case.Traits(feature.id.text).empty()) Error(feature.id, "no suspect has the feature '{}'");
    }
    if (std::ssize(_case.levels) != _case.id.LevelCount()) {
      _diagnostics.Error(_case.where, fmt::format("the star table has {} levels for this case, not {}",
                                                  _case.id.LevelCount(), _case.levels.size()));
    }
    for (const Level& level : _case.levels) Check(level);
    for (const Dialogue& dialogue : _case.dialogues) Check(dialogue);
  }

 private:
  // The pattern is parsed at run time and gets the name as its one argument, so it may have no
  // more than one plain placeholder.
  void Error(const Name& name, std::string_view pattern) {
    _diagnostics.Error(name.where, fmt::format(fmt::runtime(pattern), name.text));
  }

  // An empty name gives no error, so optional names can be passed as they are. The result can be
  // null either way, so callers must test it.
  template <typename Named>
  const Named* Resolve(const std::vector<Named>& list, const Name& name, std::string_view what) {
    const Named* found = Find(list, name);
    if (name && !found) _diagnostics.Error(name.where, fmt::format("there is no {} '{}'", what, name.text));
    return found;
  }

  // A fixed dialogue that is not written is passed over without an error.
  void UseIfWritten(std::string_view id, Occasion occasion) {
    if (const Dialogue* dialogue = Find(_case.dialogues, id)) Use(dialogue->id, occasion);
  }

  const Dialogue* Use(const Name& name, Occasion occasion) {
    const Dialogue* dialogue = Resolve(_case.dialogues, name, "dialogue");
    // The first occasion is kept. A second use is an error even when both occasions are the same,
    // since each dialogue has a single entry.
    if (dialogue && !_occasions.emplace(name.text, occasion).second) {
      Error(name, "the dialogue '{}' already has another use");
    }
    return dialogue;
  }

  void Check(const Clue&, const Keepsake&) {}
  void Check(const Clue&, const Testimony&) {}

  void Check(const Clue& clue, const Identification& identification) {
    Use(identification.dialogue, Occasion::Step);
    const MiniGame& game = identification.game;
    const Clue* result = Resolve(_case.clues, game.gives, "clue");
    // Comparing addresses works because both pointers lead into the clue list of the case.
    if (result == &clue) Error(game.gives, "'{}' cannot give itself");
    if (result && !result->found) Error(game.gives, "a mini game gives '{}', so it needs a 'found' dialogue");
    for (const Name& decoy : game.decoys) {
      if (decoy.text == _case.PictureOf(game).text)
        Error(decoy, "'{}' is the thing to be found, not a decoy");
    }
  }

  void Check(const Clue&, const Analysis& analysis) {
    Use(analysis.start, Occasion::Step);
    Use(analysis.result, Occasion::Step);
  }

  void Check(const Clue&, const Evidence& evidence) {
    Resolve(_case.features, evidence.points, "feature");
    // Evidence against nobody in particular has an empty name here and skips the test.
    if (const Clue* accused = Resolve(_case.clues, evidence.against, "suspect")) {
      const auto* suspect = accused->As<Suspect>();
      if (!suspect || !suspect->culprit) Error(evidence.against, "'{}' is not a culprit");
    }
  }

  void Check(const Clue& clue, const Suspect& suspect) {
    std::set<std::string> features;
    for (const Name& feature : suspect.features) {
      Resolve(_case.features, feature, "feature");
      if (!features.insert(feature.text).second) Error(feature, "'{}' is listed twice");
    }
    Use(suspect.chat, Occasion::Step);
    if (const Dialogue* arrest = Use(suspect.arrest, Occasion::Closing)) {
      // Index 1 is the second step. A dialogue with one step, or with something other than a line
      // there, gives null and the same error as a wrong speaker.
      const Line* second = arrest->steps.size() > 1 ? std::get_if<Line>(&arrest->steps[1]) : nullptr;
      if (!second || second->speaker.text != clue.id.text) {
        // The name is put together so that the message shows the suspect but points to the arrest
        // dialogue.
        Error({clue.id.text, arrest->id.where}, "the second step of this arrest must be a line of '{}'");
      }
    }
  }

  void Check(const Level& level) {
    // The address tells the first level apart. Only in case number 0 is it also the tutorial.
    const bool isFirst = &level == _case.levels.data();
    if (isFirst && level.stars) Error(level.id, "'{}' is the first level, which is always open");
    const bool isTutorial = isFirst && _case.id.number == 0;
    // The size is tested first, so the two elements are read only when they exist.
    if (isTutorial && (level.tutorial.size() != 2 || level.tutorial[0].text == level.tutorial[1].text)) {
      Error(level.id, "'{}' is the tutorial: a search level that names two props in 'tutorial'");
    }
    if (!isTutorial && !level.tutorial.empty()) Error(level.id, "'{}' is not the tutorial level");

    std::set<std::string> placed;
    for (const ClueObject& object : level.clues) {
      const Name clue{object.placement.clue, object.placement.where};
      Resolve(_case.clues, clue, "clue");
      if (!placed.insert(clue.text).second) Error(clue, "'{}' is placed twice");
      const Clue* premise = Resolve(_case.clues, object.after, "clue");
      // Only these roles can satisfy a premise in Playthrough: a suspect by being owned, the
      // others by being paid for. A keepsake costs nothing, is never offered, and would block its
      // object forever.
      if (premise && !premise->As<Suspect>() && !premise->As<Identification>() && !premise->As<Analysis>()) {
        Error(object.after, "'after' takes a suspect or a clue to identify or analyze, which '{}' is not");
      }
    }
  }

  void Check(const Dialogue& dialogue) {
    for (const Name& clue : dialogue.gives) Resolve(_case.clues, clue, "clue");
    for (const Name& trait : dialogue.reveals) {
      if (_case.Traits(trait.text).empty()) Error(trait, "'{}' is no feature of a suspect");
    }
    CheckLevelsOpened(dialogue);
    CheckLines(dialogue);

    const auto occasion = _occasions.find(dialogue.id.text);
    // Without an occasion the rules below cannot be applied, so the check ends here.
    if (occasion == _occasions.end()) return Error(dialogue.id, "nothing plays the dialogue '{}'");
    if (dialogue.plays && occasion->second != Occasion::Unprompted) {
      Error(dialogue.plays, "only the opening and 'found' dialogues may end by playing a level");
    }
    const bool grants = !dialogue.gives.empty() || !dialogue.reveals.empty() || dialogue.unlocks;
    // Playthrough has no step that plays a closing dialogue, so what one grants would not count as
    // progress.
    if (grants && occasion->second == Occasion::Closing)
      Error(dialogue.id, "'{}' comes too late to grant anything");
  }

  void CheckLevelsOpened(const Dialogue& dialogue) {
    const Level* unlocked = Resolve(_case.levels, dialogue.unlocks, "level");
    const Level* played = Resolve(_case.levels, dialogue.plays, "level");
    const Level* first = _case.levels.data();
    // With no levels `first` is null, as is an unresolved name, so the pointer is tested before
    // the comparison.
    if (unlocked && unlocked == first)
      Error(dialogue.unlocks, "'{}' is the first level, which is always open");
    if (unlocked && unlocked->stars) Error(dialogue.unlocks, "'{}' opens with stars, not by a dialogue");
    if (played && played->stars) Error(dialogue.plays, "'{}' opens with stars, not by a dialogue");
    // Unlocking a level and playing that same one is fine, and so is unlocking it and playing the
    // first, which is open already. Unlocking one and playing a different later level would open
    // two.
    if (unlocked && played && played != unlocked && played != first) {
      Error(dialogue.plays, "playing '{}' opens it, and a dialogue opens only one level");
    }
  }

  void CheckLines(const Dialogue& dialogue) {
    bool someoneSpoke = false;
    for (const auto& step : dialogue.steps) {
      const auto* line = std::get_if<Line>(&step);
      if (!line) continue;
      Resolve(_case.people, line->speaker, "person");
      // A line without a speaker is the narrator's and may come only before the first speaker. In
      // the order narrator, person, narrator, the third line is reported.
      if (!line->speaker && someoneSpoke)
        Error(line->speaker, "the narrator would seem to be the last speaker here");
      // Steps that are not lines are skipped above and leave this as it is.
      someoneSpoke = someoneSpoke || line->speaker;
      for (const Name& card : line->cards) Resolve(_case.clues, card, "clue");
    }
  }

  const Case& _case;
  Diagnostics& _diagnostics;
  // Keyed by dialogue id; filled by Use and read when the dialogues are checked.
  std::map<std::string, Occasion> _occasions;
};

}  // namespace

void CheckStructure(const Case& checked, Diagnostics& diagnostics) {
  StructureCheck(checked, diagnostics).Run();
}

}  // namespace bake
