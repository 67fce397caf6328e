#include "games/mini/PieceGrip.h"

#include <glm/common.hpp>

#include <utility>

void PieceGrip::Begin(const PointerEvent& event, const Rect& table) {
  _held = event.position - event.delta;
  // A piece may be taken by a corner that hangs over the edge.
  _reach = {glm::min(table.min, _held), glm::max(table.max, _held)};
}

Vec2 PieceGrip::Step(const PointerEvent& event) {
  const Vec2 before = std::exchange(_held, glm::clamp(event.position, _reach.min, _reach.max));
  return _held - before;
}
