/*
 * Walks a node tree and appends vertices, indices, batches, parts and covers to a draw list, a
 * parent's own drawing before its children's. `_state` carries transform, rectangle, clip and
 * alpha down; `_drawn` carries key, bounds and area back up. With a memory, `PaintNode` first asks
 * `Reuse` to copy the node's span from the last picture, and only when that fails lets `PaintSelf`
 * run the components and go on to the children. Records keep offsets from the parent's part, not
 * absolute places, so copying a subtree updates only the record at its top.
 */
#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>

#include "platform/device/Coverage.h"
#include "platform/device/Screen.h"
#include "platform/scene/App.h"
#include "platform/scene/Node.h"
#include "platform/text/GlyphAtlas.h"

namespace {

/// Polygons have few corners: quads, and the triangles of a sweep.
constexpr int kMostCorners = 8;
constexpr std::uint64_t kEmpty = 0x6a09e667f3bcc908;
/// A cover must hide at least this share of the canvas.
constexpr float kSmallestCoverShare = 1.0f / 64;

// Never negative, so adding a half rounds as lround would, without a call for each corner.
std::uint8_t ToByte(float channel) {
  // NOLINTNEXTLINE(bugprone-incorrect-roundings)
  return static_cast<std::uint8_t>(std::clamp(channel, 0.0f, 1.0f) * 255 + 0.5f);
}

// Order counts, so the same polygons drawn in another order give another key. Both factors are odd
// and the rotation loses nothing, so from one hash two different values never lead to the same
// result.
std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value * 0x9e3779b97f4a7c15;
  return ((hash << 27) | (hash >> 37)) * 0x94d049bb133111eb;
}

std::uint64_t Bits(Vec2 v) {
  std::uint32_t x, y;
  std::memcpy(&x, &v.x, 4);
  std::memcpy(&y, &v.y, 4);
  return (std::uint64_t{x} << 32) | y;
}

// An empty side is skipped, or the empty bounds that a part starts with would be stretched into
// the result.
Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

}  // namespace

// The smallest cover is an area: a canvas of 1280 by 720 gives 14400. The atlas is needed only for
// copying, so it is fetched only with a memory.
Painter::Painter(DrawList& list, const Rect& canvas, Memory* memory, std::uint64_t stamp)
    : _list(list),
      _memory(memory),
      _stamp(stamp),
      _atlas(memory ? &app().Static<GlyphAtlas>() : nullptr),
      _state{{}, canvas, canvas},
      _smallestCover(canvas.size().x * canvas.size().y * kSmallestCoverShare) {}

// Neither reads nor writes the nodes' paint records, so it leaves those of a remembered picture as
// they are.
void Painter::Paint(const Node& top, DrawList& list) {
  Clear(list);
  Painter(list, top.rect(), nullptr, 0).PaintNode(top, {});
}

void Painter::Paint(const Node& top, DrawList& list, Memory& memory, std::uint64_t stamp) {
  const GlyphAtlas& atlas = app().Static<GlyphAtlas>();
  const float pixelsPerUnit = app().device().screen->PixelsPerUnit();
  if (memory._texturesGone != Texture::gone() || memory._atlasGeneration != atlas.generation() ||
      memory._pixelsPerUnit != pixelsPerUnit) {
    memory.Forget();
  }
  memory._texturesGone = Texture::gone();
  memory._atlasGeneration = atlas.generation();
  memory._pixelsPerUnit = pixelsPerUnit;
  // `list` must still hold the last picture painted with this memory: the swap makes it the source
  // of the copies. The revisions are swapped along with it because they are looked up by batch
  // number.
  std::swap(list, memory._last);
  std::swap(memory._revisions, memory._lastRevisions);
  // Painting may itself change the atlas. Then the memory is forgotten and the next round finds no
  // last picture, so it paints every node afresh, until a round leaves the generation as it was.
  for (bool again = true; again;) {
    Clear(list);
    memory._revisions.clear();
    const std::uint64_t serial = ++memory._serials;
    // The top has no parent, so the picture's serial stands in for one. Serials count from 1,
    // which leaves 0 to mean that there is no last picture.
    const Parent above{.last = memory._serial ? std::optional<Marks>(Marks{}) : std::nullopt,
                       .lastSerial = memory._serial,
                       .serial = serial};
    Painter(list, top.rect(), &memory, stamp).PaintNode(top, above);
    memory._serial = serial;
    // A page of glyphs emptied on the way may be one that a part copied before it drew from.
    again = memory._atlasGeneration != atlas.generation();
    if (again) memory.Forget();
    memory._atlasGeneration = atlas.generation();
  }
}

void Painter::Clear(DrawList& list) {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.parts.clear();
  list.covers.clear();
  list.grade.reset();
}

bool Painter::PaintNode(const Node& node, const Parent& parent) {
  if (_memory) {
    if (const std::optional<bool> drew = Reuse(node, parent)) return *drew;
  }
  // Kept as the parent gave it, because `OnPreparePaint` changes `_state` and the next picture
  // compares before that has run.
  const State handed = _state;
  // Read before painting, so that a change made during it leaves the record out of date rather
  // than wrongly current.
  const std::uint64_t revision = node._revision;
  const int grades = _grades;
  const Marks start = MarksNow();
  PaintRecord* const record = node._painted.get();
  Parent self{.now = start};
  if (_memory) {
    // Even a node that must be painted again passes on where its part lay, so that its unchanged
    // children can still be copied. If the parent's part started at index 100 and the record's
    // offset is 30, this one started at 130.
    if (record && parent.last && record->parentSerial == parent.lastSerial) {
      self.last = *parent.last + record->offset;
      self.lastSerial = record->serial;
    }
    // The children painted or copied now take this as their `parentSerial`. A child that is passed
    // over keeps an older one, and so is not looked for in a picture that lacks it.
    self.serial = ++_memory->_serials;
  }
  const bool drew = PaintSelf(node, self);
  if (!_memory) return drew;
  // `reusable` also turns off for a node that bears the current stamp: a further change under the
  // same stamp would leave its revision equal and go unnoticed.
  if (!record) node._painted = std::make_unique<PaintRecord>();
  *node._painted = {.revision = revision,
                    .serial = self.serial,
                    .parentSerial = parent.serial,
                    .state = handed,
                    .offset = start - parent.now,
                    .count = MarksNow() - start,
                    .reusable = grades == _grades && revision != _stamp};
  return drew;
}

// An empty result means that the node must be painted; false means that it was reused and had
// drawn nothing. Only this node's revision is compared, so a change anywhere below it must show in
// it too. Textures can change without any node doing so, and are checked on their own.
std::optional<bool> Painter::Reuse(const Node& node, const Parent& parent) {
  PaintRecord* const record = node._painted.get();
  if (!record || !parent.last || record->parentSerial != parent.lastSerial || !record->reusable ||
      record->revision != node._revision || !(record->state == _state)) {
    return std::nullopt;
  }
  const Marks from = *parent.last + record->offset;
  const auto [firstBatch, endBatch] = BatchesOf(from.index, record->count.index);
  const DrawList& last = _memory->_last;
  for (std::size_t i = firstBatch; i < endBatch; ++i) {
    const Texture* texture = last.batches[i].texture;
    if (texture && texture->Revision() != _memory->_lastRevisions[i]) return std::nullopt;
  }
  const Marks start = MarksNow();
  Copy(from, record->count, firstBatch, endBatch);
  // The record now refers to the parent's new painting and place. Its own serial stays, so the
  // records below it still match without being visited.
  record->parentSerial = parent.serial;
  record->offset = start - parent.now;
  if (record->count.part == 0) return false;
  // The node's own part is the first one copied. Restoring `_drawn` from it gives the parent the
  // same key, bounds and area as painting would have.
  const DrawList::Part& part = _list.parts[start.part];
  _drawn = {part.key, part.bounds, part.area};
  return true;
}

std::pair<std::size_t, std::size_t> Painter::BatchesOf(int firstIndex, int count) const {
  const auto& batches = _memory->_last.batches;
  // The first batch that starts after `firstIndex`, less one, is the batch that holds it. With
  // batches starting at 0, 30 and 90, indices 40 up to 100 give the range from 1 to 3, end
  // excluded.
  auto first = std::ranges::upper_bound(batches, firstIndex, {}, &DrawList::Batch::firstIndex);
  if (first != batches.begin()) --first;
  auto end =
      std::ranges::lower_bound(first, batches.end(), firstIndex + count, {}, &DrawList::Batch::firstIndex);
  return {first - batches.begin(), end - batches.begin()};
}

void Painter::Copy(const Marks& from, const Marks& count, std::size_t firstBatch, std::size_t endBatch) {
  const DrawList& last = _memory->_last;
  const Marks at = MarksNow();
  // Vertices are already in world space and the state is equal, so they are copied as they are.
  // Only references into the lists move, each by the shift of the list it points into.
  const int vertexShift = at.vertex - from.vertex;
  const int indexShift = at.index - from.index;
  const int partShift = at.part - from.part;

  _list.vertices.insert(_list.vertices.end(), last.vertices.begin() + from.vertex,
                        last.vertices.begin() + from.vertex + count.vertex);
  _list.indices.resize(at.index + count.index);
  const int* source = last.indices.data() + from.index;
  int* index = _list.indices.data() + at.index;
  for (int i = 0; i < count.index; ++i) index[i] = source[i] + vertexShift;
  for (int i = 0; i < count.part; ++i) {
    DrawList::Part part = last.parts[from.part + i];
    part.firstIndex += indexShift;
    part.childIndex += indexShift;
    part.endIndex += indexShift;
    part.endPart += partShift;
    _list.parts.push_back(part);
  }
  for (int i = 0; i < count.cover; ++i) {
    DrawList::Cover cover = last.covers[from.cover + i];
    cover.firstIndex += indexShift;
    _list.covers.push_back(cover);
  }

  const int end = from.index + count.index;
  const Texture* touched = nullptr;
  for (std::size_t i = firstBatch; i < endBatch; ++i) {
    const DrawList::Batch* batch = &last.batches[i];
    // A batch may reach beyond the node on either side. For the span 40 to 100, a batch covering
    // 30 to 90 yields 50 indices from 40.
    const int first = std::max(batch->firstIndex, from.index);
    const int length = std::min(batch->firstIndex + batch->indexCount, end) - first;
    if (length <= 0) continue;
    if (!_list.batches.empty() && _list.batches.back().texture == batch->texture &&
        _list.batches.back().clip == batch->clip) {
      _list.batches.back().indexCount += length;
    } else {
      _list.batches.push_back({batch->texture, batch->clip, first + indexShift, length});
      // One revision for each batch, and none when batches merge, or `Reuse` would compare a
      // texture with another batch's revision.
      _memory->_revisions.push_back(_memory->_lastRevisions[i]);
    }
    // Its glyphs' pages must not be emptied while this picture shows them.
    if (batch->texture && batch->texture != touched) _atlas->Touch(touched = batch->texture);
  }
}

Painter::Marks Painter::MarksNow() const {
  return {static_cast<int>(_list.vertices.size()), static_cast<int>(_list.indices.size()),
          static_cast<int>(_list.parts.size()), static_cast<int>(_list.covers.size())};
}

bool Painter::PaintSelf(const Node& node, const Parent& self) {
  // All components prepare before one paints, so a mask or fade holds whatever their order on the
  // node.
  for (const auto& component : node.components()) component->OnPreparePaint(*this);
  if (_state.alpha <= 0 || _state.clip.empty()) return false;

  const int partAt = static_cast<int>(_list.parts.size());
  const int firstIndex = static_cast<int>(_list.indices.size());
  // The place is taken before drawing, so that a node's part comes before its children's. It is
  // filled in by number at the end, as the vector may have moved by then.
  _list.parts.emplace_back();
  _drawn = {kEmpty, {}, 0};
  for (const auto& component : node.components()) component->OnPaint(*this);
  const Drawn ownDrawn = _drawn;
  const int childIndex = static_cast<int>(_list.indices.size());

  const State own = _state;
  Drawn subtree = _drawn;
  for (int i = 0; i < node.childCount(); ++i) {
    const Node& child = node.child(i);
    if (!child.active()) continue;
    // Built from `own` for each child, or one child's clip and alpha would carry over to the next.
    _state = {own.toWorld * child.placement().ToParent(own.rect), child.placement().RectIn(own.rect),
              own.clip, own.alpha};
    // A child that drew nothing leaves `_drawn` without a meaning for its parent, so it is not
    // mixed in.
    if (!PaintNode(child, self)) continue;
    subtree.key = Mix(subtree.key, _drawn.key);
    subtree.bounds = Union(subtree.bounds, _drawn.bounds);
    subtree.area += _drawn.area;
  }
  _state = own;

  const int endIndex = static_cast<int>(_list.indices.size());
  if (endIndex == firstIndex) {
    _list.parts.resize(partAt);
    return false;
  }
  _drawn = subtree;
  _list.parts[partAt] = {.firstIndex = firstIndex,
                         .childIndex = childIndex,
                         .endIndex = endIndex,
                         .endPart = static_cast<int>(_list.parts.size()),
                         .key = subtree.key,
                         .bounds = subtree.bounds,
                         .ownBounds = ownDrawn.bounds,
                         .area = subtree.area,
                         .source = &node,
                         .ownKey = childIndex > firstIndex ? ownDrawn.key : 0,
                         .ownArea = ownDrawn.area};
  return true;
}

// Positions grow upwards but `uv` grows downwards, so the bottom corners take `uv.max.y`.
Painter::Quad Painter::MakeQuad(const Rect& rect, const Rect& uv, Color color) {
  return {{{rect.min, {uv.min.x, uv.max.y}, color},
           {{rect.min.x, rect.max.y}, uv.min, color},
           {rect.max, {uv.max.x, uv.min.y}, color},
           {{rect.max.x, rect.min.y}, uv.max, color}}};
}

void Painter::Draw(const Texture* texture, std::span<const Corner> polygon) {
  const int count = static_cast<int>(polygon.size());
  if (count < 3) return;
  const int first = static_cast<int>(_list.vertices.size());
  _list.vertices.resize(first + count);
  Vertex* const vertices = _list.vertices.data() + first;

  // Goes on from what the node has drawn so far. It is stored only if the polygon shows, so one
  // that is clipped away alters neither key, bounds nor area.
  std::uint64_t key = Mix(_drawn.key, texture ? texture->identity() : 0);
  if (texture) key = Mix(key, static_cast<std::uint64_t>(texture->Revision()));
  key = Mix(Mix(key, Bits(_state.clip.min)), Bits(_state.clip.max));
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  std::array<Vec2, kMostCorners> corners;
  int alphas = 255;
  for (int i = 0; i < count; ++i) {
    const auto& [position, uv, color] = polygon[i];
    const Vec2 world = _state.toWorld.Point(position);
    if (i < kMostCorners) corners[i] = world;
    bounds = {{std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y)},
              {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y)}};
    // Braced, as clang 14 cannot build an aggregate from parentheses.
    const Vertex vertex{world,
                        ToByte(color.r),
                        ToByte(color.g),
                        ToByte(color.b),
                        ToByte(color.a * _state.alpha),
                        Vec2(std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f))};
    vertices[i] = vertex;
    // Stays 255 only if each corner is fully opaque; a single 254 clears a bit.
    alphas &= vertex.a;
    std::uint32_t tint;
    std::memcpy(&tint, &vertex.r, 4);
    // Each corner is hashed on its own, so that the corners' hashes need not wait for one another.
    key = Mix(key, Mix(Mix(Bits(vertex.position), Bits(vertex.uv)), tint));
  }
  const Rect shown = bounds.Intersection(_state.clip);
  if (shown.empty()) {
    _list.vertices.resize(first);
    return;
  }

  const std::span<const Vec2> outline(corners.data(), std::min(count, kMostCorners));
  const float area = ClippedArea(outline, _state.clip);
  _drawn = {key, Union(_drawn.bounds, shown), _drawn.area + area};
  // An upright rectangle covers its bounds.
  if (alphas == 255 && count == 4 && area >= _smallestCover &&
      area >= 0.999f * shown.size().x * shown.size().y) {
    // The slack in the area test allows for rounding; a square turned by 45 degrees fills only
    // half of its bounds and fails. The index is where this polygon's own indices are about to
    // start.
    _list.covers.push_back({shown, texture, static_cast<int>(_list.indices.size())});
  }

  const int firstIndex = static_cast<int>(_list.indices.size());
  // Only the latest batch can be extended, since joining an earlier one would change the order of
  // drawing.
  if (_list.batches.empty() || _list.batches.back().texture != texture ||
      _list.batches.back().clip != _state.clip) {
    _list.batches.push_back({texture, _state.clip, firstIndex, 0});
    if (_memory) _memory->_revisions.push_back(texture ? texture->Revision() : 0);
  }
  const int triangles = count - 2;
  _list.indices.resize(firstIndex + 3 * triangles);
  int* index = _list.indices.data() + firstIndex;
  // A fan around the first corner, which is why the polygon must be convex: five corners give 0 1
  // 2, 0 2 3 and 0 3 4.
  for (int i = 2; i < count; ++i, index += 3) {
    index[0] = first;
    index[1] = first + i - 1;
    index[2] = first + i;
  }
  _list.batches.back().indexCount += 3 * triangles;
}
