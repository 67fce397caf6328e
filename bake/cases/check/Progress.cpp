/*
 * Plays a case to its end and reports what a player could not reach or afford. The checks run from
 * coarse to fine, and each runs only if the one before it passed: everything is reached, the total
 * cost is covered, and no order of spending tried here gets stuck.
 */
#include <fmt/format.h>

#include "bake/cases/check/CaseChecks.h"
#include "bake/cases/check/Playthrough.h"

namespace bake {
namespace {

// The playthrough is taken by value, so a step can be tried without changing the caller's own.
Playthrough After(Playthrough play, const Clue& clue) {
  play.Pay(clue);
  play.Settle();
  return play;
}

/// Pays for everything, whatever it costs.
Playthrough PlayOut(const Case& played) {
  Playthrough play(played);
  for (;;) {
    const std::vector<const Clue*> offers = play.Offers();
    if (offers.empty()) return play;
    // The offers point to clues of the case, so they stay valid while paying. Each round pays for
    // at least one clue, which ends the loop.
    for (const Clue* offer : offers) play.Pay(*offer);
    play.Settle();
  }
}

bool CheckEverythingIsReached(const Case& checked, const Playthrough& end, Diagnostics& diagnostics) {
  // The diagnostics may already hold errors, so only an increase in their count means failure.
  const size_t errorsBefore = diagnostics.ErrorCount();
  for (const Level& level : checked.levels) {
    if (!end.IsOpen(level))
      diagnostics.Error(level.id.where, fmt::format("the level '{}' never opens", level.id.text));
  }
  for (const Clue& clue : checked.clues) {
    if (!end.Owns(clue))
      diagnostics.Error(clue.id.where, fmt::format("the player never gets '{}'", clue.id.text));
    if (!clue.As<Suspect>()) continue;
    for (const Trait& trait : checked.Traits(clue.id.text)) {
      if (end.Knows(trait)) continue;
      diagnostics.Error(clue.id.where,
                        fmt::format("the player never learns '{}.{}', so nobody can be arrested",
                                    trait.suspect, trait.feature));
    }
  }
  return diagnostics.ErrorCount() == errorsBefore;
}

bool CheckTotalCost(const Case& checked, const Playthrough& end, Diagnostics& diagnostics) {
  int cost = end.StarsSpent();
  for (const Clue& clue : checked.clues) {
    // A playthrough never pays for arrests, so they are added here for all suspects. With 20 stars
    // spent and three arrests at 2 each, the cost is 26, too much for 25 earned.
    if (const auto* suspect = clue.As<Suspect>()) cost += suspect->arrestStars;
  }
  if (cost <= end.StarsEarned()) return true;
  diagnostics.Error(checked.where,
                    fmt::format("with every wrong arrest the case costs {} stars, but its levels give {}",
                                cost, end.StarsEarned()));
  return false;
}

/// Plays as the unluckiest player would, who pays for what opens a level only when nothing else is on offer.
void CheckSpendingOrder(const Case& checked, Diagnostics& diagnostics) {
  Playthrough play(checked);
  for (std::vector<const Clue*> offers; !(offers = play.Offers()).empty();) {
    // This refers to a clue of the case, not to an element of `offers`, so it outlives the erasing
    // below.
    const Name& waiting = offers.front()->id;
    // Drops what the player cannot afford now. With 9 of 10 stars spent, an offer of 1 stays and
    // one of 2 goes.
    std::erase_if(offers, [&](const Clue* offer) {
      return play.StarsSpent() + Playthrough::Cost(*offer) > play.StarsEarned();
    });
    if (offers.empty()) {
      return diagnostics.Error(
          waiting.where,
          fmt::format("a player can spend {} of the {} stars on offer and then be stuck, unable to pay "
                      "for '{}'; open another level sooner",
                      play.StarsSpent(), play.StarsEarned(), waiting.text));
    }
    // Each offer is tried on a copy, settled, and judged by the stars then earned. If one leads to
    // 15 and another leaves 10, the second is taken; on a tie the first offer wins.
    const Clue* worst =
        std::ranges::min(offers, {}, [&](const Clue* offer) { return After(play, *offer).StarsEarned(); });
    play = After(play, *worst);
  }
}

}  // namespace

void CheckProgress(const Case& checked, Diagnostics& diagnostics) {
  const Playthrough end = PlayOut(checked);
  if (!CheckEverythingIsReached(checked, end, diagnostics)) return;
  if (CheckTotalCost(checked, end, diagnostics)) CheckSpendingOrder(checked, diagnostics);
}

}  // namespace bake
