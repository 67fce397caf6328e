/*
 * Drag, wheel, glide, layout and `SetNormalizedPosition` all move the content through `MoveBy`,
 * which holds it to the view's edges. Drags add up in `_draggedThisFrame`; `OnUpdate` turns the
 * sum into a speed and, after release, spends that as a glide.
 */
#include "platform/ui/ScrollView.h"

#include <algorithm>
#include <cmath>

REGISTER_TYPE(ScrollView);

namespace {

constexpr float kWheelStep = 90;
// A glide at 1000 units per second is down to 50 one second later.
constexpr float kSpeedKeptPerSecond = 0.05f;
constexpr float kRestingSpeed = 10;
/// How quickly the glide's speed follows the finger's, per second.
constexpr float kSpeedFollowing = 20;
/// Less than this is rounding, and moving by it would keep the layout from ever settling.
constexpr float kSmallestMove = 0.01f;

}  // namespace

Rect ScrollView::ContentBounds() const {
  return content->placement().ToParent(node().rect()).Bounds(content->rect());
}

Vec2 ScrollView::normalizedPosition() const {
  const Rect view = node().rect();
  const Rect bounds = ContentBounds();
  const Vec2 range = bounds.size() - view.size();
  const Vec2 hidden = view.min - bounds.min;
  return {range.x > 0 ? hidden.x / range.x : 0, range.y > 0 ? hidden.y / range.y : 1};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
  StopMovement();
  const Rect view = node().rect();
  const Rect bounds = ContentBounds();
  MoveBy(view.min - bounds.min - position * (bounds.size() - view.size()));
}

void ScrollView::MoveBy(Vec2 delta) {
  const Rect view = node().rect();
  const Rect bounds = ContentBounds();
  // The least and greatest move allowed. A view from 0 to 100 with content from -50 to 250 allows
  // -150 to 50.
  const Vec2 low = view.max - bounds.max;
  const Vec2 high = view.min - bounds.min;
  // Where the content is the smaller, the limit applied last wins: its left edge, and its top.
  const Vec2 move{horizontal ? std::min(std::max(delta.x, low.x), high.x) : 0,
                  vertical ? std::max(std::min(delta.y, high.y), low.y) : 0};
  if (Length(move) > kSmallestMove) content->SetAnchoredPosition(content->anchoredPosition() + move);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
  _dragging = interactable;
  StopMovement();
}

void ScrollView::OnDrag(const PointerEvent& event) {
  if (!_dragging) return;
  // Both ends are converted, so that the view's place cancels out and its scale and rotation
  // count.
  const Vec2 delta = node().WorldToLocal(event.position) - node().WorldToLocal(event.position - event.delta);
  _draggedThisFrame += delta;
  MoveBy(delta);
}

void ScrollView::OnEndDrag(const PointerEvent&) { _dragging = false; }

void ScrollView::OnWheel(Vec2, float notches) {
  if (!interactable) return;
  StopMovement();
  MoveBy((vertical ? Vec2(0, -1) : Vec2(1, 0)) * notches * kWheelStep);
}

Component::Touch ScrollView::TestTouch(Vec2 point, const Rect& rect) const {
  return interactable && rect.Contains(point) ? Touch::Takes : Touch::Ignores;
}

void ScrollView::OnUpdate(float seconds) {
  // Emptied even when no time has passed, so that old movement never counts towards a later frame.
  const Vec2 dragged = std::exchange(_draggedThisFrame, Vec2(0));
  if (seconds <= 0) return;
  if (_dragging) {
    // At 60 frames per second this closes a third of the gap. The cap prevents overshooting in
    // frames longer than 0.05 seconds.
    _velocity += (dragged / seconds - _velocity) * std::min(1.0f, kSpeedFollowing * seconds);
  } else if (Length(_velocity) > kRestingSpeed) {
    MoveBy(_velocity * seconds);
    _velocity *= std::pow(kSpeedKeptPerSecond, seconds);
  }
}

void ScrollView::OnHide() {
  _dragging = false;
  StopMovement();
}
