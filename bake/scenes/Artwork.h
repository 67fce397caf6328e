#pragma once

#include <functional>
#include <string>

#include "bake/art/Sprite.h"

namespace bake {

/// A picture that has not been painted yet, and the key of everything it will be painted from.
struct Artwork {
  /// `paint` runs later, on any thread, so it captures by value.
  Artwork(const Recipe& recipe, Location where, std::function<Picture()> paint)
      : key(recipe.Key()), where(std::move(where)), paint(std::move(paint)) {}

  Blob Encoded(ImageFormat format = ImageFormat::Png) const;
  Sprite ToSprite(double width, double height, ImageFormat format = ImageFormat::Png) const;

  std::string key;
  Location where;
  std::function<Picture()> paint;
};

}  // namespace bake
