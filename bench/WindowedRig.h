#pragma once

#include <memory>
#include <optional>

#include "host/sdl/SdlWindow.h"
#include "rig/Rig.h"

/// The rig, with a real window for the game's screen as the desktop host gives it: its canvas, its scale and
/// its renderer. The game still draws only when asked to.
class WindowedRig {
 public:
  WindowedRig();

  /// Into the window, as the host's loop does.
  void Show(const DrawList& list);
  /// Drops the renderer's copies of the textures that are left out of the last picture, as it does with those
  /// long left out.
  void DropIdleTextures() { _window->renderer().textures().DropLeftOut(); }
  /// Whether every picture of the last frame shown was drawn whole: the host's loop draws again until then.
  bool PicturesReady() const { return _window->PicturesReady(); }
  /// What the renderer spent on the frame that it drew last.
  const FrameStats& LastFrame() const { return _window->renderer().lastFrame(); }
  /// In pixels.
  Vec2 WindowSize() const { return _window->SizeInPoints(); }
  Vec2 CanvasSize() const { return _window->CanvasSize(); }
  /// The pixels that a draw list's triangles cover in the window, each as often as it is drawn over and
  /// within its clip, against the window's: what a renderer shades that draws every triangle that it is
  /// given.
  double Overdraw(const DrawList& list) const;
  /// The pixels that the renderer shaded in the frame that it showed last, against the window's.
  double ShadedOverdraw() const { return _window->renderer().lastFrame().overdraw(); }

  Rig rig;

 private:
  std::shared_ptr<SdlWindow> _window;
};
