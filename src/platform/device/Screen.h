#pragma once

#include <optional>

#include "platform/base/Math.h"

/// The surface the canvas is shown on.
class Screen {
 public:
  virtual ~Screen() = default;

  /// 720 by 1280 to 1600 units, fixed for the run.
  virtual Vec2 CanvasSize() const = 0;
  /// The part free of notches and system bars, measured from the canvas's bottom-left corner.
  virtual Rect SafeArea() const = 0;
  virtual float PixelsPerUnit() const = 0;
  /// Starts text input for a field at this place in the world; none ends it.
  virtual void SetTextInput(std::optional<Rect> field) = 0;
  /// Whether, while covered, its frames leave out the pictures that are still being made ready.
  virtual bool HoldsPicturesBack() const { return false; }
  virtual void SetCovered(bool /*covered*/) {}
  /// Whether the last frame shown had all its pictures.
  virtual bool PicturesReady() const { return true; }
};
