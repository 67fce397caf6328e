/*
 * Answers questions that need more than one part of a case; a name that matches nothing leads to
 * an empty result or null, not to an error.
 */
#include "bake/cases/Case.h"

namespace bake {

std::vector<Trait> Case::Traits(const std::string& pattern) const {
  std::vector<Trait> traits;
  for (const Clue& clue : clues) {
    const auto* suspect = clue.As<Suspect>();
    if (!suspect) continue;
    for (const Name& feature : suspect->features) {
      if (pattern == clue.id.text || pattern == feature.text ||
          pattern == clue.id.text + "." + feature.text) {
        traits.push_back({clue.id.text, feature.text});
      }
    }
  }
  return traits;
}

const Name& Case::PictureOf(const MiniGame& game) const {
  const Clue* result = Find(clues, game.gives);
  return game.picture || !result ? game.picture : result->picture;
}

const Level* Case::OpenedBy(const Dialogue& dialogue) const {
  // `unlocks` wins over `plays`. The first level counts as opened by no dialogue, so it gives null
  // as well.
  const Level* level = Find(levels, dialogue.unlocks ? dialogue.unlocks : dialogue.plays);
  return level == levels.data() ? nullptr : level;
}

}  // namespace bake
