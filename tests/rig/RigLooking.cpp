/*
 * Finds nodes by the end of their path and reports what a player could see or touch. Lookups walk
 * the scene from its top through FindAll, while TouchPoint asks the input's own hit testing at a
 * series of points. None of it runs a frame, so answers describe the scene as the last frame left
 * it.
 */
#include <algorithm>
#include <cmath>

#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "platform/ui/Label.h"
#include "rig/Rig.h"

namespace {

/// Fractions of a rectangle to try a touch at: its centre, then ever finer grids, each from the centre out.
std::vector<Vec2> MakeProbes() {
  // The grids give 1 + 25 + 256 = 282 points. Cell 7 of the 5 by 5 grid is column 2, row 1, and
  // its middle is (0.5, 0.3).
  std::vector<Vec2> probes;
  for (const int count : {1, 5, 16}) {
    const std::size_t first = probes.size();
    for (int cell = 0; cell < count * count; ++cell) {
      probes.push_back((Vec2(cell % count, cell / count) + 0.5f) / static_cast<float>(count));
    }
    // Only the new grid is sorted, so coarser ones stay ahead. Being stable, the sort keeps points
    // at equal distance in a fixed order, and runs repeat.
    std::stable_sort(probes.begin() + first, probes.end(),
                     [](Vec2 a, Vec2 b) { return SquaredLength(a - 0.5f) < SquaredLength(b - 0.5f); });
  }
  return probes;
}

bool Reaches(const Input& input, Vec2 point, const Node& target) {
  const Node* hit = input.Hit(point);
  if (!hit) return false;
  const Node* clicked = input.HandlerAt<ClickHandler>(point);
  // A target that handles clicks must get the click itself; a touch taken by another button inside
  // it does not count.
  if (target.GetComponent<ClickHandler>()) return clicked == &target;
  // A button's caption takes no touches itself, yet it is what the player aims at.
  return hit->IsWithin(target) || (clicked && target.IsWithin(*clicked));
}

bool PathEndsWith(const Node& node, std::string_view path) {
  // The name is compared first, to spare most nodes the building of a path. The added slashes keep
  // names whole: "Close" matches "Frame/Close" but not "Frame/btClose".
  return path.ends_with(node.name) && ("/" + node.Path()).ends_with("/" + std::string(path));
}

Json Describe(Node& node) {
  const auto whole = [](float units) { return Json(static_cast<int>(std::lround(units))); };
  const Rect box = node.WorldBounds();
  Json entry;
  entry.Set("path", node.Path());
  entry.Set("rect", Json::Array{whole(box.min.x), whole(box.min.y), whole(box.max.x), whole(box.max.y)});
  if (auto* label = node.GetComponent<Label>()) {
    entry.Set("text", label->text());
    if (label->Overflows()) entry.Set("overflows", true);
  }
  return entry;
}

}  // namespace

std::vector<Node*> Rig::FindAll(std::string_view path) const {
  std::vector<Node*> found;
  RunningApp().scene().top().Visit(false, [&](Node& node) {
    if (PathEndsWith(node, path)) found.push_back(&node);
  });
  return found;
}

Node* Rig::Find(std::string_view path) const {
  const std::vector<Node*> found = FindAll(path);
  // FindAll is in drawing order, so the last one is in front.
  return found.empty() ? nullptr : found.back();
}

Node* Rig::FindTouchable(std::string_view path) const {
  // This goes from the back, unlike Find. Where several nodes match, Tap and Text can therefore
  // mean different ones.
  for (Node* node : FindAll(path)) {
    if (TouchPoint(*node)) return node;
  }
  return nullptr;
}

std::optional<Vec2> Rig::TouchPoint(const Node& node) const {
  static const std::vector<Vec2> probes = MakeProbes();
  if (!node.shown()) return std::nullopt;
  // Cut to the screen, so that a node partly outside is tried at the middle of its visible part.
  const Rect onScreen = node.WorldBounds().Intersection(root().WorldBounds());
  if (onScreen.empty()) return std::nullopt;
  // A fully covered node costs all the probes before the answer is null.
  for (const Vec2 probe : probes) {
    if (Reaches(_app->input(), onScreen.At(probe), node)) return onScreen.At(probe);
  }
  return std::nullopt;
}

std::string Rig::Text(std::string_view path) const {
  const Node* node = Find(path);
  const Label* label = node ? node->GetComponentInChildren<Label>() : nullptr;
  if (!label) throw RigFailure("no label is shown at " + std::string(path));
  return label->text();
}

Json Rig::Tree() const {
  Json::Array nodes;
  Node& top = RunningApp().scene().top();
  top.Visit(false, [&](Node& node) {
    // The top node only holds the others, so it is left out.
    if (&node != &top) nodes.push_back(Describe(node));
  });
  return nodes;
}

std::vector<std::string> Rig::Overflowing() const {
  std::vector<std::string> labels;
  const Rect screen = root().WorldBounds();
  for (Label* label : RunningApp().scene().top().GetComponentsInChildren<Label>()) {
    // What flies in from beyond the screen is seen only once it has arrived.
    if (label->node().WorldBounds().Intersection(screen).empty()) continue;
    if (label->Overflows()) labels.push_back(label->node().Path() + ": " + label->text());
  }
  return labels;
}
