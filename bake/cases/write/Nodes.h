#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "bake/art/Picture.h"
#include "bake/core/Diagnostics.h"

namespace bake {

/// The root of a template, of the given size.
nlohmann::json RootNode(const std::string& name, double width, double height, const Location& where);
/// A node that covers its parent.
nlohmann::json LayerNode(const std::string& name);
/// A picture at `box`, which is measured from its parent's top-left corner with y down.
nlohmann::json ImageNode(const std::string& name, const std::string& sprite, const Box& box);
/// A picture that takes no touches, in the middle of its parent and not shown at first.
nlohmann::json HiddenOverlayNode(const std::string& name, const std::string& sprite, double width,
                                 double height);

void AddImage(nlohmann::json& node, const std::string& sprite);
void IgnoreTouches(nlohmann::json& imageNode);

}  // namespace bake
