#pragma once

#include <vector>

#include "platform/device/Images.h"

/// The smaller copies of a picture that are sampled where it is drawn at well under its size: each half the
/// one before, down to `count` of them or a single pixel, each pixel the mean of the four under it.
std::vector<Bitmap> Mipmaps(const Bitmap& picture, int count);
