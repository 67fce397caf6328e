#pragma once

#include "platform/base/Math.h"

// A component hears of touches by also deriving from these. A touch goes to the topmost graphic that takes
// it, and from there each kind of event goes up to the nearest node that has a handler of that kind. Only the
// first finger raises events; `Input::touches` has them all.

struct PointerEvent {
  Vec2 position{0};
  /// How far it moved since the last drag event or, for the first, since it went down.
  Vec2 delta{0};
};

class PressHandler {
 public:
  virtual void OnPointerDown(const PointerEvent&) = 0;
  /// Also when the press turns into another node's drag.
  virtual void OnPointerUp(const PointerEvent&) {}

 protected:
  ~PressHandler() = default;
};

/// A click is a press and release on the same handler, with no drag and no second finger between them.
class ClickHandler {
 public:
  virtual void OnPointerClick(const PointerEvent&) = 0;

 protected:
  ~ClickHandler() = default;
};

class DragHandler {
 public:
  virtual void OnBeginDrag(const PointerEvent&) {}
  virtual void OnDrag(const PointerEvent&) = 0;
  virtual void OnEndDrag(const PointerEvent&) {}

 protected:
  ~DragHandler() = default;
};

class WheelHandler {
 public:
  /// `notches` is positive away from the player.
  virtual void OnWheel(Vec2 position, float notches) = 0;

 protected:
  ~WheelHandler() = default;
};
