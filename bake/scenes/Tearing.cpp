/*
 * Cuts a square sheet into rows of fragments along random torn lines and paints single fragments
 * of a printed picture. The constructor first lays the lines between rows, then divides the rows
 * from left to right, recording outlines and the seams between neighbours. Neighbours take their
 * border points from the same line, so they fit together exactly. All randomness comes from one
 * Dice in a fixed order of calls, so adding or moving a roll changes the tearing that a seed
 * gives.
 */
#include "bake/scenes/Tearing.h"

#include <cairo.h>

#include "bake/scenes/Dice.h"
#include "bake/scenes/Effects.h"

namespace bake {
namespace {

using Line = std::vector<Point>;

constexpr Box kSheet{40, 40, 520, 520};
/// Every tear is a line of this many steps.
constexpr int kSteps = 40;
/// Fragments that share fewer steps than this only meet at a corner.
constexpr int kShortestSeam = 4;

// The rows add up to the number of pieces; a count other than 5, 6 or 7 gets 3 + 2 + 3 = 8.
std::vector<int> FragmentsPerRow(int pieces) {
  switch (pieces) {
    case 5:
      return {2, 3};
    case 6:
      return {2, 2, 2};
    case 7:
      return {2, 3, 2};
    default:
      return {3, 2, 3};
  }
}

/// A line between two points that wanders and frays when it is `torn`.
Line Edge(Point from, Point to, bool torn, Dice& dice) {
  const double length = std::hypot(to.x - from.x, to.y - from.y);
  // The unit vector at right angles to the line, along which points are shifted. The two ends must
  // differ, since their distance is the divisor.
  const Point across{(from.y - to.y) / length, (to.x - from.x) / length};
  const double phase = dice.Between(0, 2 * std::numbers::pi);
  Line line;
  for (int step = 0; step <= kSteps; ++step) {
    const double t = double(step) / kSteps;
    // The second sine is 0 at both ends, so the wander fades out there. It stays within 5% of the
    // length, or 26 units on a line of 520.
    const double wander = 0.05 * std::sin(phase + 9 * t) * std::sin(std::numbers::pi * t);
    // The first and last steps are never shifted, so lines that start or end at a shared point
    // still meet there.
    const double offset = torn && step % kSteps != 0 ? length * (wander + dice.Between(-0.011, 0.011)) : 0;
    line.push_back(
        {std::lerp(from.x, to.x, t) + across.x * offset, std::lerp(from.y, to.y, t) + across.y * offset});
  }
  return line;
}

/// The steps of a row's upper or lower edge at which its fragments begin and end.
std::vector<int> Stops(int fragments, Dice& dice) {
  std::vector<int> stops{0};
  // Three fragments get stops near 13 and 26, each moved by up to 3. Even at 16 and 23 they stay
  // in order.
  for (int i = 1; i < fragments; ++i) stops.push_back(i * kSteps / fragments + Round(dice.Between(-3, 3)));
  stops.push_back(kSteps);
  return stops;
}

// Expects an empty path: without a current point, cairo's first line_to acts as a move.
void Trace(cairo_t* painter, const Line& outline) {
  for (const Point point : outline) cairo_line_to(painter, point.x, point.y);
  cairo_close_path(painter);
}

void PaintSheet(cairo_t* painter, const Picture& picture) {
  cairo_set_source_rgb(painter, 0.945, 0.91, 0.816);
  cairo_paint(painter);
  // The printed border tells the player where a fragment belongs even when little else is on it.
  const Box border = Grown(kSheet, -14, -14);
  cairo_rectangle(painter, border.x, border.y, border.width, border.height);
  cairo_set_source_rgb(painter, 0.86, 0.79, 0.64);
  cairo_fill_preserve(painter);
  cairo_set_source_rgb(painter, 0.42, 0.27, 0.2);
  cairo_set_line_width(painter, 3);
  cairo_stroke(painter);
  Draw(painter, picture, Grown(kSheet, -6, -6));
}

}  // namespace

Tearing::Tearing(int pieces, uint32_t seed) {
  Dice dice(seed);
  const std::vector<int> rows = FragmentsPerRow(pieces);

  std::vector<Line> across;
  for (size_t row = 0; row <= rows.size(); ++row) {
    // The sheet's own upper and lower edges stay straight and level; just the lines between rows
    // are torn and tilted.
    const bool torn = row != 0 && row != rows.size();
    const double y = kSheet.y + kSheet.height * double(row) / double(rows.size());
    const double tilt = torn ? dice.Between(-24, 24) : 0;
    across.push_back(Edge({kSheet.x, y - tilt}, {Right(kSheet), y + tilt}, torn, dice));
  }

  std::vector<int> stopsAbove;
  for (size_t row = 0; row < rows.size(); ++row) {
    const Line& top = across[row];
    const Line& bottom = across[row + 1];
    const std::vector<int> upper = Stops(rows[row], dice);
    // Rolled apart from the upper stops, so the tears between fragments lean.
    const std::vector<int> lower = Stops(rows[row], dice);
    const size_t firstOfRow = _outlines.size();

    Line left = Edge(top.front(), bottom.front(), false, dice);
    for (int i = 0; i < rows[row]; ++i) {
      const size_t fragment = _outlines.size();
      const bool hasNeighbour = i + 1 < rows[row];
      const Line right = Edge(top[upper[i + 1]], bottom[lower[i + 1]], hasNeighbour, dice);

      // The outline runs along the top, down the right side, back along the bottom and up the
      // left. The top stops one point short because `right` begins with that point, just as `left`
      // supplies the last one of the bottom.
      Line& outline = _outlines.emplace_back(top.begin() + upper[i], top.begin() + upper[i + 1]);
      outline.insert(outline.end(), right.begin(), right.end());
      for (int step = lower[i + 1]; step > lower[i]; --step) outline.push_back(bottom[step]);
      outline.insert(outline.end(), left.rbegin(), left.rend());
      // The next fragment reuses this very line, so no gap or overlap opens between the two.
      left = right;

      if (hasNeighbour) _seams.push_back({fragment, fragment + 1, right[kSteps / 2], true});
      // Finds the fragments above that share part of the top line. Stops above at 0, 20, 40 and
      // here at 0, 13, 26, 40 give the middle fragment 7 steps with one and 6 with the other. Cuts
      // at 23 and 26 would share just 3 steps and make no seam. In the first row stopsAbove is
      // empty, so rows[row - 1] is not read.
      for (size_t j = 0; j + 1 < stopsAbove.size(); ++j) {
        const int begin = std::max(stopsAbove[j], upper[i]);
        const int end = std::min(stopsAbove[j + 1], upper[i + 1]);
        const size_t above = firstOfRow - rows[row - 1] + j;
        if (end - begin >= kShortestSeam) _seams.push_back({above, fragment, top[(begin + end) / 2], false});
      }
    }
    // The lower stops lie on the line that is the next row's top, so the two sets can be compared
    // step by step.
    stopsAbove = lower;
  }
}

// The margin leaves room for the outer half of the dark outline, which is 1.5 wide.
Box Tearing::Bounds(size_t fragment) const { return Grown(BoundsOf(_outlines[fragment]), 2, 2); }

Artwork Tearing::Fragment(size_t fragment, const Illustration& picture, double pixelsPerUnit) const {
  const Artwork print = picture.Square(Round(kSheet.width * pixelsPerUnit));
  Recipe recipe("fragment 1", print.key);
  for (const Point point : _outlines[fragment]) recipe.Add(point.x).Add(point.y);
  // The painter holds copies of the outline and bounds, so it can run after this Tearing is gone.
  return {recipe, print.where,
          [print, outline = _outlines[fragment], bounds = Bounds(fragment), pixelsPerUnit] {
            Picture piece(Round(bounds.width * pixelsPerUnit), Round(bounds.height * pixelsPerUnit));
            const Painter owner = piece.Paint();
            cairo_t* painter = owner.get();
            // Scaling by the rounded pixel size rather than pixelsPerUnit makes the bounds fill
            // the picture exactly.
            cairo_scale(painter, piece.Width() / bounds.width, piece.Height() / bounds.height);
            cairo_translate(painter, -bounds.x, -bounds.y);
            cairo_set_line_join(painter, CAIRO_LINE_JOIN_ROUND);

            Trace(painter, outline);
            cairo_clip(painter);
            PaintSheet(painter, print.paint());
            Trace(painter, outline);
            cairo_set_source_rgb(painter, 0.98, 0.96, 0.91);
            // The clip hides the outer half of this stroke, which leaves a pale rim 3 units wide
            // inside the edge.
            cairo_set_line_width(painter, 6);
            cairo_stroke_preserve(painter);
            // The path is kept from the stroke before, and lifting the clip lets the dark line
            // show at its full width.
            cairo_reset_clip(painter);
            cairo_set_source_rgb(painter, 0.11, 0.086, 0.125);
            cairo_set_line_width(painter, 1.5);
            cairo_stroke(painter);
            return piece;
          }};
}

}  // namespace bake
