#pragma once

#include <string>
#include <vector>

#include "bake/art/Svg.h"
#include "bake/core/JobRunner.h"
#include "bake/scenes/Geometry.h"

namespace bake {

/// Where a prop has paint, in the units of its 100 x 100 box; coarse, so that scenes are measured without
/// being drawn.
class Silhouette {
 public:
  /// How far outside its box a prop may draw.
  static constexpr double kOverhang = 30;
  static constexpr double kExtent = 100 + 2 * kOverhang;

  /// `drawing` is `kExtent` square with the prop's box in its middle. Throws `ContentError`.
  Silhouette(const Svg& drawing, JobRunner& jobs);

  bool IsSolidAt(Point point) const;
  /// Points whose bounds, however they are turned, hold all the paint.
  const std::vector<Point>& Outline() const { return _outline; }
  /// Points spread evenly over the solid part.
  const std::vector<Point>& Samples() const { return _samples; }

 private:
  std::string _alpha;
  std::vector<Point> _outline;
  std::vector<Point> _samples;
};

}  // namespace bake
