/*
 * Compares two draw lists step by step and describes the first difference found: vertices, then
 * indices, batches, parts, covers and the grade. Where it can, it adds the path of the node behind
 * the difference, found through the parts of the wanted list. Vertices are compared bit for bit,
 * the other records by the fields picked out in the FieldsOf overloads.
 */
#include "rig/DrawLists.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <tuple>

#include "platform/scene/Node.h"

namespace {

// A field takes part in the comparison only if it is in the tuple, so a new one has to be added
// here to count.
auto FieldsOf(const DrawList::Batch& b) {
  return std::tuple(b.texture, b.clip.min.x, b.clip.min.y, b.clip.max.x, b.clip.max.y, b.firstIndex,
                    b.indexCount);
}

auto FieldsOf(const DrawList::Part& p) {
  return std::tuple(p.firstIndex, p.childIndex, p.endIndex, p.endPart, p.key, p.bounds.min.x, p.bounds.min.y,
                    p.bounds.max.x, p.bounds.max.y, p.ownBounds.min.x, p.ownBounds.max.y, p.area, p.source,
                    p.ownKey, p.ownArea);
}

auto FieldsOf(const DrawList::Cover& c) {
  return std::tuple(c.rect.min.x, c.rect.min.y, c.rect.max.x, c.rect.max.y, c.texture, c.firstIndex);
}

/// The index of the first element that differs, or the shorter length.
template <class T>
std::size_t Mismatch(const std::vector<T>& a, const std::vector<T>& b) {
  // Stops at the end of the shorter list, so a list that merely continues the other gives the
  // shorter length. Callers therefore compare the sizes too.
  const auto [at, _] =
      std::ranges::mismatch(a, b, [](const T& x, const T& y) { return FieldsOf(x) == FieldsOf(y); });
  return static_cast<std::size_t>(at - a.begin());
}

/// The deepest part that holds this index.
std::string PainterOf(const DrawList& list, int index) {
  const DrawList::Part* found = nullptr;
  // The last match wins, which relies on a part coming before the parts inside it. With parts over
  // 0 to 30 and 6 to 12, index 8 gives the second and index 12 the first, since the end is not
  // included.
  for (const DrawList::Part& part : list.parts) {
    if (part.firstIndex <= index && index < part.endIndex) found = &part;
  }
  return found && found->source ? " (" + static_cast<const Node*>(found->source)->Path() + ")" : "";
}

/// To the bit, as a copy would be: a painter that wrote -0 for 0 has not copied.
bool SameBits(const Vertex& a, const Vertex& b) {
  // Comparing floats with == would take -0 for 0, and a NaN for different from itself.
  const auto bits = [](const Vertex& vertex) {
    return std::array{std::bit_cast<std::uint32_t>(vertex.position.x),
                      std::bit_cast<std::uint32_t>(vertex.position.y),
                      std::bit_cast<std::uint32_t>(vertex.uv.x), std::bit_cast<std::uint32_t>(vertex.uv.y),
                      std::uint32_t(vertex.r) << 24 | std::uint32_t(vertex.g) << 16 |
                          std::uint32_t(vertex.b) << 8 | std::uint32_t(vertex.a)};
  };
  return bits(a) == bits(b);
}

}  // namespace

std::string DifferenceOf(const DrawList& seen, const DrawList& wanted) {
  // Only the shared length is walked first, so that a changed vertex is named even when the counts
  // differ as well.
  const std::size_t vertices = std::min(seen.vertices.size(), wanted.vertices.size());
  for (std::size_t i = 0; i < vertices; ++i) {
    if (!SameBits(seen.vertices[i], wanted.vertices[i])) {
      // Parts hold ranges of the index list, not of vertices, so the first index that uses this
      // vertex is looked up.
      const auto at = std::ranges::find(wanted.indices, static_cast<int>(i));
      return "vertex " + std::to_string(i) + PainterOf(wanted, static_cast<int>(at - wanted.indices.begin()));
    }
  }
  if (seen.vertices.size() != wanted.vertices.size()) return "the number of vertices";
  const auto [index, _] = std::ranges::mismatch(seen.indices, wanted.indices);
  if (index != seen.indices.end() || seen.indices.size() != wanted.indices.size()) {
    return "index " + std::to_string(index - seen.indices.begin()) +
           PainterOf(wanted, static_cast<int>(index - seen.indices.begin()));
  }
  if (const std::size_t at = Mismatch(seen.batches, wanted.batches);
      at < seen.batches.size() || seen.batches.size() != wanted.batches.size()) {
    return "batch " + std::to_string(at);
  }
  // The loop below reads both lists at the same position, so their lengths must agree first.
  if (seen.parts.size() != wanted.parts.size()) return "the number of parts";
  // The last part that differs is the smallest: those above it differ with it.
  for (std::size_t at = seen.parts.size(); at-- > 0;) {
    const DrawList::Part& part = seen.parts[at];
    const DrawList::Part& other = wanted.parts[at];
    if (FieldsOf(part) == FieldsOf(other)) continue;
    // "place" stands for whatever else is in the tuple: index ranges, bounds, source or own area.
    const char* field = part.key != other.key         ? "key"
                        : part.ownKey != other.ownKey ? "own key"
                        : part.area != other.area     ? "area"
                                                      : "place";
    return "the " + std::string(field) + " of part " + std::to_string(at) +
           (other.source ? " (" + static_cast<const Node*>(other.source)->Path() + ")" : "");
  }
  if (const std::size_t at = Mismatch(seen.covers, wanted.covers);
      at < seen.covers.size() || seen.covers.size() != wanted.covers.size()) {
    return "cover " + std::to_string(at);
  }
  if (seen.grade.has_value() != wanted.grade.has_value()) return "the grade";
  return "";
}
