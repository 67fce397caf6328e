#include "rig/VirtualDisplay.h"

#include <fmt/core.h>

#include "host/storage/FolderPackage.h"
#include "platform/base/Strings.h"

VirtualDisplay::VirtualDisplay(Vec2 pixels)
    : _pixels(pixels),
      _server({"Xvfb", "-displayfd", "1", "-noreset", "-fbdir", _folder.path(), "-screen", "0",
               fmt::format("{}x{}x24", pixels.x, pixels.y)}) {
  // It picks a free number and prints that when it is ready.
  Eventually([this] {
    for (const std::string& line : Strings::Split(_server.Output(), '\n')) {
      if (Strings::ParseInteger(line)) _name = ":" + line;
    }
    return !_name.empty() || !_server.Running();
  });
  if (_name.empty()) throw std::runtime_error("Xvfb did not start: " + _server.Output());
}

std::string VirtualDisplay::Do(std::vector<std::string> words) const {
  words.insert(words.begin(), {"env", "DISPLAY=" + _name, "xdotool"});
  Process tool(words);
  if (tool.Wait() != 0) throw std::runtime_error(Strings::Join(words, " ") + " failed: " + tool.Output());
  return tool.Output();
}

void VirtualDisplay::Click(Vec2 pixel) const {
  Do({"mousemove", fmt::format("{:.0f}", pixel.x), fmt::format("{:.0f}", pixel.y), "click", "1"});
}

// The server keeps its screen in a file that ends with the pixels, each blue, green, red and a spare byte.
Bitmap VirtualDisplay::Picture() const {
  const std::string file = ReadWholeFile(_folder.path() / "Xvfb_screen0").value();
  Bitmap picture{static_cast<int>(_pixels.x), static_cast<int>(_pixels.y)};
  picture.pixels.assign(file.end() - picture.width * picture.height * 4, file.end());
  for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
    std::swap(picture.pixels[at], picture.pixels[at + 2]);
    picture.pixels[at + 3] = 255;
  }
  return picture;
}
