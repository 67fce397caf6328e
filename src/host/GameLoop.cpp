#include "host/GameLoop.h"

#include <future>
#include <utility>

#include "host/sdl/SdlAudio.h"
#include "host/sdl/SdlSensors.h"
#include "host/system/FirstFrame.h"
#include "platform/base/Log.h"
#include "platform/scene/App.h"
#include "platform/ui/Input.h"

namespace {

using namespace std::chrono_literals;
using SteadyClock = std::chrono::steady_clock;

constexpr auto kStillAfter = 500ms;
/// A still picture's timers need frames too, but not many.
constexpr auto kStillFrame = 50ms;
/// A signal that another thread takes does not wake this one.
constexpr auto kLongestSleep = 500ms;
/// Frames come a little early, so that it is the display's own beat that paces them where there is one.
constexpr auto kFrameLead = 1ms;

}  // namespace

GameLoop::GameLoop(std::function<std::unique_ptr<App>()> makeGame, SdlWindow& window, SdlAudio& audio,
                   SdlSensors& sensors)
    : _makeGame(std::move(makeGame)), _window(window), _audio(audio), _sensors(sensors), _input(window) {}

GameLoop::~GameLoop() = default;

void GameLoop::Run() {
  ShowFirstFrame();
  while (!_app->quitAsked()) {
    AwaitFrame();
    if (!_hidden && !_app->quitAsked()) RunFrame();
  }
  SetFocused(false);
  _app->Flush();
}

void GameLoop::ShowFirstFrame() {
  _lastFrame = _lastActivity = SteadyClock::now();
  // Making the window's renderer takes longer than anything else at the start. Meanwhile the game is made,
  // launches and lays out its first frame on a thread of its own, which alone touches it until it is done.
  std::future<const DrawList*> laidOut = std::async(std::launch::async, [this] {
    struct Cleanup {
      // SDL keeps its errors in storage of each thread, which it frees by itself only for its own threads.
      ~Cleanup() { SDL_TLSCleanup(); }
    } cleanup;
    _app = _makeGame();
    _app->Launch();
    const Time now = SteadyClock::now();
    _app->Frame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
    _audio.Update();
    return &_app->Draw();
  });
  std::unique_ptr<SdlRenderer> renderer;
  try {
    if (!_window.ready()) renderer = _window.MakeRenderer();
  } catch (...) {
    laidOut.wait();
    throw;
  }
  const DrawList* list = laidOut.get();
  const float laidOutAt = _window.PixelsPerUnit();
  if (renderer) {
    _window.Ready(std::move(renderer));
  } else {
    _window.Measure();
  }
  // A renderer that draws at another density than the window told at first: the text is laid out anew.
  if (_window.PixelsPerUnit() != laidOutAt) list = &_app->Draw();
  _window.Show(*list);
  _windowStale = false;
  Log::Info("Showed the first frame");
  FirstFrame::Shown();
}

void GameLoop::RunFrame() {
  const Time now = SteadyClock::now();
  _app->Frame(std::chrono::duration<float>(now - std::exchange(_lastFrame, now)).count());
  _audio.Update();
  // Pictures left out of a covered frame are uploaded as frames are drawn, so a still screen is drawn again
  // until they are all there.
  if (!std::exchange(_windowStale, false) && !_app->NeedsDraw() && _window.PicturesReady()) return;
  _lastActivity = now;
  _window.Measure();
  _window.Show(_app->Draw());
}

void GameLoop::AwaitFrame() {
  SDL_Event event;
  while (SDL_PollEvent(&event)) Take(event);
  while (!_app->quitAsked()) {
    const auto wait = std::chrono::floor<std::chrono::milliseconds>(NextFrameTime() - SteadyClock::now());
    if (wait <= 0ms || !SDL_WaitEventTimeout(&event, static_cast<int>(wait.count()))) return;
    Take(event);
  }
}

GameLoop::Time GameLoop::NextFrameTime() const {
  if (_hidden) return SteadyClock::now() + kLongestSleep;
  if (_lastFrame - _lastActivity > kStillAfter) return _lastFrame + kStillFrame;
  const std::chrono::duration<double> refresh(_window.RefreshSeconds());
  return _lastFrame + std::chrono::duration_cast<SteadyClock::duration>(refresh) - kFrameLead;
}

void GameLoop::Take(const SDL_Event& event) {
  if (std::optional<InputEvent> input = _input.Translate(event)) {
    _app->input().Queue(std::move(*input));
    _lastActivity = SteadyClock::now();
  } else if (event.type == SDL_QUIT) {
    _app->Quit();
  } else if (event.type == SDL_APP_WILLENTERBACKGROUND || event.type == SDL_APP_TERMINATING) {
    // The system may end a game in the background without a word.
    _app->Flush();
  } else if (event.type == SDL_WINDOWEVENT) {
    Take(event.window);
  } else if (event.type == SDL_SENSORUPDATE) {
    _sensors.OnEvent(event.sensor);
  } else if (event.type == SDL_RENDER_DEVICE_RESET || event.type == SDL_RENDER_TARGETS_RESET) {
    _window.ForgetTextures();
    _windowStale = true;
  }
}

void GameLoop::Take(const SDL_WindowEvent& event) {
  switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
      return SetFocused(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
      return SetFocused(false);
    case SDL_WINDOWEVENT_HIDDEN:
    case SDL_WINDOWEVENT_MINIMIZED:
      return SetHidden(true);
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_RESTORED:
    case SDL_WINDOWEVENT_MAXIMIZED:
      return SetHidden(false);
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
      _windowStale = true;
      _lastActivity = SteadyClock::now();
  }
}

void GameLoop::SetFocused(bool focused) {
  if (std::exchange(_focused, focused) == focused) return;
  if (!focused) {
    for (InputEvent& cancel : _input.CancelAll()) _app->input().Queue(std::move(cancel));
  }
  _app->SetFocus(focused);
}

void GameLoop::SetHidden(bool hidden) {
  if (std::exchange(_hidden, hidden) == hidden) return;
  SetFocused(!hidden);
  _audio.SetSuspended(hidden);
  _lastFrame = _lastActivity = SteadyClock::now();
  _windowStale = true;
}
