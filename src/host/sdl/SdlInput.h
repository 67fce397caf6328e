#pragma once

#include <map>
#include <optional>
#include <vector>

#include "host/sdl/SdlWindow.h"
#include "platform/device/InputEvent.h"

/// Turns SDL's mouse, touch and keyboard events into the engine's.
class SdlInput {
 public:
  explicit SdlInput(const SdlWindow& window) : _window(window) {}

  /// None for an event that is no input.
  std::optional<InputEvent> Translate(const SDL_Event& event);
  /// Lifts every finger without a click, since a window that loses focus may never hear of their release.
  std::vector<InputEvent> CancelAll();

 private:
  /// Fingers get small numbers, the mouse being one of them. None for one that is not down.
  std::optional<InputEvent> Finger(InputEvent::Kind kind, SDL_FingerID id, Vec2 point);

  const SdlWindow& _window;
  std::map<SDL_FingerID, int> _fingersDown;
  int _nextFinger = 0;
};
