/*
 * Reads a level as one of three kinds, chosen by which key is present. Differences and jigsaw
 * levels take a window on a room; search levels take limits, a tutorial and clue objects, whose
 * props come from clues read earlier.
 */
#include "bake/cases/read/LevelReader.h"

#include <fmt/format.h>

#include "bake/cases/read/Names.h"
#include "bake/scenes/Room.h"

namespace bake {
namespace {

// Keeps an absent number distinct from any value in the range.
std::optional<int> ReadOptionalInt(const Yaml& yaml, int min, int max) {
  return yaml ? std::optional(yaml.IntIn(min, max)) : std::nullopt;
}

// Only the width is written; the height follows from it. A width of 600 gives a height of 400 at
// 2/3 and 800 at 4/3.
std::optional<Box> ReadWindow(const Yaml& yaml, double heightPerWidth) {
  constexpr double kNarrowest = 400;
  if (!yaml) return std::nullopt;
  if (!yaml.IsList() || yaml.Size() != 3) {
    yaml.Error("expected [left, top, width]");
    return std::nullopt;
  }
  const Box window{yaml[0].Number(), yaml[1].Number(), yaml[2].Number(), yaml[2].Number() * heightPerWidth};
  // The bounds are grown by a hair so that rounding in the computed height does not reject a
  // window that just fits. A width of exactly 400 passes.
  if (window.width < kNarrowest || !Contains(Grown(Room::kBounds, 0.01, 0.01), window)) {
    yaml.Error(fmt::format("this window is {:.0f} x {:.0f}; it must be {} or wider and lie inside the room",
                           window.width, window.height, kNarrowest));
    return std::nullopt;
  }
  return window;
}

ClueObject ReadClueObject(const Yaml& yaml, const std::vector<Clue>& clues) {
  const Yaml options = Placement::Options(yaml);
  options.AllowKeys({"scale", "rotate", "flip", "prop", "after", "scan"});
  ClueObject object{Placement::ReadPose(yaml), ReadOptionalName(options["after"]),
                    options["scan"].Bool(true)};
  Placement& placement = object.placement;
  // The pose reader leaves the entry's name in `prop`, but here it names a clue, so it is moved
  // before `prop` is replaced.
  placement.clue = placement.prop;
  const Clue* clue = Find(clues, placement.clue);
  // A clue 'glove' with the picture 'red-glove' is drawn as 'red-glove' unless `prop` says
  // otherwise. An unknown clue is left for the structure check to report.
  placement.prop = options["prop"].String(clue ? clue->picture.text : "");
  return object;
}

}  // namespace

Level ReadLevel(const Yaml& yaml, const std::vector<Clue>& clues) {
  const auto allow = [&](auto... own) { yaml.AllowKeys({"name", "stars", "props", "without", own...}); };
  Level level{.id = ReadId(yaml),
              .name = Text::Read(yaml["name"]),
              .stars = ReadOptionalInt(yaml["stars"], 1, 30),
              .without = ReadNames(yaml["without"])};
  for (const Yaml& prop : yaml["props"].Items()) level.props.push_back(Placement::Read(prop));

  // The order decides when keys are mixed: with both `differences` and `jigsaw` this branch wins,
  // and `jigsaw` is not among its allowed keys.
  if (yaml["differences"]) {
    allow("differences", "window");
    level.kind = LevelKind::Differences;
    level.room = ReadName(yaml["differences"]);
    level.window = ReadWindow(yaml["window"], 2.0 / 3);
  } else if (yaml["jigsaw"]) {
    allow("jigsaw", "window");
    level.kind = LevelKind::Jigsaw;
    level.room = ReadName(yaml["jigsaw"]);
    level.window = ReadWindow(yaml["window"], 4.0 / 3);
  } else {
    // The kind is not set here, so a search level relies on the default of Level.
    allow("search", "seconds", "targets", "clues", "tutorial");
    level.room = ReadName(yaml["search"]);
    level.seconds = ReadOptionalInt(yaml["seconds"], 15, 600);
    level.targets = ReadOptionalInt(yaml["targets"], 4, 16);
    level.tutorial = ReadNames(yaml["tutorial"]);
    for (const Yaml& object : yaml["clues"].Items()) level.clues.push_back(ReadClueObject(object, clues));
  }
  return level;
}

}  // namespace bake
