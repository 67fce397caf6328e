/*
 * Moves each corner of a polygon by the offset of its vertex number.
 */
#include "tools/ui/UISkewImage.h"

#include <algorithm>

using Sablecrest::UISkewImage;
REGISTER_TYPE(UISkewImage);

void UISkewImage::ModifyMesh(std::span<Painter::Corner> polygon, int firstVertex) const {
  const Vec2 offsets[] = {_offsetLowerLeft, _offsetUpperLeft, _offsetUpperRight, _offsetLowerRight};
  // Numbers past 3 take the lower right offset.
  for (int vertex = firstVertex; Painter::Corner & corner : polygon)
    corner.position += offsets[std::min(vertex++, 3)];
}
