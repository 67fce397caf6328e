#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <string>
#include <thread>

#include "platform/device/Images.h"

/// Decodes PNG and JPEG: the kinds that the game ships quickly on its own, anything else through SDL_image.
class SdlImages final : public Images {
 public:
  SdlImages();
  ~SdlImages() override;

  Bitmap Decode(std::string_view file) const override;
  /// Starts decoding, on a thread of its own, a picture that is about to be asked for: `read` gives its file.
  /// The first `Decode` of the same bytes then takes what it made. A second waits for the first.
  void DecodeAhead(std::function<std::string()> read);
  static void SavePng(const Bitmap& bitmap, const std::filesystem::path& file);

 private:
  struct Ahead;

  static Bitmap DecodeNow(std::string_view file);

  /// Until it is taken.
  mutable std::shared_ptr<Ahead> _ahead;
  mutable std::mutex _mutex;
  /// Joined before the next one starts and before the images go, so that what `read` uses outlives it.
  std::thread _thread;
};
