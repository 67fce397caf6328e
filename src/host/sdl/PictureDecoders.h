#pragma once

#include <optional>
#include <string_view>

#include "platform/device/Images.h"

// Decoders for the kinds of picture that the game ships, straight into RGBA and several times faster than
// SDL_image: a picture shown for the first time is waited for. Each gives nothing for a file that it does
// not read exactly as SDL_image would, which then decodes it instead.

/// An 8-bit, non-interlaced RGB or RGBA PNG whose chunks are sound.
std::optional<Bitmap> DecodePngQuickly(std::string_view file);
/// A colour or grey JPEG.
std::optional<Bitmap> DecodeJpegQuickly(std::string_view file);
