#include "host/sdl/SdlWindow.h"

#include <utility>
#include <vector>

#include "host/system/Environment.h"
#include "platform/base/Strings.h"

namespace {

constexpr float kCanvasWidth = 720;
constexpr float kShortestCanvas = 1280;
constexpr float kTallestCanvas = 1600;
/// How much of the desktop a new window takes, which leaves room for its title bar.
constexpr float kDesktopShare = 0.92f;
constexpr float kSmallestScale = 0.25f;
constexpr int kUsualRefreshRate = 60;

std::runtime_error NoDisplay() {
  return std::runtime_error("There is no display to open a window on: check DISPLAY or WAYLAND_DISPLAY.");
}

/// Left to itself, SDL falls back on a driver that shows nothing.
void ChooseDriver() {
  if (!Environment::Variable("SDL_VIDEODRIVER").empty()) return;
  std::vector<std::string> drivers;
  if (!Environment::Variable("DISPLAY").empty()) drivers.push_back("x11");
  if (!Environment::Variable("WAYLAND_DISPLAY").empty()) drivers.push_back("wayland");
  if (drivers.empty()) throw NoDisplay();
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, Strings::Join(drivers, ",").c_str(), SDL_HINT_OVERRIDE);
}

Uint32 PrepareVideo() {
  ChooseDriver();
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_IME_SHOW_UI, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  return SDL_INIT_VIDEO;
}

Vec2 DesktopSize(const SdlSubsystem& video) {
  SDL_Rect desktop{};
  if (!video.running() || SDL_GetDisplayUsableBounds(0, &desktop) != 0) throw NoDisplay();
  return {desktop.w, desktop.h};
}

Vec2 CanvasFor(Vec2 desktop) {
  return {kCanvasWidth,
          std::clamp(std::round(kCanvasWidth * desktop.y / desktop.x), kShortestCanvas, kTallestCanvas)};
}

SDL_Window* OpenWindow(const std::string& title, Vec2 canvas, Vec2 desktop) {
  // Hidden until its renderer is made, which may replace it with another.
  const Vec2 size = canvas * Viewport(canvas, desktop * kDesktopShare).pixelsPerUnit();
  SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        std::lround(size.x), std::lround(size.y),
                                        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_HIDDEN);
  if (!window) throw SdlError("Can't open a window");
  SDL_SetWindowMinimumSize(window, std::lround(canvas.x * kSmallestScale),
                           std::lround(canvas.y * kSmallestScale));
  return window;
}

/// What a renderer will draw into, before there is one to ask.
Vec2 SizeInPixels(SDL_Window& window) {
  int width = 0, height = 0;
  SDL_GetWindowSizeInPixels(&window, &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

}  // namespace

SdlWindow::SdlWindow(const std::string& title, bool composing) : SdlWindow(title, composing, Unready{}) {
  Ready(MakeRenderer());
}

SdlWindow::SdlWindow(const std::string& title, bool composing, Unready)
    : _video(PrepareVideo()),
      _composing(composing),
      _canvas(CanvasFor(DesktopSize(_video))),
      _window(OpenWindow(title, _canvas, DesktopSize(_video))),
      _viewport(_canvas, SizeInPixels(*_window)) {
  SDL_StopTextInput();
}

std::unique_ptr<SdlRenderer> SdlWindow::MakeRenderer() const {
  return std::make_unique<SdlRenderer>(*_window, _composing);
}

void SdlWindow::Ready(std::unique_ptr<SdlRenderer> renderer) {
  _renderer = std::move(renderer);
  _renderer->textures().SetCovered(_covered);
  Measure();
  if (_textField) SetTextInput(*std::exchange(_textField, std::nullopt));
  if (_icon) SetIcon(*std::exchange(_icon, std::nullopt));
  SDL_ShowWindow(_window.get());
}

void SdlWindow::SetCovered(bool covered) {
  if (!_renderer) {
    _covered = covered;
    return;
  }
  _renderer->textures().SetCovered(covered);
}

void SdlWindow::SetTextInput(std::optional<Rect> field) {
  // SDL's windows are for the main thread, which may still be making the renderer.
  if (!_renderer) {
    _textField = field;
    return;
  }
  if (!field) return SDL_StopTextInput();
  const SDL_Rect inPoints = PixelsOf(*field, Viewport(_canvas, SizeInPoints()));
  SDL_SetTextInputRect(&inPoints);
  SDL_StartTextInput();
}

void SdlWindow::SetIcon(Bitmap icon) {
  // Making the renderer may replace the window with another.
  if (!_renderer) {
    _icon = std::move(icon);
    return;
  }
  const SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height,
                                                                 32, icon.width * 4, SDL_PIXELFORMAT_RGBA32));
  SDL_SetWindowIcon(_window.get(), surface.get());
}

void SdlWindow::Show(const DrawList& list) {
  _renderer->Draw(list, _viewport);
  // While covered, a frame with a hole where a picture is still on its way, as in a dialog over the cover, is
  // not shown: the last one stays until the picture is there.
  if (_renderer->lastFrame().leftOut == 0) _renderer->Present();
  // Under a software renderer, textures and shaders come and go in the heap with the pictures.
  _freed.GiveBack();
}

Vec2 SdlWindow::SizeInPoints() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(_window.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

Vec2 SdlWindow::PointToWorld(Vec2 point) const { return Viewport(_canvas, SizeInPoints()).ToWorld(point); }

double SdlWindow::RefreshSeconds() const {
  SDL_DisplayMode mode{};
  SDL_GetDesktopDisplayMode(SDL_GetWindowDisplayIndex(_window.get()), &mode);
  return 1.0 / (mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate);
}
