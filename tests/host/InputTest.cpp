/*
 * Passes hand-made SDL events to `SdlInput` and checks the finger and the canvas position that
 * come out. The events follow one gesture in order, mouse down, touch down, mouse up, touch moved,
 * so each step relies on the fingers left down by those before.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "host/sdl/SdlInput.h"

namespace {

using Kind = InputEvent::Kind;

// SDL gives a touch as fractions of the window, from 0 to 1 with y down.
SDL_Event Finger(Uint32 type, SDL_FingerID id, Vec2 fraction) {
  return {.tfinger = {.type = type, .fingerId = id, .x = fraction.x, .y = fraction.y}};
}

SDL_Event Mouse(Uint32 type, Uint8 button) { return {.button = {.type = type, .button = button}}; }

TEST(SdlInputTest, TheMouseAndEachTouchAreFingersOnlyWhileTheyAreDown) {
  // Set before the window is made, so that the test needs no display.
  setenv("SDL_VIDEODRIVER", "offscreen", true);
  const SdlWindow window("");
  SdlInput input(window);

  EXPECT_FALSE(input.Translate({.type = SDL_MOUSEMOTION}));
  EXPECT_FALSE(input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT)));
  const InputEvent mouse = input.Translate(Mouse(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT)).value();
  // The event leaves its position at pixel 0, 0, the top left corner, which is (-360, 640) with y
  // up.
  EXPECT_LT(Length(mouse.position - Vec2(-360, 640)), 2);

  // An id beyond 32 bits, which must not be cut. Across, 0.75 * 720 - 360 = 180, and up, 640 -
  // 0.75 * 1280 = -320.
  const InputEvent touch = input.Translate(Finger(SDL_FINGERDOWN, 1LL << 40, {0.75f, 0.75f})).value();
  EXPECT_LT(Length(touch.position - Vec2(180, -320)), 2);
  EXPECT_NE(touch.finger, mouse.finger);
  EXPECT_EQ(input.Translate(Mouse(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT)).value().finger, mouse.finger);
  EXPECT_EQ(input.Translate(Finger(SDL_FINGERMOTION, 1LL << 40, {0, 0})).value().finger, touch.finger);

  // The mouse is up by now, so the touch alone is left to cancel, and its later release tells
  // nothing.
  const std::vector<InputEvent> cancels = input.CancelAll();
  ASSERT_EQ(cancels.size(), 1u);
  EXPECT_EQ(cancels[0].kind, Kind::Cancel);
  EXPECT_EQ(cancels[0].finger, touch.finger);
  EXPECT_FALSE(input.Translate(Finger(SDL_FINGERUP, 1LL << 40, {0, 0})));
}

}  // namespace
