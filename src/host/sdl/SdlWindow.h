#pragma once

#include <memory>
#include <optional>
#include <string>

#include "host/sdl/SdlRenderer.h"
#include "host/system/FreedMemory.h"
#include "platform/device/Screen.h"

/// The game's resizable window. The canvas keeps its shape in it, with bars beside it where need be.
class SdlWindow final : public Screen {
 public:
  /// For a window opened without its renderer.
  struct Unready {};

  /// Throws when there is no display.
  /// Without `composing`, everything is drawn every time, to compare with or to find a fault by.
  explicit SdlWindow(const std::string& title, bool composing = true);
  /// Opens it hidden and not yet able to draw, since making its renderer takes longer than anything else at
  /// the start. Meanwhile one other thread may lay out the game on it (`CanvasSize`, `PixelsPerUnit`,
  /// `SetCovered` and `SetTextInput`, which takes effect once it is ready).
  SdlWindow(const std::string& title, bool composing, Unready);

  /// Makes the renderer, on the main thread. It touches nothing of the window that the game sees, so the game
  /// may go on beside it.
  std::unique_ptr<SdlRenderer> MakeRenderer() const;
  /// Draws with the renderer from now on, and shows the window. Once nothing else calls the window.
  void Ready(std::unique_ptr<SdlRenderer> renderer);
  bool ready() const { return _renderer != nullptr; }

  Vec2 CanvasSize() const override { return _canvas; }
  Rect SafeArea() const override { return {Vec2(0), _canvas}; }
  float PixelsPerUnit() const override { return _viewport.pixelsPerUnit(); }
  void SetTextInput(std::optional<Rect> field) override;
  bool HoldsPicturesBack() const override { return true; }
  void SetCovered(bool covered) override;
  /// Until it is ready, it holds back no pictures.
  bool PicturesReady() const override { return !_renderer || _renderer->textures().Ready(); }

  /// Shown once it is ready.
  void SetIcon(Bitmap icon);
  /// Takes note of the window's present size.
  void Measure() { _viewport = Viewport(_canvas, _renderer->OutputSize()); }
  void Show(const DrawList& list);
  /// For when the renderer has lost its textures.
  void ForgetTextures() { _renderer->Forget(); }
  SdlRenderer& renderer() { return *_renderer; }

  /// In the desktop's points, which on a dense screen are larger than pixels.
  Vec2 SizeInPoints() const;
  Vec2 PointToWorld(Vec2 point) const;
  double RefreshSeconds() const;

 private:
  SdlSubsystem _video;
  bool _composing;
  Vec2 _canvas;
  Handle<SDL_Window, SDL_DestroyWindow> _window;
  /// None until it is ready.
  std::unique_ptr<SdlRenderer> _renderer;
  Viewport _viewport;
  /// What the game asked for before the window was ready.
  bool _covered = false;
  std::optional<std::optional<Rect>> _textField;
  std::optional<Bitmap> _icon;
  FreedMemory _freed;
};
