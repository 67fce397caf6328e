#pragma once

#include <filesystem>

#include "platform/device/Images.h"

/// Decodes PNG and JPEG through SDL_image.
class SdlImages final : public Images {
 public:
  SdlImages();

  Bitmap Decode(std::string_view file) const override;
  static void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);
};
