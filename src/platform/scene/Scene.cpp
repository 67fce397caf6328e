/*
 * Holds the node tree and runs the steps of a frame over it: starts, updates, destruction, layout
 * and drawing. Hooks may create or doom things while a step runs, so work lists are swapped out
 * before they are walked and doomed things go only in RunDestruction. Changes leave marks on nodes
 * and raise the stale flags here, and layout then visits what is marked, in a limited number of
 * passes.
 */
#include "platform/scene/Scene.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/scene/App.h"
#include "platform/ui/Painter.h"

namespace {

// A size that layout changes can move what was laid out before it.
constexpr int kMostLayoutPasses = 3;

// Anchors at 0 and 1 with no sizeDelta make the layer exactly as large as its parent, whatever
// size that takes.
Node& AddLayer(Node& parent, std::string name) {
  Node& layer = parent.AddChild(std::move(name));
  layer.SetPlacement({.anchorMin = Vec2(0), .anchorMax = Vec2(1), .sizeDelta = Vec2(0)});
  return layer;
}

}  // namespace

Scene::Scene(Vec2 canvasSize) : _top(std::make_unique<Node>("")) {
  // The default anchors coincide, so their span is zero and the canvas size alone sets the
  // rectangle.
  _top->_placement.sizeDelta = canvasSize;
  _top->_scene = this;
  _top->InvalidateLayout();
  // Added before the overlay, so that the overlay is drawn on top.
  _root = &AddLayer(*_top, "Root");
  _overlay = &AddLayer(*_top, "Overlay");
}

std::vector<Ref<Node>> Scene::FindTagged(std::string_view tag) {
  std::vector<Ref<Node>> tagged;
  _top->Visit(false, [&](Node& node) {
    if (node.tag == tag) tagged.emplace_back(&node);
  });
  return tagged;
}

template <class F>
void Scene::ForEachRunning(F hook) {
  // The count is taken once, so components that a hook creates wait for the next call.
  App& running = app();
  // By position, since a hook may create components. None is removed before the end of the frame.
  for (std::size_t i = 0, count = _components.size(); i < count; ++i) {
    Component* component = _components[i].get();
    if (component && component->shown() && component->_stage == Component::Stage::Started) {
      running.Guard([&] { hook(*component); });
    }
  }
}

void Scene::RunStarts() {
  while (!_unstarted.empty()) {
    // Takes the list away before walking it. Whatever a hook adds goes into the new list, which
    // the outer loop picks up in this same call.
    for (const Ref<Component>& component : std::exchange(_unstarted, {})) {
      if (!component || !component->shown() || component->_stage != Component::Stage::Created) continue;
      // Set before the hook, so a component listed twice, or one whose OnStart throws, is not
      // started again.
      component->_stage = Component::Stage::Started;
      app().Guard([&] { component->OnStart(); });
    }
  }
}

void Scene::RunFixedUpdates() {
  ForEachRunning([](Component& component) { component.OnFixedUpdate(); });
}

void Scene::RunUpdates() {
  ForEachRunning([seconds = app().time().delta](Component& component) { component.OnUpdate(seconds); });
}

void Scene::SendFocus(bool focused) {
  ForEachRunning([focused](Component& component) { component.OnFocus(focused); });
}

void Scene::RunDestruction() {
  // Returns before Redraw, so a frame that destroys nothing does not ask for a new picture.
  if (_doomedNodes.empty() && _doomedComponents.empty()) return;
  // A last hook may doom more.
  while (!_doomedNodes.empty() || !_doomedComponents.empty()) {
    for (const Ref<Component>& component : std::exchange(_doomedComponents, {})) {
      if (!component) continue;
      // Comes before the erase below, so the component is still on its node when it finishes.
      component->Finish();
      Node& node = component->node();
      node.MarkChanged();
      node.InvalidateLayout();
      // The parent may lay out from what its child's components report, so it is marked too.
      if (node._parent) node._parent->InvalidateLayout();
      std::erase_if(component->node()._components,
                    [gone = component.get()](const auto& c) { return c.get() == gone; });
    }
    for (const Ref<Node>& node : std::exchange(_doomedNodes, {})) {
      // A node doomed together with its ancestor has already gone with it by now.
      if (!node) continue;
      for (const Ref<Component>& component : node->ComponentsBelow()) component->Finish();
      // The returned owner is dropped at once, which destroys the node and everything below it.
      node->Detach();
    }
  }
  std::erase_if(_components, [](const Ref<Component>& component) { return !component; });
  Redraw();
}

struct Scene::LaidOut {
  Ref<Node> node;
  Placement placement;
  bool marked;
  bool markedBelow;
};

void Scene::RunLayout() {
  if (std::exchange(_layoutAll, false)) _top->InvalidateLayoutBelow();
  std::vector<LaidOut> before;
  // Taken before the first pass, so that the check can start from the same placements.
  if (checksLayout) before = LayoutSnapshot();
  for (int pass = 0; pass < kMostLayoutPasses && _layoutStale; ++pass) {
    // Cleared before the pass, so that a mark made during it asks for another. If the third pass
    // still leaves marks, the flag stays up for the next call.
    _layoutStale = false;
    _top->UpdateMarkedLayout();
  }
  if (checksLayout) app().Guard([&] { CheckLayout(before); });
}

std::vector<Scene::LaidOut> Scene::LayoutSnapshot() const {
  std::vector<LaidOut> snapshot;
  // Includes inactive nodes, whose marks wait and must be put back too.
  _top->Visit(true, [&](Node& node) {
    snapshot.push_back({&node, node._placement, node._layoutMarked, node._layoutMarkedBelow});
  });
  return snapshot;
}

namespace {

// Angles are compared as plain numbers, so 0 and 360 degrees count as different.
bool Near(const Placement& a, const Placement& b) {
  constexpr float kTolerance = 1e-3f;
  const auto near = [](Vec2 x, Vec2 y) { return Length(x - y) <= kTolerance; };
  return near(a.anchorMin, b.anchorMin) && near(a.anchorMax, b.anchorMax) && near(a.pivot, b.pivot) &&
         near(a.position, b.position) && near(a.sizeDelta, b.sizeDelta) && near(a.scale, b.scale) &&
         std::abs(a.rotation - b.rotation) <= kTolerance && std::abs(a.tilt - b.tilt) <= kTolerance;
}

std::string Describe(const Node& node) {
  const Rect bounds = node.WorldBounds();
  return fmt::format("({:.2f}, {:.2f})-({:.2f}, {:.2f})", bounds.min.x, bounds.min.y, bounds.max.x,
                     bounds.max.y);
}

}  // namespace

// Lays everything out as every frame once did, from where this frame's layout began, and then puts back what
// this frame's layout made of it, marks included, so that the check hides no missed mark from later frames.
void Scene::CheckLayout(const std::vector<LaidOut>& before) {
  const std::vector<LaidOut> marked = LayoutSnapshot();
  const bool stale = _layoutStale;
  // Rewinds every placement, so that both layouts start from the same state.
  for (const LaidOut& entry : before) {
    if (entry.node) entry.node->_placement = entry.placement;
  }
  for (int pass = 0; pass < kMostLayoutPasses; ++pass) {
    _layoutStale = false;
    _top->UpdateLayout();
    if (!_layoutStale) break;
  }
  std::string fault;
  for (const LaidOut& entry : marked) {
    if (!entry.node) continue;
    Node& node = *entry.node;
    // Parents come before their children here, so the first difference is reported and those that
    // may follow from it are not.
    if (fault.empty() && !Near(node._placement, entry.placement)) {
      const std::string everything = Describe(node);
      // Put back before the second Describe, which reads the node's current placement.
      node._placement = entry.placement;
      fault = fmt::format("laying out what changed put {} at {}, laying out everything at {}", node.Path(),
                          Describe(node), everything);
    }
    node._placement = entry.placement;
    node._layoutMarked = entry.marked;
    node._layoutMarkedBelow = entry.markedBelow;
  }
  _layoutStale = stale;
  // Thrown only after every node is restored, so a fault leaves the tree as the frame's layout
  // made it.
  if (!fault.empty()) throw std::logic_error(fault);
}

const DrawList& Scene::Draw() {
  // Cleared first, so that a change noted while painting asks for another picture.
  _pictureStale = false;
  if (std::exchange(_forgetPainted, false)) _painted.Forget();
  ++_changeStamp;
  app().Guard([this] { Painter::Paint(*_top, _drawList, _painted, _changeStamp); });
  return _drawList;
}

void Scene::Clear() {
  _root->DestroyChildren();
  _overlay->DestroyChildren();
  // DestroyChildren only queues the nodes, so this destroys them now rather than at the end of the
  // frame. The two layers themselves stay.
  RunDestruction();
}
