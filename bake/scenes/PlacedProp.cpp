/*
 * Maps a prop from its own 100-unit box into a room by scaling, flipping, turning and moving it
 * about its foot. The constructor maps the outline and samples once, IsSolidAt maps a room point
 * back, and Markup writes the same transform as SVG, so these three must change together.
 */
#include "bake/scenes/PlacedProp.h"

#include <fmt/format.h>

namespace bake {
namespace {

constexpr Point kFoot{50, 100};

}  // namespace

// Keeps a pointer to the prop, which must outlive this object. The sine and cosine read the
// member, as the parameter has been moved from by then.
PlacedProp::PlacedProp(const Prop& prop, Placement placement)
    : _prop(&prop),
      _placement(std::move(placement)),
      _sine(std::sin(Radians(_placement.rotate))),
      _cosine(std::cos(Radians(_placement.rotate))) {
  const double scale = prop.size / 100 * _placement.scale;
  _scale = {_placement.flip ? -scale : scale, scale};

  std::vector<Point> outline;
  for (const Point point : prop.silhouette.Outline()) outline.push_back(ToRoom(point));
  _bounds = BoundsOf(outline);
  for (const Point point : prop.silhouette.Samples()) _samples.push_back(ToRoom(point));
}

Box PlacedProp::BoundsWithShadow() const {
  return {_bounds.x - 3, _bounds.y - 2, _bounds.width + 10, _bounds.height + 10};
}

bool PlacedProp::IsSolidAt(Point point) const {
  if (!Contains(_bounds, point)) return false;
  const double x = point.x - _placement.foot.x;
  const double y = point.y - _placement.foot.y;
  // Turning back comes before dividing by the scale, whose negative x also undoes a flip.
  return _prop->silhouette.IsSolidAt(
      {(x * _cosine + y * _sine) / _scale.x + kFoot.x, (y * _cosine - x * _sine) / _scale.y + kFoot.y});
}

std::string PlacedProp::Markup() const {
  // SVG applies the transforms from right to left.
  return fmt::format(
      R"svg(<use href="{}" transform="translate({} {}) rotate({}) scale({} {}) translate({} {})"/>)svg",
      SvgLibrary::Href(_prop->id), _placement.foot.x, _placement.foot.y, _placement.rotate, _scale.x,
      _scale.y, -kFoot.x, -kFoot.y);
}

Point PlacedProp::ToRoom(Point point) const {
  const double x = (point.x - kFoot.x) * _scale.x;
  const double y = (point.y - kFoot.y) * _scale.y;
  return {_placement.foot.x + x * _cosine - y * _sine, _placement.foot.y + x * _sine + y * _cosine};
}

}  // namespace bake
