/*
 * Compares the quick PNG and JPEG decoders with SDL_image, byte by byte. Pictures are painted in
 * memory, saved by SDL_image and decoded both ways, beside those of the built package. The second
 * test alters a saved PNG chunk by chunk and cuts a JPEG short, and expects an empty answer, which
 * leaves the file to SDL_image, rather than wrong pixels.
 */
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <random>

#include "host/sdl/PictureDecoders.h"
#include "host/sdl/Sdl.h"
#include "host/storage/FolderPackage.h"
#include "platform/assets/Archive.h"
#include "rig/Places.h"

namespace {

/// What SDL_image makes of a file, as RGBA.
Bitmap AsSdlImageDecodes(const std::string& file) {
  // SDL_TRUE hands the stream over, so it is closed even if decoding fails.
  SurfaceHandle surface(IMG_Load_RW(OpenBytes(file), SDL_TRUE));
  if (!surface) throw SdlError("SDL_image can't decode it");
  surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
  const auto* pixels = static_cast<const std::uint8_t*>(surface->pixels);
  // At four bytes a pixel a row has no padding, so height times pitch is just the pixels.
  return {surface->w, surface->h, {pixels, pixels + surface->h * surface->pitch}};
}

// Whatever lacks a PNG's signature goes to the JPEG decoder.
std::optional<Bitmap> Quickly(const std::string& file) {
  return file.starts_with("\x89PNG") ? DecodePngQuickly(file) : DecodeJpegQuickly(file);
}

/// Noise, smooth shading and a transparent hole, so that every filter of a PNG and every alpha is met.
SurfaceHandle Painting(Uint32 format, int width = 67, int height = 45) {
  SurfaceHandle surface(SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format));
  // A fixed seed, so that each run paints the same picture.
  std::mt19937 random(7);
  for (int y = 0; y < height; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < width; ++x) {
      const bool noisy = x > width / 2;
      // The hole spans 13 to 27 both ways, which at the default size is within the smooth left
      // half.
      const bool hole = std::abs(x - 20) < 8 && std::abs(y - 20) < 8;
      const std::uint8_t shade = static_cast<std::uint8_t>(noisy ? random() : x * 3 + y * 2);
      const std::uint8_t alpha = hole ? 0 : static_cast<std::uint8_t>(noisy ? random() : 255 - y);
      reinterpret_cast<Uint32*>(row)[x] =
          SDL_MapRGBA(surface->format, shade, static_cast<std::uint8_t>(255 - shade),
                      static_cast<std::uint8_t>(x * 5), alpha);
    }
  }
  return surface;
}

std::string Saved(SDL_Surface& surface, bool jpeg = false) {
  SDL_RWops* memory = SDL_AllocRW();
  std::string bytes;
  // The stream appends to `bytes` through SDL's own callbacks, so the size need not be known
  // beforehand. The pointer stays good because the save closes the stream before this returns.
  memory->hidden.unknown.data1 = &bytes;
  memory->write = [](SDL_RWops* self, const void* data, size_t size, size_t count) {
    static_cast<std::string*>(self->hidden.unknown.data1)
        ->append(static_cast<const char*>(data), size * count);
    return count;
  };
  // Tells the end whatever is asked, which is the right position as long as the writer just
  // appends.
  memory->seek = [](SDL_RWops* self, Sint64, int) -> Sint64 {
    return static_cast<Sint64>(static_cast<std::string*>(self->hidden.unknown.data1)->size());
  };
  memory->close = [](SDL_RWops* self) {
    SDL_FreeRW(self);
    return 0;
  };
  const int failed =
      jpeg ? IMG_SaveJPG_RW(&surface, memory, SDL_TRUE, 90) : IMG_SavePNG_RW(&surface, memory, SDL_TRUE);
  if (failed) throw SdlError("Can't write the picture");
  return bytes;
}

/// A chunk of a PNG, its sum included, to put before its pixels.
std::string Chunk(std::string_view type, std::string_view data) {
  std::string chunk;
  for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(data.size() >> shift & 0xff);
  chunk.append(type).append(data);
  // The sum covers the type and the data but not the length, hence the 4 bytes skipped. Length and
  // sum are both stored highest byte first.
  const std::uint32_t sum = SDL_crc32(0, chunk.data() + 4, chunk.size() - 4);
  for (const int shift : {24, 16, 8, 0}) chunk += static_cast<char>(sum >> shift & 0xff);
  return chunk;
}

TEST(PictureDecodersTest, ReadWhatTheyReadAsSdlImageDoes) {
  const SurfaceHandle rgba = Painting(SDL_PIXELFORMAT_RGBA32);
  SurfaceHandle rgb(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_RGB24, 0));
  // The colour type is byte 25 of a PNG: 8 of signature, 8 of chunk header, 4 each of width and
  // height, and 1 of depth come before it.
  std::vector<std::string> files{Saved(*rgba), Saved(*rgb), Saved(*rgba, true)};
  // Colour type 6 and 2, so that both ways through are taken.
  ASSERT_EQ(files[0][25], 6);
  ASSERT_EQ(files[1][25], 2);
  // And every picture that the game itself holds for the run.
  const Archive resources(ReadWholeFile(DistFolder() / "package/assets/resources").value());
  for (const std::string& entry : resources.Entries()) {
    if (entry.ends_with(".png") || entry.ends_with(".jpg")) files.push_back(resources.Read(entry));
  }
  // Guards against a package whose pictures were not found, which would leave little to compare.
  ASSERT_GT(files.size(), 20u);
  for (const std::string& file : files) {
    const std::optional<Bitmap> quickly = Quickly(file);
    ASSERT_TRUE(quickly) << file.size();
    const Bitmap plain = AsSdlImageDecodes(file);
    EXPECT_EQ(std::tie(quickly->width, quickly->height), std::tie(plain.width, plain.height));
    // Compared as a truth value, so that a failure prints the file's size and not all its pixels.
    EXPECT_TRUE(quickly->pixels == plain.pixels) << file.size();
  }
}

TEST(PictureDecodersTest, LeaveToSdlImageWhatTheyDoNotReadExactly) {
  const SurfaceHandle rgba = Painting(SDL_PIXELFORMAT_RGBA32);
  const std::string png = Saved(*rgba);
  // A chunk begins with its length, 4 bytes before its type.
  const std::size_t pixelsAt = png.find("IDAT") - 4;
  SurfaceHandle indexed(SDL_ConvertSurfaceFormat(rgba.get(), SDL_PIXELFORMAT_INDEX8, 0));

  // Its pixels in two chunks, one after the other or with another between them.
  const std::size_t pixelsLength = png.size() - pixelsAt - 12 - 12;
  // Beside the data, 12 bytes are this chunk's length, type and sum, and 12 are the empty IEND at
  // the end.
  const std::string pixels = png.substr(pixelsAt + 8, pixelsLength);
  const auto split = [&](const std::string& between) {
    return png.substr(0, pixelsAt) + Chunk("IDAT", pixels.substr(0, 100)) + between +
           Chunk("IDAT", pixels.substr(100)) + png.substr(pixelsAt + 12 + pixelsLength);
  };
  ASSERT_EQ(png.substr(pixelsAt + 12 + pixelsLength + 4, 4), "IEND");
  // Pixels in two chunks in a row are read quickly. The same split with a chunk in between is
  // refused below, so it is the interruption that counts.
  EXPECT_TRUE(DecodePngQuickly(split("")));

  std::string damaged = png, shortened = png, transparent = png;
  // One bit of the packed pixels flips while the chunk's sum stays as it was.
  damaged[pixelsAt + 20] ^= 0x10;
  // Eight bytes go while the chunk's length still counts them, so what follows is out of place.
  shortened.erase(pixelsAt + 30, 8);
  transparent.insert(pixelsAt, Chunk("tRNS", std::string(6, '\0')));
  // Byte 33 is where the header chunk ends, 8 + 25. The capital that begins "AbCD" marks a chunk
  // that a reader must understand, so an unknown one can't be skipped.
  for (const std::string& file : {damaged, shortened, transparent, png.substr(0, pixelsAt + 20),
                                  png.substr(0, 33) + Chunk("AbCD", "?") + png.substr(33),
                                  split(Chunk("tEXt", "a")), Saved(*indexed)}) {
    EXPECT_FALSE(DecodePngQuickly(file));
  }
  const std::string jpeg = Saved(*rgba, true);
  EXPECT_FALSE(DecodeJpegQuickly(jpeg.substr(0, jpeg.size() / 2)));
  EXPECT_FALSE(DecodeJpegQuickly(jpeg.substr(0, 20)));
  EXPECT_FALSE(DecodeJpegQuickly(png));
}

}  // namespace
