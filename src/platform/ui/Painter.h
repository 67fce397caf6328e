#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/base/Math.h"
#include "platform/device/DrawList.h"

class GlyphAtlas;
class Node;

/// Turns the shown nodes into a draw list. Components paint in their node's own space.
class Painter {
 public:
  /// What painting keeps from one picture to the next, so that a subtree that has not changed since is
  /// copied from the last picture rather than painted again.
  class Memory {
   public:
    /// Copies nothing into the next picture, as when what the nodes drew may be gone.
    void Forget() { _serial = 0; }

   private:
    friend class Painter;

    DrawList _last;
    /// Of each batch's texture as it was painted, in the last picture and in the one being painted.
    std::vector<int> _lastRevisions, _revisions;
    float _pixelsPerUnit = 0;
    /// Of the last picture; records of the top made for another are of no use.
    std::uint64_t _serial = 0;
    std::uint64_t _serials = 0;
    std::uint64_t _texturesGone = 0;
    int _atlasGeneration = -1;
  };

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
  /// The same, copying from `memory` each subtree that is as it was in the last picture painted with it.
  /// `stamp` is what the nodes changed since bear.
  static void Paint(const Node& top, DrawList& list, Memory& memory, std::uint64_t stamp);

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
  void SetGrade(ColorGrade grade) {
    _list.grade = grade;
    ++_grades;
  }

 private:
  friend struct PaintRecord;

  struct State {
    Affine toWorld;
    Rect rect;
    Rect clip;
    float alpha = 1;

    bool operator==(const State& other) const {
      return toWorld.x == other.toWorld.x && toWorld.y == other.toWorld.y &&
             toWorld.origin == other.toWorld.origin && rect == other.rect && clip == other.clip &&
             alpha == other.alpha;
    }
  };
  /// Where a node's part of a draw list starts, or how long it is.
  struct Marks {
    int vertex = 0, index = 0, part = 0, cover = 0;

    Marks operator+(const Marks& other) const {
      return {vertex + other.vertex, index + other.index, part + other.part, cover + other.cover};
    }
    Marks operator-(const Marks& other) const {
      return {vertex - other.vertex, index - other.index, part - other.part, cover - other.cover};
    }
  };
  /// The node being painted, as the nodes below it see it.
  struct Parent {
    /// Where its part started in the last picture, when its record holds for that one.
    std::optional<Marks> last;
    Marks now;
    /// Of its record before this picture, and in it.
    std::uint64_t lastSerial = 0;
    std::uint64_t serial = 0;
  };
  /// What the node being painted has drawn so far.
  struct Drawn {
    std::uint64_t key;
    Rect bounds;
    float area = 0;
  };

  Painter(DrawList& list, const Rect& canvas, Memory* memory, std::uint64_t stamp);
  /// Whether anything was drawn.
  bool PaintNode(const Node& node, const Parent& parent);
  static void Clear(DrawList& list);
  /// Paints the node and what lies below it, once it is known not to be as it was.
  bool PaintSelf(const Node& node, const Parent& self);
  /// Copies the node's part of the last picture, when it is there and the node is as it was then.
  std::optional<bool> Reuse(const Node& node, const Parent& parent);
  /// The batches of the last picture that hold some of these indices.
  std::pair<std::size_t, std::size_t> BatchesOf(int firstIndex, int count) const;
  void Copy(const Marks& from, const Marks& count, std::size_t firstBatch, std::size_t endBatch);
  Marks MarksNow() const;

  DrawList& _list;
  Memory* _memory;
  std::uint64_t _stamp;
  GlyphAtlas* _atlas;
  State _state;
  Drawn _drawn;
  /// Smaller covers hide too little to be worth their test.
  float _smallestCover;
  /// How often the grade was set so far.
  int _grades = 0;
};

/// What the painter kept of one node's part of the last picture that it was in.
struct PaintRecord {
  /// The node's own when it was painted.
  std::uint64_t revision;
  /// Of that painting, to which the records of the nodes below it refer.
  std::uint64_t serial;
  /// Of the parent's painting that `offset` is from.
  std::uint64_t parentSerial;
  /// As the parent handed it down.
  Painter::State state;
  /// From the start of the parent's part.
  Painter::Marks offset;
  Painter::Marks count;
  /// Off where painting it sets more than its own part, such as the grade of the whole picture.
  bool reusable;
};
