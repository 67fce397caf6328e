#pragma once

#include <string>
#include <vector>

#include "platform/base/Math.h"
#include "platform/device/Images.h"
#include "rig/Process.h"

/// An X server of a test's own, with a mouse to click and a screen to look at.
class VirtualDisplay {
 public:
  explicit VirtualDisplay(Vec2 pixels);

  /// The value for DISPLAY.
  const std::string& name() const { return _name; }
  /// Runs xdotool and gives its output. Throws when it fails.
  std::string Do(std::vector<std::string> words) const;
  /// At a pixel from the screen's top-left.
  void Click(Vec2 pixel) const;
  Bitmap Picture() const;

 private:
  Vec2 _pixels;
  TemporaryFolder _folder;
  Process _server;
  std::string _name;
};
