#pragma once

#include <set>
#include <vector>

#include "bake/cases/Case.h"

namespace bake {

/// A player's progress in a structurally sound case. Whatever costs no stars is done as soon as it can be,
/// and every open level is played to five stars, so the only choice left is what to pay for next.
class Playthrough {
 public:
  explicit Playthrough(const Case& played);

  /// The stars that the step on this clue costs (unlocking, finishing, questioning); 0 when it has none.
  static int Cost(const Clue& clue);
  /// The dialogue that follows that step; empty when there is none.
  static Name DialogueOf(const Clue& clue);

  /// The owned clues whose step is still to be paid for.
  std::vector<const Clue*> Offers() const;
  /// Takes the step and plays its dialogue, and stops there.
  void Pay(const Clue& clue);
  /// Does all that is free.
  void Settle();

  int StarsEarned() const { return static_cast<int>(_open.size()) * Level::kStars; }
  int StarsSpent() const { return _spent; }
  bool Owns(const Clue& clue) const { return _owned.contains(&clue); }
  bool IsOpen(const Level& level) const { return _open.contains(&level); }
  bool Knows(const Trait& trait) const { return _known.contains(trait); }

 private:
  void Play(const Name& name);
  void Collect(std::string_view clue);
  bool IsPremiseMet(const Name& premise) const;

  const Case* _case;
  std::set<const Clue*> _owned, _paid;
  std::set<const Level*> _open;
  std::set<const Dialogue*> _played;
  std::set<Trait> _known;
  int _spent = 0;
};

}  // namespace bake
