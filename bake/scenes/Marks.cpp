/*
 * Writes the SVG markup of marks on a paper card, each kind varied by a seed. The seed picks
 * pieces from fixed tables or cycles through patterns by its remainder, and dice started from the
 * same seed vary the fingerprint and the signature further. DrawMark puts the card first, so that
 * the mark is painted over it.
 */
#include "bake/scenes/Marks.h"

#include <fmt/format.h>

#include <array>

#include "bake/scenes/Dice.h"

namespace bake {
namespace {

constexpr std::string_view kCard =
    R"(<rect x="3" y="3" width="194" height="194" rx="12" fill="#f6efdb" stroke="#1c1620" stroke-width="3"/>)";

// Leaves its element open, without dash pattern or closing slash, for Fingerprint to finish.
// Coordinates are relative to the core of the print.
std::string Ridge(int pattern, double radius, double lean) {
  switch (pattern) {
    case 0:
      return fmt::format(R"(<ellipse rx="{}" ry="{}")", radius, radius * 1.15);
    case 1:
      // The lean moves just the feet of the loop: radius 4 and lean 45 put them at x = 41 and 49,
      // while the arch stays centred on 0.
      return fmt::format(R"(<path d="M{0} 120Q{1} 60 {1} 0A{2} {2} 0 0 1 {2} 0Q{2} 60 {3} 120")",
                         lean - radius, -radius, radius, lean + radius);
    default:
      // The middle rises faster than the ends as the radius grows, so outer arches are steeper:
      // radius 4 gives ends at 99.2 and a middle at 78.2, radius 19 gives 81.2 and 56.45.
      return fmt::format(R"(<path d="M-90 {0}C-25 {0} -25 {1} 0 {1}S25 {0} 90 {0}")", 104 - radius * 1.2,
                         84 - radius * 1.45);
  }
}

std::string Fingerprint(int seed) {
  Dice dice(seed);
  // The side alternates by twos and the pattern by threes, so six seeds in a row meet every
  // pairing of the two.
  const double side = seed % 2 == 0 ? -1 : 1;
  std::string ridges;
  // Runs from 4 to 124 in 17 ridges; the outer ones reach past the fingertip and are cut off by
  // its clip path.
  for (double radius = 4; radius < 130; radius += 7.5) {
    const double dash = dice.Between(40, 110);
    ridges += Ridge(seed % 3, radius, 45 * side) + fmt::format(R"( stroke-dasharray="{:.0f} 6"/>)", dash);
  }
  const double core = dice.Between(84, 104);
  const double scar = 100 + side * dice.Between(28, 42);
  // The raw strings need the svg delimiter because a quoted url(#tip) contains the two characters
  // that would end a plain one. The scar is a stroke in the card's colour over the ridges, so it
  // looks like a gap in them.
  return fmt::format(
      R"svg(<clipPath id="tip"><path d="M100 18c38 0 60 36 60 86s-20 78-60 78-60-28-60-78 22-86 60-86z"/></clipPath>)svg"
      R"svg(<g clip-path="url(#tip)" fill="none" stroke-linecap="round">)svg"
      R"svg(<g transform="translate(100 {:.0f})" stroke="#2a2230" stroke-width="3.4">{}</g>)svg"
      R"svg(<path d="M{} {:.0f}l{} 24" stroke="#f6efdb" stroke-width="8"/></g>)svg",
      core, ridges, 100 + 58 * side, scar - 12, -44 * side);
}

std::string Shoeprint(int seed) {
  constexpr std::array<std::string_view, 6> kTreads{
      "M0 8h16", "M0 12l8-8 8 8",        "M8 8h.1M7 8a1 1 0 0 0 2 0 1 1 0 0 0-2 0",
      "M8 0v16", "M0 0l16 16M16 0L0 16", "M-4 4l8-8M0 16L16 0M12 20l8-8"};
  constexpr std::array<std::string_view, 4> kHeels{"M88 148v10a12 12 0 0 0 24 0v-10",
                                                   "M91 158a9 9 0 1 0 0-.1", "M90 148l20 20M110 148l-20 20",
                                                   "M86 151h28M88 164h24"};
  // Adding seed / 6 shifts the heel on each pass through the treads, so seeds 0 to 23 give all 24
  // pairs. With the seed alone, 0 and 12 would both pair tread 0 with heel 0; this way 12 gets
  // heel (12 + 2) % 4 = 2.
  return fmt::format(
      R"svg(<pattern id="tread" width="16" height="16" patternUnits="userSpaceOnUse">)svg"
      R"svg(<rect width="16" height="16" fill="#4a3328"/>)svg"
      R"svg(<path d="{}" fill="none" stroke="#f6efdb" stroke-width="3.6" stroke-linecap="round"/></pattern>)svg"
      R"svg(<g transform="rotate(14 100 100)" stroke="#4a3328" stroke-width="6" stroke-linejoin="round">)svg"
      R"svg(<path d="M96 17c26 0 40 36 37 62-2 18-10 28-11 44H80c-2-18-13-30-13-54 0-28 10-52 29-52z" fill="url(#tread)"/>)svg"
      R"svg(<path d="M78 138h44v22c0 30-44 30-44 0z" fill="#4a3328"/>)svg"
      R"svg(<path d="{}" fill="none" stroke="#f6efdb" stroke-width="4" stroke-linecap="round"/></g>)svg",
      kTreads[seed % kTreads.size()], kHeels[(seed + seed / kTreads.size()) % kHeels.size()]);
}

std::string Signature(int seed) {
  // Each capital ends at (62, 112), where the relative strokes take over, and a new one must end
  // there too. Seven strokes then reach x = 62 + 7 * 16 = 174.
  constexpr std::array<std::string_view, 3> kCapitals{
      "M24 112C56 104 72 44 56 48S38 134 28 122s22-8 34-10", "M66 62C50 30 14 92 30 116c10 12 26 2 32-4",
      "M22 120C34 90 38 50 42 56s0 44 4 44 14-46 18-42-8 56-2 54"};
  // Each stroke is 16 wide and ends on the line it began on: a hump, a small loop, a tall one, a low one.
  constexpr std::array<std::string_view, 4> kStrokes{"c4-22 12-22 9-6q0 9 7 6", "c20-10 6-28 3-12q0 14 13 12",
                                                     "c28-34 10-78 5-30q-2 34 11 30",
                                                     "q8-18 10-12c0 72-28 46 6 12"};
  constexpr std::array<std::string_view, 2> kFlourishes{"M34 160q66-22 136-12",
                                                        "M44 152q120-10 96 6t-40 6 70-12"};
  Dice dice(seed);
  std::string path(kCapitals[seed % kCapitals.size()]);
  // The cast drops the fraction, so a draw of 2.7 picks stroke 2.
  for (int i = 0; i < 7; ++i) path += kStrokes[static_cast<size_t>(dice.Between(0, kStrokes.size()))];
  path += kFlourishes[seed % kFlourishes.size()];
  return fmt::format(R"(<path d="{}" fill="none" stroke="#1f3550" stroke-width="3.4" stroke-linecap="round" )"
                     R"(stroke-linejoin="round"/>)",
                     path);
}

}  // namespace

std::optional<std::string> DrawMark(std::string_view kind, int seed) {
  const std::string card(kCard);
  if (kind == "fingerprint") return card + Fingerprint(seed);
  if (kind == "shoeprint") return card + Shoeprint(seed);
  if (kind == "signature") return card + Signature(seed);
  return std::nullopt;
}

}  // namespace bake
