/*
 * Builds the nodes of a template as plain JSON values, which callers nest through "children".
 * Nodes with a picture get it from AddImage, and IgnoreTouches then changes that same component.
 */
#include "bake/cases/write/Nodes.h"

#include <nlohmann/json.hpp>

#include "bake/scenes/Geometry.h"

namespace bake {

using nlohmann::json;

json RootNode(const std::string& name, double width, double height, const Location& where) {
  return {{"@", where.ToString()}, {"name", name}, {"size", {width, height}}};
}

json LayerNode(const std::string& name) {
  // With anchors at opposite corners, a size of zero adds nothing to the parent's own.
  return {{"name", name},
          {"anchorMin", {0, 0}},
          {"anchorMax", {1, 1}},
          {"size", {0, 0}},
          {"children", json::array()}};
}

json ImageNode(const std::string& name, const std::string& sprite, const Box& box) {
  json node = {{"name", name},
               {"anchorMin", {0, 1}},
               {"anchorMax", {0, 1}},
               {"pos", {Centre(box).x, -Centre(box).y}},
               {"size", {box.width, box.height}}};
  AddImage(node, sprite);
  return node;
}

json HiddenOverlayNode(const std::string& name, const std::string& sprite, double width, double height) {
  json node = {{"name", name}, {"active", false}, {"size", {width, height}}};
  AddImage(node, sprite);
  IgnoreTouches(node);
  return node;
}

void AddImage(json& node, const std::string& sprite) {
  node["components"].push_back({{"type", "Image"}, {"sprite", sprite}});
}

// Expects the image as component 0, so call it after `AddImage`.
void IgnoreTouches(json& imageNode) { imageNode["components"][0]["raycastTarget"] = false; }

}  // namespace bake
