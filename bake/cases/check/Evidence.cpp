/*
 * Checks that the evidence of a case singles out its culprits. Each culprit is tested alone: the
 * evidence that applies must exist and point only to features the culprit has, and no innocent
 * suspect may have all of them.
 */
#include <fmt/format.h>

#include "bake/cases/check/CaseChecks.h"

namespace bake {
namespace {

// Evidence without `against` applies to every culprit. The clue passed as culprit must hold a
// Suspect, since its role is used without a test.
void CheckCaseAgainst(const Clue& culprit, const Case& checked, Diagnostics& diagnostics) {
  std::vector<Name> shown;
  for (const Clue& clue : checked.clues) {
    const auto* evidence = clue.As<Evidence>();
    if (!evidence || (evidence->against && evidence->against.text != culprit.id.text)) continue;
    shown.push_back(evidence->points);
    if (!culprit.As<Suspect>()->Has(evidence->points.text)) {
      diagnostics.Error(evidence->points.where,
                        fmt::format("this points to '{}', which the culprit '{}' lacks",
                                    evidence->points.text, culprit.id.text));
    }
  }
  // Needed before the next loop: all_of is true for an empty list, so every innocent would be
  // reported as fitting.
  if (shown.empty()) return diagnostics.Error(culprit.id.where, "there is no evidence against this culprit");

  for (const Clue& clue : checked.clues) {
    const auto* other = clue.As<Suspect>();
    // Other culprits are skipped, so two culprits may share all their features.
    if (!other || other->culprit) continue;
    if (std::ranges::all_of(shown, [&](const Name& feature) { return other->Has(feature.text); })) {
      diagnostics.Error(clue.id.where, fmt::format("all the evidence against '{}' fits the innocent '{}' too",
                                                   culprit.id.text, clue.id.text));
    }
  }
}

}  // namespace

void CheckEvidence(const Case& checked, Diagnostics& diagnostics) {
  bool hasCulprit = false;
  for (const Clue& clue : checked.clues) {
    const auto* suspect = clue.As<Suspect>();
    if (!suspect || !suspect->culprit) continue;
    hasCulprit = true;
    CheckCaseAgainst(clue, checked, diagnostics);
  }
  if (!hasCulprit) diagnostics.Error(checked.where, "a case needs a culprit");
}

}  // namespace bake
