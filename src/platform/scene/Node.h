#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/scene/Component.h"
#include "platform/scene/Placement.h"

class Scene;
struct PaintRecord;

/// A rectangle in the scene. It owns its children, drawn over it in order, and its components.
class Node final : public Object {
 public:
  explicit Node(std::string name);
  ~Node() override;

  std::string name;
  std::string tag;

  // The tree.

  Node* parent() const { return _parent; }
  int childCount() const { return static_cast<int>(_children.size()); }
  Node& child(int index) const { return *_children.at(index); }
  /// A snapshot, safe to walk while children come and go.
  std::vector<Ref<Node>> children() const;
  /// The node at a path of child names, such as "Items/2".
  Node* Find(std::string_view path) const;
  /// The nearest descendant with this name, or at the end of a path that starts with such a one.
  Node* FindDescendant(std::string_view path) const;
  bool IsWithin(const Node& ancestor) const;
  /// The names from the top of the scene down, joined with "/".
  std::string Path() const;

  Node& AddChild(std::string childName);
  /// A copy of this node and all below it, with the declared fields of their components.
  Node& Clone(Node& newParent) const;
  /// Becomes the last child of `newParent`, keeping its place, size and angle on screen.
  void SetParent(Node& newParent);
  int siblingIndex() const;
  void SetSiblingIndex(int index);
  void MoveToBack() { SetSiblingIndex(0); }
  void MoveToFront();

  /// Takes effect at the end of the frame.
  void Destroy();
  /// Hides every child at once and destroys it at the end of the frame.
  void DestroyChildren();

  bool active() const { return _active; }
  /// Whether it and all its ancestors are active.
  bool shown() const { return _shown; }
  void SetActive(bool active);

  // Components.

  const std::vector<std::unique_ptr<Component>>& components() const { return _components; }
  template <class T>
  T& AddComponent() {
    auto& component = static_cast<T&>(Attach(std::make_unique<T>()));
    Create(component);
    return component;
  }
  /// T may be a base class or an interface.
  template <class T>
  T* GetComponent() const {
    for (const auto& component : _components) {
      if (auto* match = dynamic_cast<T*>(component.get())) return match;
    }
    return nullptr;
  }
  template <class T>
  T& GetOrAddComponent() {
    T* component = GetComponent<T>();
    return component ? *component : AddComponent<T>();
  }
  /// On this node or the nearest ancestor that has one.
  template <class T>
  T* GetComponentInParents() const {
    T* component = GetComponent<T>();
    return component || !_parent ? component : _parent->GetComponentInParents<T>();
  }
  /// On this node and below it, in drawing order.
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> found;
    Visit(includeInactive, [&](Node& node) {
      if (T* component = node.GetComponent<T>()) found.push_back(component);
    });
    return found;
  }
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    const auto found = GetComponentsInChildren<T>(includeInactive);
    return found.empty() ? nullptr : found.front();
  }
  /// Visits this node and those below it in drawing order. The visitor must leave the tree as it is.
  void Visit(bool includeInactive, const std::function<void(Node&)>& visitor) const;

  // Geometry. World, screen and pointer positions are one space: canvas units from its centre, y up.

  const Placement& placement() const { return _placement; }
  void SetPlacement(const Placement& placement);
  Vec2 anchoredPosition() const { return _placement.position; }
  void SetAnchoredPosition(Vec2 position);
  Vec2 anchorMin() const { return _placement.anchorMin; }
  void SetAnchorMin(Vec2 anchor);
  Vec2 anchorMax() const { return _placement.anchorMax; }
  void SetAnchorMax(Vec2 anchor);
  Vec2 pivot() const { return _placement.pivot; }
  void SetPivot(Vec2 pivot);
  Vec2 sizeDelta() const { return _placement.sizeDelta; }
  void SetSizeDelta(Vec2 sizeDelta);
  Vec2 scale() const { return _placement.scale; }
  void SetScale(Vec2 scale);
  void SetScale(float scale) { SetScale(Vec2(scale)); }
  float rotation() const { return _placement.rotation; }
  void SetRotation(float degrees);
  float tilt() const { return _placement.tilt; }
  void SetTilt(float degrees);

  /// Its rectangle in its own space, around the pivot.
  Rect rect() const;
  Vec2 size() const { return rect().size(); }
  void SetSize(Vec2 size);
  /// Its width or its height alone.
  void SetLength(Axis axis, float length);
  /// The pivot in the parent's space.
  Vec2 localPosition() const;
  void SetLocalPosition(Vec2 position);
  Vec2 worldPosition() const { return ToWorld().origin; }
  void SetWorldPosition(Vec2 position);
  /// Moves by a distance on screen, whatever the parents' scale.
  void Translate(Vec2 worldDelta) { SetWorldPosition(worldPosition() + worldDelta); }
  /// The upright box around it on screen.
  Rect WorldBounds() const { return ToWorld().Bounds(rect()); }
  Affine ToWorld() const;
  Vec2 WorldToLocal(Vec2 point) const;

  /// Lays this node and all below it out now, rather than at the end of the frame.
  void UpdateLayout();
  /// Notes a change that shows on screen.
  void Invalidate() const;
  /// Notes that what its components lay out from has changed, so that the end of the frame lays them out
  /// again.
  void InvalidateLayout() const;

 private:
  friend class Scene;
  friend class NodeBuilder;
  friend class Painter;

  Component& Attach(std::unique_ptr<Component> component);
  static void Create(Component& component) {
    component.Create();
    component.RefreshShown();
  }
  std::vector<Ref<Component>> ComponentsBelow() const;
  std::unique_ptr<Node> Detach();
  void RefreshShown();
  Rect ParentRect() const;
  /// Takes a new placement, and notes what that changes.
  void Place(const Placement& placement);
  /// As `InvalidateLayout`, for a change of its rectangle's size, which every child that stretches with it
  /// takes on.
  void InvalidateSize() const;
  /// Marks it and everything below it for layout, shown or not.
  void InvalidateLayoutBelow() const;
  bool layoutMarked() const { return _layoutMarked || _layoutMarkedBelow; }
  /// Lays out what has been marked since, in the order `UpdateLayout` would, and clears those marks.
  void UpdateMarkedLayout();
  /// Notes that what it draws, with all below it, is not what it was: for it and for its ancestors.
  void MarkChanged() const;

  Scene* _scene = nullptr;
  Node* _parent = nullptr;
  std::vector<std::unique_ptr<Node>> _children;
  std::vector<std::unique_ptr<Component>> _components;
  Placement _placement;
  bool _active = true;
  bool _shown = true;
  /// The scene's change stamp when it or anything below it last changed.
  mutable std::uint64_t _revision = 0;
  /// What the painter kept of its part of the last picture.
  mutable std::unique_ptr<PaintRecord> _painted;
  /// Its components must lay out again.
  mutable bool _layoutMarked = false;
  /// A node below it is marked, with no inactive node between. Marks below an inactive node wait there.
  mutable bool _layoutMarkedBelow = false;
};
