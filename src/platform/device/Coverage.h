#pragma once

#include <span>

#include "platform/base/Math.h"

/// The area of the part of a convex polygon that lies in `clip`, in the square of the polygon's units.
/// Either winding counts the same.
float ClippedArea(std::span<const Vec2> polygon, const Rect& clip);
