#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

/// Pixels as RGBA bytes with straight alpha, top row first.
struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> pixels;
};

/// Decodes picture files. Any thread may call it.
class Images {
 public:
  virtual ~Images() = default;

  /// Throws `DataError` for anything but a whole PNG or JPEG of a sane size.
  virtual Bitmap Decode(std::string_view file) const = 0;
};
