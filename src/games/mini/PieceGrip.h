#pragma once

#include "platform/base/Math.h"
#include "platform/ui/Pointer.h"

/// Turns a drag into the movement of a piece. The point by which the piece is held stays under the pointer
/// and never leaves the table, so the piece can always be picked up again.
class PieceGrip {
 public:
  void Begin(const PointerEvent& event, const Rect& table);
  /// How far the piece moves on screen.
  Vec2 Step(const PointerEvent& event);

 private:
  Rect _reach;
  Vec2 _held{0};
};
