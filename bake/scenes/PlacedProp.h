#pragma once

#include <vector>

#include "bake/scenes/Placement.h"
#include "bake/scenes/PropLibrary.h"

namespace bake {

/// A prop at its place in a room, and the ground it covers there, in room units.
class PlacedProp {
 public:
  PlacedProp(const Prop& prop, Placement placement);

  const Prop& prop() const { return *_prop; }
  const Placement& placement() const { return _placement; }

  const Box& Bounds() const { return _bounds; }
  Box BoundsWithShadow() const;
  bool IsSolidAt(Point point) const;
  const std::vector<Point>& Samples() const { return _samples; }

  /// The SVG element that draws it.
  std::string Markup() const;

 private:
  Point ToRoom(Point point) const;

  const Prop* _prop;
  Placement _placement;
  Point _scale;
  double _sine, _cosine;
  Box _bounds;
  std::vector<Point> _samples;
};

}  // namespace bake
