/*
 * Decodes PNG and JPEG files held in memory into RGBA bitmaps, and gives nothing for those it does
 * not handle. For a PNG, it checks the chunks one by one, joins their pixel data into one zlib
 * stream, inflates that in a single call and undoes the row filters in place; RGB is then widened
 * to RGBA. A JPEG is left to libjpeg, whose errors and warnings both make the result empty. No
 * state is kept between calls.
 */
#include "host/sdl/PictureDecoders.h"

#include <jpeglib.h>
#include <libdeflate.h>

#include <csetjmp>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <span>
#include <string>

namespace {

constexpr std::string_view kPngSignature = "\x89PNG\r\n\x1a\n";

std::uint32_t BigEndian(std::string_view bytes, std::size_t at) {
  std::uint32_t value = 0;
  // The bytes are taken as unsigned, since a signed one above 127 would spill ones into the higher
  // bits. For example, 0, 0, 1, 2 gives 258.
  for (const unsigned char byte : bytes.substr(at, 4)) value = value << 8 | byte;
  return value;
}

std::uint8_t Paeth(int left, int up, int upLeft) {
  // Ties go to left, then up, as PNG requires of every decoder. With left 10, up 20 and upLeft 15,
  // the guess is 15, the distances are 5, 5 and 0, and upLeft wins.
  const int guess = left + up - upLeft;
  const int toLeft = std::abs(guess - left), toUp = std::abs(guess - up), toUpLeft = std::abs(guess - upLeft);
  if (toLeft <= toUp && toLeft <= toUpLeft) return static_cast<std::uint8_t>(left);
  return static_cast<std::uint8_t>(toUp <= toUpLeft ? up : upLeft);
}

/// Undoes one row's filter into `row`, from `filtered`, which may begin after it in the same buffer, since
/// each byte is read before any is written where it lay. `above` is the row before, already undone, or null.
bool Unfilter(int filter, const std::uint8_t* filtered, std::uint8_t* row, const std::uint8_t* above,
              std::size_t length, std::size_t pixel) {
  // Sums wrap at 256, so 200 + 100 gives 44. Neighbours outside the picture count as zero, and
  // `pixel` bytes back lies the same channel of the pixel to the left, already undone.
  switch (filter) {
    case 0:
      std::memmove(row, filtered, length);
      return true;
    case 1:
      for (std::size_t at = 0; at < length; ++at)
        row[at] = static_cast<std::uint8_t>(filtered[at] + (at >= pixel ? row[at - pixel] : 0));
      return true;
    case 2:
      for (std::size_t at = 0; at < length; ++at)
        row[at] = static_cast<std::uint8_t>(filtered[at] + (above ? above[at] : 0));
      return true;
    case 3:
      for (std::size_t at = 0; at < length; ++at) {
        const int left = at >= pixel ? row[at - pixel] : 0, up = above ? above[at] : 0;
        // Added as ints, so the sum keeps its ninth bit: 200 and 101 average to 150.
        row[at] = static_cast<std::uint8_t>(filtered[at] + ((left + up) >> 1));
      }
      return true;
    case 4:
      for (std::size_t at = 0; at < length; ++at) {
        const int left = at >= pixel ? row[at - pixel] : 0, up = above ? above[at] : 0;
        const int upLeft = above && at >= pixel ? above[at - pixel] : 0;
        row[at] = static_cast<std::uint8_t>(filtered[at] + Paeth(left, up, upLeft));
      }
      return true;
    default:
      return false;
  }
}

struct Decompressor {
  void operator()(libdeflate_decompressor* decompressor) const { libdeflate_free_decompressor(decompressor); }
};

/// Turns the library's errors into a jump back, and its warnings into a count.
struct JpegErrors {
  // Must stay the first member: the error handler casts the manager's address back to the whole
  // struct.
  jpeg_error_mgr manager;
  std::jmp_buf back;
};

/// Apart from its caller, since what a jump back skips must be left to it: `bitmap` is the caller's.
bool ReadJpeg(std::string_view file, Bitmap& bitmap) {
  jpeg_decompress_struct decoder{};
  JpegErrors errors{};
  decoder.err = jpeg_std_error(&errors.manager);
  // The library's own handler would end the process, and this one must not return either.
  errors.manager.error_exit = [](j_common_ptr common) {
    std::longjmp(reinterpret_cast<JpegErrors*>(common->err)->back, 1);
  };
  errors.manager.output_message = [](j_common_ptr) {};
  // Set before the decoder is created, as any call from there on may jump back here. The decoder
  // was zeroed, so destroying it is valid even if its creation failed.
  if (setjmp(errors.back)) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  jpeg_create_decompress(&decoder);
  jpeg_mem_src(&decoder, reinterpret_cast<const unsigned char*>(file.data()),
               static_cast<unsigned long>(file.size()));
  jpeg_read_header(&decoder, TRUE);
  const J_COLOR_SPACE colours = decoder.jpeg_color_space;
  // Other colour spaces, such as CMYK, are turned down.
  if (colours != JCS_YCbCr && colours != JCS_GRAYSCALE && colours != JCS_RGB) {
    jpeg_destroy_decompress(&decoder);
    return false;
  }
  decoder.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&decoder);
  bitmap.width = static_cast<int>(decoder.output_width);
  bitmap.height = static_cast<int>(decoder.output_height);
  const std::size_t stride = std::size_t(decoder.output_width) * 4;
  bitmap.pixels.resize(stride * decoder.output_height);
  while (decoder.output_scanline < decoder.output_height) {
    JSAMPROW row = bitmap.pixels.data() + decoder.output_scanline * stride;
    jpeg_read_scanlines(&decoder, &row, 1);
  }
  jpeg_finish_decompress(&decoder);
  // SDL_image makes something of a damaged file, which is its to make.
  const bool sound = errors.manager.num_warnings == 0;
  jpeg_destroy_decompress(&decoder);
  return sound;
}

}  // namespace

std::optional<Bitmap> DecodePngQuickly(std::string_view file) {
  if (!file.starts_with(kPngSignature)) return std::nullopt;
  int width = 0, height = 0, channels = 0;
  std::string compressed;
  bool ended = false, lastWasPixels = false;
  for (std::size_t at = kPngSignature.size(); !ended;) {
    if (at + 12 > file.size()) return std::nullopt;
    const std::size_t length = BigEndian(file, at);
    // The check above leaves room for 12 bytes of length, type and checksum, so this subtraction
    // can't wrap. A 13-byte IHDR at 8 thus puts the next chunk at 33.
    if (length > file.size() - at - 12) return std::nullopt;
    const std::string_view type = file.substr(at + 4, 4), data = file.substr(at + 8, length);
    const auto* typed = reinterpret_cast<const unsigned char*>(type.data());
    // A capital first letter marks a chunk that a decoder may not ignore.
    const bool critical = !(typed[0] & 0x20);
    // What SDL_image refuses for a wrong sum, it refuses here too.
    if (critical && libdeflate_crc32(0, type.data(), length + 4) != BigEndian(file, at + 8 + length))
      return std::nullopt;
    if (type == "IHDR") {
      // The header has to come first, which also rules out a second one.
      if (at != kPngSignature.size() || length != 13) return std::nullopt;
      width = static_cast<int>(BigEndian(data, 0));
      height = static_cast<int>(BigEndian(data, 4));
      const auto depth = static_cast<unsigned char>(data[8]), colour = static_cast<unsigned char>(data[9]);
      if (depth != 8 || (colour != 2 && colour != 6) || data.substr(10, 3) != std::string_view("\0\0\0", 3))
        return std::nullopt;
      channels = colour == 6 ? 4 : 3;
    } else if (type == "IDAT") {
      // Its pixels come in one run of chunks.
      if (!compressed.empty() && !lastWasPixels) return std::nullopt;
      compressed.append(data);
    } else if (type == "IEND") {
      ended = true;
    } else if (type == "tRNS" || (critical && type != "PLTE")) {
      // A colour made transparent, or what only the full decoder knows of.
      return std::nullopt;
    }
    lastWasPixels = type == "IDAT";
    at += 12 + length;
  }
  // Catches a missing header, and sizes of 2^31 or more, which turned negative when cast.
  if (width <= 0 || height <= 0 || compressed.empty()) return std::nullopt;

  const std::size_t stride = static_cast<std::size_t>(width) * channels;
  // Each row is preceded by its filter byte: 2 by 2 RGBA pixels have a stride of 8 and inflate to
  // 18 bytes.
  const std::size_t filteredSize = (stride + 1) * height;
  // For RGBA, the rows are undone where they were inflated, each a byte further along than it ends up.
  Bitmap bitmap{width, height};
  std::vector<std::uint8_t> apart;
  // RGB grows from three bytes a pixel to four, so it can't be widened from the front within one
  // buffer.
  std::vector<std::uint8_t>& filtered = channels == 4 ? bitmap.pixels : apart;
  filtered.resize(filteredSize);
  // Given null for the actual size, the call below also fails when the stream inflates to fewer
  // bytes than expected.
  const std::unique_ptr<libdeflate_decompressor, Decompressor> decompressor(libdeflate_alloc_decompressor());
  if (!decompressor ||
      libdeflate_zlib_decompress(decompressor.get(), compressed.data(), compressed.size(), filtered.data(),
                                 filteredSize, nullptr) != LIBDEFLATE_SUCCESS)
    return std::nullopt;

  std::uint8_t* const base = filtered.data();
  for (int y = 0; y < height; ++y) {
    // Output never overtakes input: with a stride of 8, row 1 has its filter at 9 and its data at
    // 10, and is written from 8.
    const std::uint8_t* raw = base + y * (stride + 1);
    std::uint8_t* const row = base + y * stride;
    if (!Unfilter(raw[0], raw + 1, row, y > 0 ? row - stride : nullptr, stride, channels))
      return std::nullopt;
  }
  if (channels == 4) {
    // Cuts off the bytes that the filters took up, one for each row.
    bitmap.pixels.resize(stride * height);
    return bitmap;
  }
  bitmap.pixels.resize(static_cast<std::size_t>(width) * height * 4);
  std::uint8_t* to = bitmap.pixels.data();
  for (std::size_t at = 0; at < stride * height; at += 3) {
    *to++ = base[at];
    *to++ = base[at + 1];
    *to++ = base[at + 2];
    *to++ = 255;
  }
  return bitmap;
}

std::optional<Bitmap> DecodeJpegQuickly(std::string_view file) {
  Bitmap bitmap;
  // A failure midway can leave the bitmap partly filled, so it is dropped here.
  if (!ReadJpeg(file, bitmap)) return std::nullopt;
  return bitmap;
}
