/*
 * Plays at random, mostly aiming at what can be touched, and relaunches the game whenever an
 * action or the wait after it has ended it.
 */
#include "rig/Monkey.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Input.h"
#include "rig/Rig.h"

namespace {

constexpr float kAimedShare = 0.7f;
constexpr float kDragShare = 0.15f;
constexpr float kDoubleTapShare = 0.2f;
constexpr float kLongestPause = 0.8f;

}  // namespace

void Monkey::Play(int actions) {
  for (int i = 0; i < actions; ++i) {
    Act();
    const float patience = _random.Fraction();
    // Squaring favours short pauses: a draw of 0.5 waits 0.2, not 0.4.
    if (_rig.running()) _rig.Wait(patience * patience * kLongestPause);
    if (!_rig.running()) _rig.Launch();
  }
}

void Monkey::Act() {
  const Vec2 point = _random.Fraction() < kAimedShare ? AnyTarget() : AnyPoint();
  const float choice = _random.Fraction();
  // One draw decides: below 0.15 a drag, from there to 0.35 a double tap, otherwise a single tap.
  if (choice < kDragShare) return _rig.Drag(point, AnyPoint());
  _rig.Tap(point);
  // The first tap may have ended the game.
  if (choice < kDragShare + kDoubleTapShare && _rig.running()) _rig.Tap(point);
}

Vec2 Monkey::AnyPoint() { return _rig.root().WorldBounds().At(Vec2{_random.Fraction(), _random.Fraction()}); }

Vec2 Monkey::AnyTarget() {
  std::vector<Vec2> targets;
  _rig.root().parent()->Visit(false, [&](Node& node) {
    if (!node.GetComponent<ClickHandler>() && !node.GetComponent<PressHandler>()) return;
    const Vec2 center = node.WorldBounds().center();
    const Node* hit = app().input().Hit(center);
    // Leaves out a target whose center is covered by something else.
    if (hit && hit->IsWithin(node)) targets.push_back(center);
  });
  return targets.empty() ? AnyPoint() : targets[_random.Index(targets.size())];
}
