#pragma once

#include <string>

#include "platform/base/Math.h"

/// One thing the player did, with its position in world units. The mouse is a finger.
struct InputEvent {
  enum class Kind { Down, Move, Up, Cancel, Wheel, Text, Composition, Key };

  Kind kind;
  Vec2 position{0};
  int finger = 0;
  /// Notches of the wheel; positive is away from the player.
  float wheel = 0;
  /// The typed text, the text an input method is composing, or a key's name such as "Backspace".
  std::string text;
};
