/*
 * Turns each SDL event into at most one engine event. Pointer events, from mouse and touch alike,
 * go through one table of what is down, which supplies their small numbers. Wheel, text and key
 * events bypass it and leave no state behind.
 */
#include "host/sdl/SdlInput.h"

#include <utility>

namespace {

using Kind = InputEvent::Kind;

constexpr SDL_FingerID kMouse = -1;

InputEvent Keystroke(const SDL_Keysym& key) {
  // Ctrl+V counts as a paste only while text input is active; otherwise it is reported as an
  // ordinary key.
  if (key.sym == SDLK_v && (key.mod & KMOD_CTRL) && SDL_IsTextInputActive()) {
    const Handle<char, SDL_free> pasted(SDL_GetClipboardText());
    return {.kind = Kind::Text, .text = pasted ? pasted.get() : ""};
  }
  return {.kind = Kind::Key, .text = SDL_GetKeyName(key.sym)};
}

}  // namespace

std::optional<InputEvent> SdlInput::Translate(const SDL_Event& event) {
  const auto touch = [&](Kind kind) {
    // SDL gives touches as fractions of the window, so they are scaled to points, the unit that
    // mouse events already use.
    return Finger(kind, event.tfinger.fingerId,
                  Vec2(event.tfinger.x, event.tfinger.y) * _window.SizeInPoints());
  };
  switch (event.type) {
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
      if (event.button.button != SDL_BUTTON_LEFT) return std::nullopt;
      return Finger(event.type == SDL_MOUSEBUTTONDOWN ? Kind::Down : Kind::Up, kMouse,
                    {event.button.x, event.button.y});
    case SDL_MOUSEMOTION:
      return Finger(Kind::Move, kMouse, {event.motion.x, event.motion.y});
    case SDL_MOUSEWHEEL:
      return InputEvent{.kind = Kind::Wheel,
                        .position = _window.PointToWorld({event.wheel.mouseX, event.wheel.mouseY}),
                        .wheel = event.wheel.preciseY};
    case SDL_FINGERDOWN:
      return touch(Kind::Down);
    case SDL_FINGERMOTION:
      return touch(Kind::Move);
    case SDL_FINGERUP:
      return touch(Kind::Up);
    case SDL_TEXTINPUT:
      return InputEvent{.kind = Kind::Text, .text = event.text.text};
    case SDL_TEXTEDITING:
      return InputEvent{.kind = Kind::Composition, .text = event.edit.text};
    case SDL_KEYDOWN:
      return Keystroke(event.key.keysym);
    default:
      return std::nullopt;
  }
}

std::optional<InputEvent> SdlInput::Finger(Kind kind, SDL_FingerID id, Vec2 point) {
  // Numbers restart only once nothing is down: with 0 and 1 down, lifting 0 and pressing again
  // gives 2, not 0.
  if (_fingersDown.empty()) _nextFinger = 0;
  if (kind == Kind::Down) _fingersDown.try_emplace(id, _nextFinger++);
  const auto finger = _fingersDown.find(id);
  // A mouse that moves with no button held ends here, as does a release after `CancelAll`.
  if (finger == _fingersDown.end()) return std::nullopt;
  const InputEvent event{kind, _window.PointToWorld(point), finger->second};
  // Erased only after the event has read its number.
  if (kind == Kind::Up) _fingersDown.erase(finger);
  return event;
}

std::vector<InputEvent> SdlInput::CancelAll() {
  std::vector<InputEvent> events;
  for (const auto& [id, finger] : std::exchange(_fingersDown, {}))
    events.push_back({.kind = Kind::Cancel, .finger = finger});
  return events;
}
