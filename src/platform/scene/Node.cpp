/*
 * Keeps the tree of nodes and tracks what in it is shown, laid out and drawn. Each node owns its
 * children and components, and shares the scene's queues and stale flags through `_scene`. The
 * placement setters end in `Place`, which marks layout and picture only on a real change. Layout
 * marks travel up, so that `UpdateMarkedLayout` can descend from the top and skip unmarked
 * branches. Activity travels down: `RefreshShown` settles the `_shown` flags, then lets the
 * components run their hooks.
 */
#include "platform/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "platform/scene/App.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Painter.h"

namespace {

float AngleOf(const Affine& map) { return std::atan2(map.x.y, map.x.x) / kRadiansPerDegree; }
Vec2 ScaleOf(const Affine& map) { return {Length(map.x), Length(map.y)}; }

}  // namespace

Node::Node(std::string name) : name(std::move(name)) {}

Node::~Node() { Expire(); }

std::vector<Ref<Node>> Node::children() const {
  std::vector<Ref<Node>> snapshot;
  for (const auto& child : _children) snapshot.emplace_back(child.get());
  return snapshot;
}

Node* Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    if (child->name != path.substr(0, slash)) continue;
    // Siblings may share a name. For "A/B" with two children named A, a first one without a B
    // doesn't end the search; the second is tried too.
    if (Node* found = slash == path.npos ? child.get() : child->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

Node* Node::FindDescendant(std::string_view path) const {
  std::vector<const Node*> queue{this};
  // Breadth first, so the match that starts nearest to this node wins. An index stays valid while
  // the loop appends to the list it walks.
  for (std::size_t i = 0; i < queue.size(); ++i) {
    if (Node* found = queue[i]->Find(path)) return found;
    for (const auto& child : queue[i]->_children) queue.push_back(child.get());
  }
  return nullptr;
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

std::string Node::Path() const { return _parent && _parent->_parent ? _parent->Path() + "/" + name : name; }

Node& Node::AddChild(std::string childName) {
  Node& child = *_children.emplace_back(std::make_unique<Node>(std::move(childName)));
  child._scene = _scene;
  child._parent = this;
  child._shown = _shown;
  child.InvalidateLayout();
  InvalidateLayout();
  Invalidate();
  return child;
}

std::unique_ptr<Node> Node::Detach() {
  _parent->MarkChanged();
  _parent->InvalidateLayout();
  const auto place = _parent->_children.begin() + siblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  _parent = nullptr;
  return self;
}

void Node::SetParent(Node& newParent) {
  if (newParent.IsWithin(*this)) throw std::logic_error("a node cannot move below itself: " + Path());
  // Read before the move, because afterwards the same calls would answer for the new parent.
  const Affine from = _parent->ToWorld();
  const Affine to = newParent.ToWorld();
  const Vec2 oldPosition = worldPosition();
  const Vec2 oldSize = size();

  newParent._children.push_back(Detach());
  _parent = &newParent;
  MarkChanged();
  // A node that already has the current stamp ends its own walk at once, so the new parent's line
  // is marked separately.
  newParent.MarkChanged();
  InvalidateSize();
  newParent.InvalidateLayout();
  // Leaving a parent scaled by 2 for one scaled by 1 doubles the node's own scale, which keeps its
  // size on screen. If the new parent's map has no inverse, the scale stays as it is.
  if (to.Inverse()) _placement.scale *= ScaleOf(from) / ScaleOf(to);
  _placement.rotation += AngleOf(from) - AngleOf(to);
  SetSize(oldSize);
  SetWorldPosition(oldPosition);
  _scene->Redraw();
  RefreshShown();
}

int Node::siblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  Node& parent = *_parent;
  // The index counts places in the finished list: with A, B, C, moving A to 2 leaves B, C and puts
  // A behind them. `MoveToFront` relies on the clamp to land on the last place.
  index = std::clamp(index, 0, parent.childCount() - 1);
  if (index == siblingIndex()) return;
  std::unique_ptr<Node> self = Detach();
  parent._children.insert(parent._children.begin() + index, std::move(self));
  _parent = &parent;
  InvalidateLayout();
  Invalidate();
}

void Node::MoveToFront() { SetSiblingIndex(_parent->childCount()); }

void Node::Destroy() { _scene->_doomedNodes.emplace_back(this); }

void Node::DestroyChildren() {
  for (const Ref<Node>& child : children()) {
    child->SetActive(false);
    child->Destroy();
  }
}

void Node::SetActive(bool active) {
  if (active == _active) return;
  _active = active;
  // A stack or grid lines up only its active children.
  InvalidateLayout();
  _parent->InvalidateLayout();
  MarkChanged();
  RefreshShown();
}

void Node::RefreshShown() {
  // If this flag stays the same, so do those below it, and the walk is spared.
  if (_shown == (_active && _parent->_shown)) return;
  // Every flag is settled before any hook runs, because a hook may change the tree.
  Visit(true, [](Node& node) { node._shown = node._active && node._parent->_shown; });
  _scene->Redraw();
  // Each component compares itself with its node at its turn, so it follows the latest flags even
  // if an earlier hook changed them.
  for (const Ref<Component>& component : ComponentsBelow()) component->RefreshShown();
}

Component& Node::Attach(std::unique_ptr<Component> component) {
  component->_node = this;
  InvalidateLayout();
  if (_parent) _parent->InvalidateLayout();
  Invalidate();
  return *_components.emplace_back(std::move(component));
}

std::vector<Ref<Component>> Node::ComponentsBelow() const {
  std::vector<Ref<Component>> all;
  Visit(true, [&](Node& node) {
    for (const auto& component : node._components) all.emplace_back(component.get());
  });
  return all;
}

void Node::Visit(bool includeInactive, const std::function<void(Node&)>& visitor) const {
  // A parent goes before its children, because `RefreshShown` works out each flag from the
  // parent's new one. The starting node is visited even when inactive.
  visitor(const_cast<Node&>(*this));
  for (const auto& child : _children) {
    if (includeInactive || child->_active) child->Visit(includeInactive, visitor);
  }
}

void Node::Place(const Placement& placement) {
  if (placement == _placement) return;
  // Its rectangle's size is all that its own layout and its children's read of it.
  const bool resized = placement.anchorMin != _placement.anchorMin ||
                       placement.anchorMax != _placement.anchorMax || placement.pivot != _placement.pivot ||
                       placement.sizeDelta != _placement.sizeDelta;
  _placement = placement;
  if (resized) {
    InvalidateSize();
  } else {
    InvalidateLayout();
  }
  // Its parent's stack, grid or scroll view places it.
  if (_parent) _parent->InvalidateLayout();
  Invalidate();
}

namespace {

template <class T>
Placement With(Placement placement, T Placement::*field, T value) {
  placement.*field = value;
  return placement;
}

}  // namespace

void Node::SetPlacement(const Placement& placement) { Place(placement); }
void Node::SetAnchoredPosition(Vec2 position) { Place(With(_placement, &Placement::position, position)); }
void Node::SetAnchorMin(Vec2 anchor) { Place(With(_placement, &Placement::anchorMin, anchor)); }
void Node::SetAnchorMax(Vec2 anchor) { Place(With(_placement, &Placement::anchorMax, anchor)); }
void Node::SetPivot(Vec2 pivot) { Place(With(_placement, &Placement::pivot, pivot)); }
void Node::SetSizeDelta(Vec2 sizeDelta) { Place(With(_placement, &Placement::sizeDelta, sizeDelta)); }
void Node::SetScale(Vec2 scale) { Place(With(_placement, &Placement::scale, scale)); }
void Node::SetRotation(float degrees) { Place(With(_placement, &Placement::rotation, degrees)); }
void Node::SetTilt(float degrees) { Place(With(_placement, &Placement::tilt, degrees)); }

Rect Node::ParentRect() const { return _parent ? _parent->rect() : Rect{}; }

Rect Node::rect() const { return _placement.RectIn(ParentRect()); }

// The anchors already give the node a share of its parent, and `sizeDelta` is the rest. In a
// parent 200 wide, anchors at 0.25 and 0.75 span 100, so a width of 130 needs a delta of 30.
void Node::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().size() * (anchorMax() - anchorMin())); }

void Node::SetLength(Axis axis, float length) {
  const int i = static_cast<int>(axis);
  Vec2 delta = sizeDelta();
  delta[i] = length - ParentRect().size()[i] * (anchorMax()[i] - anchorMin()[i]);
  SetSizeDelta(delta);
}

Vec2 Node::localPosition() const { return _placement.AnchorPointIn(ParentRect()) + _placement.position; }

void Node::SetLocalPosition(Vec2 position) {
  SetAnchoredPosition(position - _placement.AnchorPointIn(ParentRect()));
}

void Node::SetWorldPosition(Vec2 position) { SetLocalPosition(_parent->WorldToLocal(position)); }

Affine Node::ToWorld() const {
  // World space is that of the topmost node, whose own placement isn't applied. Nothing is cached,
  // so each call climbs to the top.
  return _parent ? _parent->ToWorld() * _placement.ToParent(_parent->rect()) : Affine{};
}

Vec2 Node::WorldToLocal(Vec2 point) const {
  const auto inverse = ToWorld().Inverse();
  return inverse ? inverse->Point(point) : Vec2(0);
}

// Lays out the whole active branch, marked or not, children first, and doesn't clear the marks. An
// exception from a hook reaches the caller.
void Node::UpdateLayout() {
  for (const auto& child : _children) {
    if (child->_active) child->UpdateLayout();
  }
  for (const auto& component : _components) component->OnLayout();
}

void Node::UpdateMarkedLayout() {
  if (_layoutMarkedBelow) {
    for (const auto& child : _children) {
      if (child->_active && child->layoutMarked()) child->UpdateMarkedLayout();
    }
    // What a child's layout marked anew keeps the mark. What waits in an inactive child stays with it, and
    // its ancestors learn of it again when it becomes active.
    _layoutMarkedBelow = std::ranges::any_of(
        _children, [](const auto& child) { return child->_active && child->layoutMarked(); });
  }
  // The mark goes before the hooks run, so a hook that changes its own node sets it again for a
  // later pass.
  if (!std::exchange(_layoutMarked, false)) return;
  App& running = app();
  // By index, since a hook that attaches a component may move the vector's storage.
  for (std::size_t i = 0; i < _components.size(); ++i) running.Guard([&] { _components[i]->OnLayout(); });
}

void Node::InvalidateLayout() const {
  _layoutMarked = true;
  // An ancestor already marked ends the climb, since those above it are marked too, as far as the
  // nearest inactive node; activating that one starts a climb of its own.
  for (const Node* node = _parent; node && !node->_layoutMarkedBelow; node = node->_parent)
    node->_layoutMarkedBelow = true;
  _scene->_layoutStale = true;
}

void Node::InvalidateSize() const {
  InvalidateLayout();
  for (const auto& child : _children) {
    const Placement& placement = child->_placement;
    // Only a child whose anchors lie apart takes size from its parent. One anchored to a point
    // keeps its size, so the walk stops there.
    if (placement.anchorMin.x != placement.anchorMax.x || placement.anchorMin.y != placement.anchorMax.y)
      child->InvalidateSize();
  }
}

void Node::InvalidateLayoutBelow() const {
  InvalidateLayout();
  for (const auto& child : _children) child->InvalidateLayoutBelow();
}

void Node::Invalidate() const {
  MarkChanged();
  // A hidden node is stamped as changed but asks for no new picture.
  if (_shown) _scene->Redraw();
}

// A node that bears this stamp already has ancestors that bear it too.
void Node::MarkChanged() const {
  const std::uint64_t stamp = _scene->_changeStamp;
  for (const Node* node = this; node && node->_revision != stamp; node = node->_parent)
    node->_revision = stamp;
}
