#pragma once

#include <atomic>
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
  ~Texture() override { ++_gone; }

  /// How many textures have gone so far in the run.
  static std::uint64_t gone() { return _gone; }
  /// Null when they can't be had; the texture then draws as nothing.
  virtual std::shared_ptr<const Bitmap> Pixels() const = 0;
  /// Goes up whenever the pixels change.
  virtual int Revision() const { return 0; }
  /// Never the same for two textures of one run, even where one takes the place of another in memory.
  std::uint64_t identity() const { return _identity; }

 private:
  static std::uint64_t NextIdentity() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
  }

  std::uint64_t _identity = NextIdentity();
  inline static std::atomic<std::uint64_t> _gone{0};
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

  /// What one painted node drew, its own triangles first and then those of the nodes below it. Nodes that
  /// drew nothing have none.
  struct Part {
    int firstIndex;
    /// Where the triangles of the nodes below it begin.
    int childIndex;
    int endIndex;
    /// The first part after those below it.
    int endPart;
    /// Equal for two subtrees that draw the same pixels, and (all but surely) different otherwise.
    std::uint64_t key;
    /// What its triangles may cover, clips applied, in world units.
    Rect bounds;
    Rect ownBounds;
    /// The area that its triangles cover, each as often as it is drawn over, in square world units.
    float area;
    /// What painted it, for tools that explain a picture.
    const void* source = nullptr;
    /// As `key` and `area`, of its own triangles alone; a key of 0 tells nothing of them.
    std::uint64_t ownKey = 0;
    float ownArea = 0;
  };

  /// An upright quad of full opacity in its colours, which hides what lies wholly under it where its
  /// texture is opaque too.
  struct Cover {
    Rect rect;
    /// Null for flat colour.
    const Texture* texture;
    int firstIndex;
  };

  std::vector<Vertex> vertices;
  std::vector<int> indices;
  std::vector<Batch> batches;
  /// In drawing order: each part is followed by those of the nodes below it.
  std::vector<Part> parts;
  /// The larger ones, in drawing order.
  std::vector<Cover> covers;
  std::optional<ColorGrade> grade;
};
