#pragma once

#include <vector>

#include "bake/scenes/Artwork.h"
#include "bake/scenes/PlacedProp.h"
#include "bake/scenes/Room.h"

namespace bake {

/// A room furnished with props, from which every view and cut-out is painted.
class Scene {
 public:
  Scene(const Room& room, std::vector<PlacedProp> props, const SvgLibrary& art, JobRunner& jobs);

  const Room& room() const { return *_room; }
  const std::vector<PlacedProp>& props() const { return _props; }
  /// The share of a prop, 0 to 1, that those drawn after it hide.
  double Covered(size_t prop) const { return _covered[prop]; }

  /// What lies inside `window`, `pixelWidth` wide, without the props marked in `lifted`.
  Artwork View(const Box& window, int pixelWidth, const std::vector<bool>& lifted = {}) const;
  /// Some pixels of a view, which is painted only once for all its parts.
  Artwork Part(const Artwork& view, const PixelBox& box) const;
  /// One prop alone, with its shadow and the room's light on it.
  Artwork Cut(size_t prop, const Box& window, double pixelsPerUnit) const;
  /// A halo around one prop.
  Artwork Glow(size_t prop, const Box& window, double pixelsPerUnit) const;

 private:
  Svg Compose(const std::string& markup) const;

  const Room* _room;
  std::vector<PlacedProp> _props;
  std::vector<double> _covered;
  const SvgLibrary* _art;
  JobRunner* _jobs;
};

}  // namespace bake
