#pragma once

#include <nlohmann/json_fwd.hpp>

#include "bake/core/Yaml.h"

namespace bake {

/// The keys that place a node in its parent, gathered from all that is merged into it.
class Layout {
 public:
  static bool IsKey(std::string_view key);

  /// Lays the layout keys of a node or style over those here, dropping the inherited ones they contradict.
  void Merge(const Yaml& node);

  /// Writes anchors, pivot, position, size, scale and rotation, with the shorthands worked out.
  void WriteTo(nlohmann::json& node) const;

 private:
  void WriteFill(nlohmann::json& node) const;

  Yaml _fill, _anchor, _anchorMin, _anchorMax, _pivot, _pos, _size, _scale, _rotation;
};

}  // namespace bake
