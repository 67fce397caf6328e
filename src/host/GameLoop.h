#pragma once

#include <chrono>
#include <functional>
#include <memory>

#include "host/sdl/SdlInput.h"

class App;
class SdlAudio;
class SdlSensors;

/// Runs an app in a window until one of them wants to quit. It draws only what has changed, slows down while
/// the picture is still, and stops while the window is hidden.
class GameLoop {
 public:
  /// `makeGame` is called on a thread of its own (see `ShowFirstFrame`).
  GameLoop(std::function<std::unique_ptr<App>()> makeGame, SdlWindow& window, SdlAudio& audio,
           SdlSensors& sensors);
  ~GameLoop();

  /// Makes the game, launches it and runs it. A window that is not yet ready is made ready meanwhile.
  void Run();

 private:
  using Time = std::chrono::steady_clock::time_point;

  /// While the window makes its renderer, the game is made, launches and lays out its first frame beside it.
  void ShowFirstFrame();
  void RunFrame();
  /// Handles events until the next frame is due.
  void AwaitFrame();
  Time NextFrameTime() const;
  void Take(const SDL_Event& event);
  void Take(const SDL_WindowEvent& event);
  void SetFocused(bool focused);
  void SetHidden(bool hidden);

  std::function<std::unique_ptr<App>()> _makeGame;
  std::unique_ptr<App> _app;
  SdlWindow& _window;
  SdlAudio& _audio;
  SdlSensors& _sensors;
  SdlInput _input;

  Time _lastFrame;
  /// When the player last did something or the picture last changed.
  Time _lastActivity;
  bool _focused = true;
  bool _hidden = false;
  bool _windowStale = true;
};
