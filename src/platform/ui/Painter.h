#pragma once

#include <array>
#include <span>

#include "platform/base/Math.h"
#include "platform/device/DrawList.h"

class Node;

/// Turns the shown nodes into a draw list. Components paint in their node's own space.
class Painter {
 public:
  struct Corner {
    Vec2 position;
    /// From the texture's top-left.
    Vec2 uv;
    Color color;
  };
  /// Bottom-left, top-left, top-right, bottom-right.
  using Quad = std::array<Corner, 4>;

  /// Paints `top` and all below it into `list`, in place of what that held.
  static void Paint(const Node& top, DrawList& list);

  /// `uv` runs from the top-left (`min`) to the bottom-right (`max`) of the texture's part.
  static Quad MakeQuad(const Rect& rect, const Rect& uv, Color color);
  /// A convex polygon; a null texture draws flat colour.
  void Draw(const Texture* texture, std::span<const Corner> polygon);

  /// The rectangle of the node being painted.
  const Rect& rect() const { return _state.rect; }
  const Affine& toWorld() const { return _state.toWorld; }

  // For `OnPreparePaint`: these hold for the node and everything below it.
  void MultiplyAlpha(float alpha) { _state.alpha *= alpha; }
  void ClipToRect() { _state.clip = _state.clip.Intersection(_state.toWorld.Bounds(_state.rect)); }
  /// Holds for the whole frame.
  void SetGrade(ColorGrade grade) { _list.grade = grade; }

 private:
  struct State {
    Affine toWorld;
    Rect rect;
    Rect clip;
    float alpha = 1;
  };
  /// What the node being painted has drawn so far.
  struct Drawn {
    std::uint64_t key;
    Rect bounds;
    float area = 0;
  };

  Painter(DrawList& list, const Rect& canvas);
  /// Whether anything was drawn.
  bool PaintNode(const Node& node);

  DrawList& _list;
  State _state;
  Drawn _drawn;
  /// Smaller covers hide too little to be worth their test.
  float _smallestCover;
};
