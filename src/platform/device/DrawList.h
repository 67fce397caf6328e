#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/base/Math.h"
#include "platform/base/Ref.h"
#include "platform/device/Images.h"

/// Something to draw with. A renderer asks for its pixels at first use and after each change, and drops its
/// own copy once the texture is gone or has long been idle.
class Texture : public Object {
 public:
  /// Null when they can't be had; the texture then draws as nothing.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
  /// Goes up whenever the pixels change.
  virtual int Revision() const { return 0; }
};

/// A corner of a triangle: world position, tint, and texture position from the top-left in 0..1.
struct Vertex {
  Vec2 position;
  std::uint8_t r, g, b, a;
  Vec2 uv;
};

/// A colour correction of the finished frame; 1 leaves each as it is.
struct ColorGrade {
  float brightness = 1, saturation = 1, contrast = 1;
};

/// One frame as triangles, back to front, in world units: the origin is the canvas's centre and y is up.
struct DrawList {
  struct Batch {
    /// Null for flat colour.
    const Texture* texture;
    Rect clip;
    int firstIndex;
    int indexCount;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  std::optional<ColorGrade> grade;
};
