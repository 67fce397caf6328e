#pragma once

#include <cstdint>

#include "platform/base/Math.h"
#include "platform/base/Random.h"

class Rig;

/// Touches the screen at random. It mostly aims at controls, or it would hardly ever leave the first screen.
class Monkey {
 public:
  Monkey(Rig& rig, std::uint64_t seed) : _rig(rig), _random(seed) {}

  /// So many taps, double taps and drags, with pauses between them. Launches again a game that it has quit.
  void Play(int actions);

 private:
  void Act();
  Vec2 AnyPoint();
  Vec2 AnyTarget();

  Rig& _rig;
  Random _random;
};
