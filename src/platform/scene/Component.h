#pragma once

#include <optional>

#include "platform/assets/Fields.h"
#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/base/Signal.h"

class Node;
class Painter;

/// One piece of behaviour or looks on a node. Its hooks run in the order they are declared here.
class Component : public Described {
 public:
  Node& node() const { return *_node; }
  /// Whether its node is shown.
  bool shown() const { return _showing.has_value(); }
  /// An owner that ends when the node is next hidden: for what runs or listens only while it is shown.
  Owner whileShown() const { return _showing ? &*_showing : nullptr; }
  /// Removes this component alone, at the end of the frame.
  void Destroy();

  /// Sizes and places things, after its node's children have been laid out.
  virtual void OnLayout() {}
  /// Changes how its node and everything below it is drawn, before any of that is.
  virtual void OnPreparePaint(Painter&) const {}
  virtual void OnPaint(Painter&) {}

  /// How a touch at a point of its node's own space fares with this component; `rect` is its node's
  /// rectangle, which the caller knows already.
  enum class Touch { Ignores, Takes, KeepsOut };
  virtual Touch TestTouch(Vec2, const Rect&) const { return Touch::Ignores; }

 protected:
  /// Its whole template is built and wired, shown or not.
  virtual void OnCreate() {}
  virtual void OnShow() {}
  /// Once, before its first shown frame.
  virtual void OnStart() {}
  /// Every `GameTime::kFixedStep` of game time while shown.
  virtual void OnFixedUpdate() {}
  /// Every frame while shown.
  virtual void OnUpdate(float /*seconds*/) {}
  virtual void OnFocus(bool /*focused*/) {}
  /// Also before it is destroyed while shown.
  virtual void OnHide() {}
  virtual void OnDestroy() {}

  /// Sets a field that shows on screen.
  template <class T>
  void Change(T& field, T value) {
    if (field == value) return;
    field = std::move(value);
    Invalidate();
  }
  void Invalidate() const;

 private:
  friend class Node;
  friend class NodeBuilder;
  friend class Scene;

  enum class Stage { Built, Created, Started, Destroyed };

  void Create();
  void RefreshShown();
  void Finish();

  Node* _node = nullptr;
  Stage _stage = Stage::Built;
  std::optional<Object> _showing;
};
