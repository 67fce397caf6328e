#pragma once

#include <string_view>

#include "rig/Rig.h"

/// The bot's ways of reaching for things. Each answers false when it can't, for now, and then only lets a
/// moment pass: what is in the way is usually an animation.
class Hands {
 public:
  explicit Hands(Rig& rig) : rig(rig) {}

  bool Tap(const Node* node);
  /// The first node of this name within `scope` that can be touched.
  bool Tap(const Node& scope, std::string_view name);
  /// Drags the list that the node is in until the node is well inside it, and taps it.
  bool ScrollAndTap(const Node& node);
  /// Takes hold of a node and drags it by a distance on screen.
  bool Drag(const Node& node, Vec2 by);
  void Pause() { rig.Wait(kMoment); }

  Rig& rig;

 private:
  static constexpr double kMoment = 0.15;

  bool GiveUp();
};
