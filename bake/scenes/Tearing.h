#pragma once

#include <vector>

#include "bake/scenes/Geometry.h"
#include "bake/scenes/Illustration.h"

namespace bake {

/// A square sheet of paper torn into fragments, in the units of the board it lies on.
class Tearing {
 public:
  static constexpr double kBoardSide = 600;
  static constexpr int kFewestPieces = 5;
  static constexpr int kMostPieces = 8;

  /// The middle of the edge that two fragments share.
  struct Seam {
    size_t first = 0, second = 0;
    Point middle;
    bool upright = false;
  };

  Tearing(int pieces, uint32_t seed);

  size_t Count() const { return _outlines.size(); }
  Box Bounds(size_t fragment) const;
  const std::vector<Seam>& Seams() const { return _seams; }

  /// One fragment of the sheet with `picture` printed on it, covering its `Bounds`.
  Artwork Fragment(size_t fragment, const Illustration& picture, double pixelsPerUnit) const;

 private:
  std::vector<std::vector<Point>> _outlines;
  std::vector<Seam> _seams;
};

}  // namespace bake
