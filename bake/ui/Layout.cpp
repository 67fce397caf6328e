/*
 * Gathers layout keys as unread YAML while nodes and styles are merged, and works them out into
 * numbers only when they are written. Later merges win over earlier ones, so contradictions are
 * settled in Merge, and those that remain are reported in WriteFill. A fill is solved for each
 * axis on its own, as a Span.
 */
#include "bake/ui/Layout.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <array>

namespace bake {
namespace {

using Pair = std::array<double, 2>;

constexpr Pair kCentre = {0.5, 0.5};
// The order must match the array of members in Merge; the assertion there compares only the
// lengths.
constexpr std::string_view kKeys[] = {"fill", "anchor", "anchorMin", "anchorMax", "pivot",
                                      "pos",  "size",   "scale",     "rotation"};
// The second number runs upwards: 0 is the bottom and 1 the top.
constexpr std::pair<std::string_view, Pair> kNamedAnchors[] = {
    {"top-left", {0, 1}},    {"top", {0.5, 1}},    {"top-right", {1, 1}},
    {"left", {0, 0.5}},      {"center", kCentre},  {"right", {1, 0.5}},
    {"bottom-left", {0, 0}}, {"bottom", {0.5, 0}}, {"bottom-right", {1, 0}}};

Pair ReadPair(const Yaml& yaml) {
  if (yaml.IsList() && yaml.Size() == 2) return {yaml.Items().front().Number(), yaml.Items().back().Number()};
  yaml.Error(fmt::format("'{}' must be a pair of numbers", yaml.Key()));
  return {};
}

Pair ReadNumberOrPair(const Yaml& yaml) {
  return yaml.IsNumber() ? Pair{yaml.Number(), yaml.Number()} : ReadPair(yaml);
}

Pair ReadAnchor(const Yaml& yaml) {
  if (!yaml.IsScalar()) return ReadPair(yaml);
  for (const auto& [name, point] : kNamedAnchors) {
    if (name == yaml.String()) return point;
  }
  yaml.Error(fmt::format("unknown anchor '{}'", yaml.String()));
  return kCentre;
}

/// A node's place along one axis.
struct Span {
  double anchorMin = 0, anchorMax = 0, pos = 0, size = 0;
};

// The size is relative to the parent's, so insets make it negative. Insets of 10 and 20 with a
// pivot of 0.5 give size -30 and pos -5: in a parent of 100 the node spans 10 to 80, its pivot at
// 45. Starting from 0 keeps zero insets from giving -0.
Span Stretched(double lowInset, double highInset, double pivot) {
  const double size = 0 - lowInset - highInset;
  return {0, 1, lowInset + pivot * size, size};
}

Span Attached(const Yaml& low, const Yaml& high, const Yaml& extent, const Yaml& offset, double pivot) {
  Span span;
  // Two edges already fix the extent, so one given as well is reported and the edges are used.
  if (low && high) {
    if (extent)
      extent.Error(
          fmt::format("'{}' cannot go with both '{}' and '{}'", extent.Key(), low.Key(), high.Key()));
    span = Stretched(low.Number(), high.Number(), pivot);
  } else if (const double size = extent.Number(); low) {
    // The pivot's distance from the low edge: 10 in, with size 100 and pivot 0.5, gives 60.
    span = {0, 0, low.Number() + pivot * size, size};
  } else if (high) {
    // The mirror image, measured from the high edge: the same numbers give -60.
    span = {1, 1, (pivot - 1) * size - high.Number(), size};
  } else {
    // With neither edge the node is centred whatever its pivot: size 100 and pivot 0 give -50.
    span = {0.5, 0.5, (pivot - 0.5) * size, size};
  }
  span.pos += offset.Number(0);
  return span;
}

}  // namespace

bool Layout::IsKey(std::string_view key) { return std::ranges::find(kKeys, key) != std::end(kKeys); }

void Layout::Merge(const Yaml& node) {
  // Inherited keys are dropped before this node's own are copied in, so a node that itself gives
  // both 'fill' and 'anchor' keeps both and is reported in WriteFill. Pivot, scale and rotation
  // stay, since they can go with a fill.
  if (node["fill"]) _anchor = _anchorMin = _anchorMax = _pos = _size = {};
  if (node["anchor"]) _anchorMin = _anchorMax = {};
  // 'pos' or 'size' alone does not drop an inherited fill; that pair is reported too.
  if (node["anchor"] || node["anchorMin"] || node["anchorMax"]) _fill = {};

  Yaml* const values[] = {&_fill, &_anchor, &_anchorMin, &_anchorMax, &_pivot,
                          &_pos,  &_size,   &_scale,     &_rotation};
  static_assert(std::size(values) == std::size(kKeys));
  for (size_t index = 0; index < std::size(kKeys); ++index) {
    if (const Yaml value = node[kKeys[index]]) *values[index] = value;
  }
}

void Layout::WriteTo(nlohmann::json& node) const {
  // Written first, so that an explicit anchorMin, anchorMax or pivot replaces what the shorthand
  // set: 'top-left' with a pivot of [0.5, 0.5] keeps only the anchors.
  if (_anchor) node["anchorMin"] = node["anchorMax"] = node["pivot"] = ReadAnchor(_anchor);
  for (const Yaml* value : {&_anchorMin, &_anchorMax, &_pivot, &_pos}) {
    if (*value) node[value->Key()] = ReadPair(*value);
  }
  if (_size) node["size"] = ReadNumberOrPair(_size);
  if (_scale) node["scale"] = ReadNumberOrPair(_scale);
  if (_rotation) node["rotation"] = _rotation.Number();
  if (_fill) WriteFill(node);
}

void Layout::WriteFill(nlohmann::json& node) const {
  for (const Yaml* value : {&_anchor, &_anchorMin, &_anchorMax, &_pos, &_size}) {
    if (*value)
      value->Error(
          fmt::format("'{}' cannot go with the 'fill' at {}", value->Key(), _fill.Where().ToString()));
  }
  // The centre is used for the sums only. Without a pivot none is written for the fill, so pos
  // holds for a reader that takes the centre by default.
  const Pair pivot = _pivot ? ReadPair(_pivot) : kCentre;
  Span x, y;
  if (_fill.IsMap()) {
    _fill.AllowKeys({"left", "right", "top", "bottom", "width", "height", "x", "y"});
    x = Attached(_fill["left"], _fill["right"], _fill["width"], _fill["x"], pivot[0]);
    // Bottom is the low edge, as y runs upwards.
    y = Attached(_fill["bottom"], _fill["top"], _fill["height"], _fill["y"], pivot[1]);
  } else {
    // One number insets all four sides; [10, 20] insets left and right by 10, top and bottom by
    // 20.
    const Pair inset = ReadNumberOrPair(_fill);
    x = Stretched(inset[0], inset[0], pivot[0]);
    y = Stretched(inset[1], inset[1], pivot[1]);
  }
  node["anchorMin"] = {x.anchorMin, y.anchorMin};
  node["anchorMax"] = {x.anchorMax, y.anchorMax};
  node["pos"] = {x.pos, y.pos};
  node["size"] = {x.size, y.size};
}

}  // namespace bake
