/*
 * Turns a player's gestures into input events. Send queues one event and runs a frame, so the game
 * has handled it on return; taps, drags and text are built on that. Pinch also queues events
 * directly, to move two fingers within one frame. A tap by path or node first needs a point from
 * TouchPoint, and fails with what is in the way.
 */
#include <fmt/core.h>

#include <algorithm>
#include <cmath>

#include "platform/ui/Input.h"
#include "rig/Rig.h"

namespace {

using Kind = InputEvent::Kind;

constexpr double kRestBeforeLifting = 0.25;
constexpr int kPinchFrames = 12;
/// How far each finger is from the centre when the two are closest.
constexpr float kNarrowestPinch = 40;

std::string WhyUntouchable(const Node& node) {
  // Only the centre is reported, though TouchPoint has tried other points too.
  const std::vector<Node*> hits = app().input().HitAll(node.WorldBounds().center());
  return fmt::format("{} can't be touched; at its centre is {}", node.Path(),
                     hits.empty() ? "nothing that takes touches" : hits.front()->Path());
}

}  // namespace

void Rig::Send(InputEvent event) {
  RunningApp().input().Queue(std::move(event));
  Frame();
}

void Rig::Press(Vec2 point, int finger) { Send({Kind::Down, point, finger}); }

void Rig::MoveTo(Vec2 point, int finger) { Send({Kind::Move, point, finger}); }

void Rig::Release(Vec2 point, int finger) {
  Send({Kind::Up, point, finger});
  // A lifted finger stays listed for one frame.
  if (running()) Frame();
}

void Rig::Tap(std::string_view path) {
  // A covered node is passed over for a later one of the same path that can be touched.
  if (const Node* node = FindTouchable(path)) return Tap(*node);
  const Node* covered = Find(path);
  throw RigFailure(covered ? WhyUntouchable(*covered) : fmt::format("no node {} is shown", path));
}

void Rig::Tap(const Node& node) {
  const std::optional<Vec2> point = TouchPoint(node);
  if (!point) throw RigFailure(WhyUntouchable(node));
  Tap(*point);
}

void Rig::Tap(Vec2 point) {
  Press(point);
  // The press alone may have made the game quit, and Release would then throw.
  if (running()) Release(point);
}

void Rig::Drag(Vec2 from, Vec2 to, double seconds) {
  Press(from);
  // 0.2 s at 60 frames a second gives 12 moves. There is at least one, and the last lands on `to`.
  const int steps = std::max(1, static_cast<int>(std::lround(seconds / options.frameSeconds)));
  for (int step = 1; step <= steps; ++step) MoveTo(from + (to - from) * (static_cast<float>(step) / steps));
  Wait(kRestBeforeLifting);
  Release(to);
}

void Rig::Pinch(Vec2 center, float factor) {
  // Written this way round, the test refuses NaN as well.
  if (!(factor > 0)) throw RigFailure("a pinch needs a factor above 0");
  // The narrower end is always 40 from the centre: factor 2 goes from 40 to 80, and factor 0.5
  // from 80 to 40.
  const float first = kNarrowestPinch / std::min(factor, 1.0f);
  Vec2 reach(first, 0);
  // The first finger is queued without a frame, so both go down in the frame that Press runs.
  RunningApp().input().Queue({Kind::Down, center - reach, 0});
  Press(center + reach, 1);
  Frame();
  for (int frame = 1; frame <= kPinchFrames; ++frame) {
    reach.x = std::lerp(first, first * factor, static_cast<float>(frame) / kPinchFrames);
    RunningApp().input().Queue({Kind::Move, center - reach, 0});
    MoveTo(center + reach, 1);
  }
  RunningApp().input().Queue({Kind::Up, center - reach, 0});
  Release(center + reach, 1);
}

void Rig::Wheel(Vec2 point, float notches) {
  Send({.kind = Kind::Wheel, .position = point, .wheel = notches});
}

void Rig::Type(const std::string& text) {
  if (!_screen->textInput) throw RigFailure("no field is taking text");
  Send({.kind = Kind::Text, .text = text});
}

void Rig::Key(const std::string& name) { Send({.kind = Kind::Key, .text = name}); }
