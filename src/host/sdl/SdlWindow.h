#pragma once

#include <string>

#include "host/sdl/SdlRenderer.h"
#include "host/system/FreedMemory.h"
#include "platform/device/Screen.h"

/// The game's resizable window. The canvas keeps its shape in it, with bars beside it where need be.
class SdlWindow final : public Screen {
 public:
  /// Throws when there is no display.
  /// Without `composing`, everything is drawn every time, to compare with or to find a fault by.
  explicit SdlWindow(const std::string& title, bool composing = true);

  Vec2 CanvasSize() const override { return _canvas; }
  Rect SafeArea() const override { return {Vec2(0), _canvas}; }
  float PixelsPerUnit() const override { return _viewport.pixelsPerUnit(); }
  void SetTextInput(std::optional<Rect> field) override;
  bool HoldsPicturesBack() const override { return true; }
  void SetCovered(bool covered) override { _renderer.textures().SetCovered(covered); }
  bool PicturesReady() const override { return _renderer.textures().Ready(); }

  void SetIcon(Bitmap icon);
  /// Takes note of the window's present size.
  void Measure() { _viewport = Viewport(_canvas, _renderer.OutputSize()); }
  void Show(const DrawList& list);
  /// For when the renderer has lost its textures.
  void ForgetTextures() { _renderer.Forget(); }
  SdlRenderer& renderer() { return _renderer; }

  /// In the desktop's points, which on a dense screen are larger than pixels.
  Vec2 SizeInPoints() const;
  Vec2 PointToWorld(Vec2 point) const;
  double RefreshSeconds() const;

 private:
  SdlSubsystem _video;
  Vec2 _canvas;
  Handle<SDL_Window, SDL_DestroyWindow> _window;
  SdlRenderer _renderer;
  Viewport _viewport;
  FreedMemory _freed;
};
