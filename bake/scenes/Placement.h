#pragma once

#include <string>

#include "bake/core/Yaml.h"
#include "bake/scenes/Geometry.h"

namespace bake {

/// Where and how a prop is put into a room.
struct Placement {
  std::string prop;
  /// The bottom centre of the prop's box, about which it is scaled and turned.
  Point foot;
  double scale = 1;
  double rotate = 0;
  bool flip = false;
  bool decor = false;
  /// The clue that finding it yields, if any.
  std::string clue;
  Location where;

  /// Reads `[prop, x, y]` or `[prop, x, y, {scale, rotate, flip, decor}]`.
  static Placement Read(const Yaml& yaml);
  /// Likewise, but leaves it to the caller to say which other options there may be.
  static Placement ReadPose(const Yaml& yaml);
  /// The map after x and y; absent when there is none.
  static Yaml Options(const Yaml& yaml);
};

}  // namespace bake
