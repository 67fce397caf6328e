#include "host/sdl/SdlImages.h"

#include <SDL2/SDL_image.h>
#include <malloc.h>

#include <algorithm>
#include <optional>
#include <thread>

#include "host/sdl/PictureDecoders.h"
#include "host/sdl/Sdl.h"
#include "platform/base/Json.h"

namespace {

using namespace std::string_view_literals;

constexpr std::uint32_t kLongestSide = 8192;
/// Blocks from this size up are mapped apart from the heap.
constexpr int kMappedFrom = 512 << 10;

std::uint32_t ReadBigEndian(std::string_view file, std::size_t at, std::size_t length) {
  if (at + length > file.size()) throw DataError("the picture is cut short");
  std::uint32_t value = 0;
  for (const unsigned char byte : file.substr(at, length)) value = value << 8 | byte;
  return value;
}

/// The decoder takes a read past the end for one that filled its buffer, and can go round a stale chunk for
/// ever: every chunk must lie within the file, up to the last one.
void CheckChunksOfPng(std::string_view file) {
  for (std::size_t at = 8;;) {
    const std::size_t end = at + 12 + ReadBigEndian(file, at, 4);
    if (end > file.size()) throw DataError("the picture is cut short");
    if (file.substr(at + 4, 4) == "IEND") return;
    at = end;
  }
}

std::uint32_t LongerSideOfPng(std::string_view file) {
  CheckChunksOfPng(file);
  return std::max(ReadBigEndian(file, 16, 4), ReadBigEndian(file, 20, 4));
}

std::uint32_t LongerSideOfJpeg(std::string_view file) {
  // The decoder fills a missing end with grey and calls that a success.
  if (file.rfind("\xFF\xD9") == file.npos || file.rfind("\xFF\xD9") < file.rfind("\xFF\xDA")) {
    throw DataError("the picture is cut short");
  }
  for (std::size_t segment = 2;; segment += 2 + ReadBigEndian(file, segment + 2, 2)) {
    const std::uint32_t marker = ReadBigEndian(file, segment, 2);
    const bool isFrameHeader = marker >= 0xFFC0 && marker <= 0xFFC2;
    if (isFrameHeader)
      return std::max(ReadBigEndian(file, segment + 5, 2), ReadBigEndian(file, segment + 7, 2));
  }
}

}  // namespace

// The decoders load on first use unless asked to now, and that is not safe from two threads.
SdlImages::SdlImages() {
  IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
  // Pictures and the renderer's copies of them come and go by the megabyte. Left to itself, the allocator
  // soon serves blocks that large from its heaps, which keep what is freed, and a run's memory would grow
  // with each case; mapped apart, each goes back to the system once freed.
  mallopt(M_MMAP_THRESHOLD, kMappedFrom);
}

/// A picture decoded before it is asked for.
struct SdlImages::Ahead {
  std::mutex mutex;
  /// Empty until it has been read, and then for good when it can't be.
  std::string file;
  bool read = false;
  std::future<Bitmap> pixels;
};

SdlImages::~SdlImages() {
  // Its thread may still be decoding; what it makes is then dropped.
  if (_thread.joinable()) _thread.join();
}

void SdlImages::DecodeAhead(std::function<std::string()> read) {
  if (_thread.joinable()) _thread.join();
  auto ahead = std::make_shared<Ahead>();
  std::promise<Bitmap> promise;
  ahead->pixels = promise.get_future();
  {
    const std::lock_guard lock(_mutex);
    _ahead = ahead;
  }
  _thread = std::thread([ahead, read = std::move(read), promise = std::move(promise)]() mutable {
    std::string file;
    try {
      file = read();
    } catch (const std::exception&) {
      file.clear();
    }
    {
      const std::lock_guard lock(ahead->mutex);
      ahead->file = file;
      ahead->read = true;
    }
    std::optional<Bitmap> pixels;
    std::exception_ptr error;
    try {
      pixels = DecodeNow(file);
    } catch (...) {
      error = std::current_exception();
    }
    // SDL keeps its errors in storage of each thread, which it frees by itself only for its own threads.
    SDL_TLSCleanup();
    if (pixels) {
      promise.set_value(std::move(*pixels));
    } else {
      promise.set_exception(error);
    }
  });
}

Bitmap SdlImages::Decode(std::string_view file) const {
  std::shared_ptr<Ahead> ahead;
  {
    const std::lock_guard lock(_mutex);
    ahead = _ahead;
  }
  if (ahead) {
    bool same = false;
    {
      const std::lock_guard lock(ahead->mutex);
      same = ahead->read && !ahead->file.empty() && ahead->file == file;
    }
    if (same) {
      {
        const std::lock_guard lock(_mutex);
        if (_ahead != ahead) return DecodeNow(file);
        _ahead.reset();
      }
      return ahead->pixels.get();
    }
  }
  return DecodeNow(file);
}

Bitmap SdlImages::DecodeNow(std::string_view file) {
  const bool isPng = file.starts_with("\x89PNG"sv);
  if (!isPng && !file.starts_with("\xFF\xD8"sv)) throw DataError("the picture is neither PNG nor JPEG");
  if ((isPng ? LongerSideOfPng(file) : LongerSideOfJpeg(file)) > kLongestSide) {
    throw DataError("the picture is too large");
  }
  if (std::optional<Bitmap> quickly = isPng ? DecodePngQuickly(file) : DecodeJpegQuickly(file))
    return std::move(*quickly);

  SurfaceHandle surface(IMG_LoadTyped_RW(OpenBytes(file), SDL_TRUE, isPng ? "PNG" : "JPG"));
  if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32) {
    surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  }
  if (!surface) throw DataError(SdlError("the picture does not decode").what());

  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  return {surface->w, surface->h, {pixels, pixels + surface->h * surface->pitch}};
}

void SdlImages::SavePng(const Bitmap& bitmap, const std::filesystem::path& file) {
  const SurfaceHandle surface(
      SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                         bitmap.height, 32, bitmap.width * 4, SDL_PIXELFORMAT_RGBA32));
  if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0)
    throw SdlError("Can't write " + file.string());
}
