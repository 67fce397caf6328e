/*
 * Turns each looking-same stage of a case into a job that paints the stage's pictures and compares
 * every pair, then runs all the jobs together. The artwork keys go into the job's recipe, so the
 * recipe depends on the pictures compared.
 */
#include "bake/cases/check/LookAlikes.h"

#include <fmt/format.h>

#include "bake/scenes/Effects.h"

namespace bake {
namespace {

constexpr int kPixels = 96;
// Two pictures are alike below this value: 0.004 fails, 0.005 passes.
constexpr double kLeastDifference = 0.005;

/// A job that fails when two of the pictures are alike, so that a sound stage is compared only once.
Blob Comparison(const std::vector<Name>& stage, CaseArt& art) {
  Recipe recipe("look-alikes 2");
  std::vector<std::pair<Name, Artwork>> artworks;
  for (const Name& name : stage) {
    if (const std::optional<LocalizedIllustration> picture = art.FindPicture(name)) {
      recipe.Add(artworks.emplace_back(name, picture->english.Square(kPixels)).second.key);
    }
  }
  // The artworks are captured by copy, as the job can run after this function has returned.
  return Blob(recipe, {}, [artworks] {
    std::vector<Picture> earlier;
    for (const auto& [name, artwork] : artworks) {
      Picture picture = artwork.paint();
      // Pictures are kept in painting order, so earlier[i] belongs to artworks[i]. Four distinct
      // pictures take six comparisons.
      for (size_t i = 0; i < earlier.size(); ++i) {
        if (Difference(earlier[i], picture) >= kLeastDifference) continue;
        throw ContentError(name.where,
                           fmt::format("'{}' looks the same as '{}'", name.text, artworks[i].first.text));
      }
      earlier.push_back(std::move(picture));
    }
    return std::string("distinct");
  });
}

}  // namespace

void CheckLookAlikes(const Case& checked, CaseArt& art, JobRunner& jobs) {
  std::vector<Blob> comparisons;
  for (const Clue& clue : checked.clues) {
    if (const auto* identification = clue.As<Identification>()) {
      for (const std::vector<Name>& stage : identification->game.stages)
        comparisons.push_back(Comparison(stage, art));
    }
  }
  jobs.Run("comparing pictures", comparisons);
}

}  // namespace bake
