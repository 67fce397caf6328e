/*
 * Simulates how far a player gets, as growing sets of owned and paid clues, open levels and played
 * dialogues. The constructor plays the first dialogue and settles; after that a caller asks for
 * the offers, pays for some and settles again.
 */
#include "bake/cases/check/Playthrough.h"

namespace bake {

// The case must have at least one level and one dialogue, and its opening must come first.
Playthrough::Playthrough(const Case& played) : _case(&played) {
  _open.insert(&played.levels.front());
  Play(played.dialogues.front().id);
  Settle();
}

int Playthrough::Cost(const Clue& clue) {
  if (const auto* identification = clue.As<Identification>()) return identification->stars;
  if (const auto* analysis = clue.As<Analysis>()) return analysis->stars;
  if (const auto* suspect = clue.As<Suspect>()) return suspect->chatStars;
  return 0;
}

Name Playthrough::DialogueOf(const Clue& clue) {
  if (const auto* identification = clue.As<Identification>()) return identification->dialogue;
  if (const auto* analysis = clue.As<Analysis>()) return analysis->result;
  if (const auto* suspect = clue.As<Suspect>()) return suspect->chat;
  return {};
}

std::vector<const Clue*> Playthrough::Offers() const {
  std::vector<const Clue*> offers;
  for (const Clue& clue : _case->clues) {
    if (Owns(clue) && Cost(clue) > 0 && !_paid.contains(&clue)) offers.push_back(&clue);
  }
  return offers;
}

void Playthrough::Pay(const Clue& clue) {
  _paid.insert(&clue);
  _spent += Cost(clue);
  Play(DialogueOf(clue));
}

void Playthrough::Settle() {
  // These sets only grow, so an equal sum means that nothing changed. Rounds repeat because a clue
  // found late can open an earlier level.
  const auto progress = [this] { return _owned.size() + _open.size() + _played.size(); };
  for (size_t before = 0; before != progress();) {
    before = progress();
    for (const Level& level : _case->levels) {
      // The threshold is compared with all stars earned, not with those left after spending.
      if (level.stars && *level.stars <= StarsEarned()) _open.insert(&level);
      if (!IsOpen(level)) continue;
      for (const ClueObject& object : level.clues) {
        if (IsPremiseMet(object.after)) Collect(object.placement.clue);
      }
    }
    for (const Clue& clue : _case->clues) {
      if (!Owns(clue)) continue;
      Play(clue.found);
      if (const auto* analysis = clue.As<Analysis>()) Play(analysis->start);
      const auto* identification = clue.As<Identification>();
      // The prize of a mini game is collected here, so Pay alone does not yet give it.
      if (identification && _paid.contains(&clue)) Collect(identification->game.gives.text);
    }
  }
}

void Playthrough::Play(const Name& name) {
  const Dialogue* dialogue = Find(_case->dialogues, name);
  // A dialogue takes effect once; the failed insert stops a repeat.
  if (!dialogue || !_played.insert(dialogue).second) return;
  for (const Name& clue : dialogue->gives) Collect(clue.text);
  for (const Name& pattern : dialogue->reveals) {
    for (const Trait& trait : _case->Traits(pattern.text)) _known.insert(trait);
  }
  if (const Level* level = _case->OpenedBy(*dialogue)) _open.insert(level);
}

void Playthrough::Collect(std::string_view clue) { _owned.insert(Find(_case->clues, clue)); }

// A premise that names no clue is met at once, a suspect when owned, and any other clue only when
// its step is paid for.
bool Playthrough::IsPremiseMet(const Name& premise) const {
  const Clue* clue = Find(_case->clues, premise);
  return !clue || (clue->As<Suspect>() ? Owns(*clue) : _paid.contains(clue));
}

}  // namespace bake
