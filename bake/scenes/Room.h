#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "bake/art/SvgLibrary.h"
#include "bake/scenes/Placement.h"

namespace bake {

/// A room as it is authored: what lies under its props, the props, and the light over both.
struct Room {
  static constexpr Box kBounds{0, 0, 1440, 1080};

  /// The drawings, shared with the jobs that paint from them.
  struct Layers {
    Svg backdrop;
    Svg light;
    std::string key;
  };

  /// Reads `path`.svg and `path`.yaml; nothing, after a report, when the drawing cannot be used.
  static std::optional<Room> Load(const std::string& path, const ContentFolder& content,
                                  const SvgLibrary& art, Diagnostics& diagnostics);

  /// The largest part of a room that has the given shape, as nearly centred on `centre` as it can be.
  static Box Window(double width, double height, Point centre);

  /// Whether the backdrop itself draws this prop.
  bool Shows(const std::string& prop) const;

  std::shared_ptr<const Layers> layers;
  std::string markup;
  double focus = 0;
  std::vector<Placement> props;
};

}  // namespace bake
