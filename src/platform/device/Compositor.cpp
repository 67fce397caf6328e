/*
 * Plans how a draw list is put on the canvas: which index ranges to draw, which still runs to keep
 * as layers and show again, and what to leave out behind opaque quads. A picture goes through
 * Start, Walk, PlanItems, AddHoles and Finish in that order, passing items and then plan steps
 * along. Ages, layers and the last picture's runs carry over between pictures and decide what
 * counts as still and what earns a layer. The returned plan is a member, so the next Compose
 * overwrites it.
 */
#include "platform/device/Compositor.h"

#include <algorithm>
#include <limits>
#include <utility>

namespace {

/// A subtree stands still once its key has been the same for this many pictures.
constexpr int kStillAfter = 4;
/// A layer must save at least this much: what its run shades against the area that showing it shades.
constexpr float kLeastGain = 1.5f;
/// Layers together cover at most this many canvases.
constexpr float kMostLayerArea = 3;
/// Opaque quads tested for what they hide; the largest are kept.
constexpr std::size_t kMostCovers = 8;
/// Within this, in world units, a quad that meets another's edge lies under it.
constexpr float kEdgeSlack = 1e-3f;
/// A layer unused for this many pictures goes.
constexpr int kLongestIdle = 60;
/// An opaque quad drawn later hides this share of the canvas at least from a draw, or it is drawn whole.
constexpr float kSmallestHole = 1.0f / 32;

// A rectangle reversed both ways has two negative sides, whose product would look like a real
// area.
float AreaOf(const Rect& rect) { return rect.empty() ? 0 : rect.size().x * rect.size().y; }

// An empty rectangle adds nothing, so a default Rect can start a running union.
Rect Union(const Rect& a, const Rect& b) {
  if (a.empty()) return b;
  if (b.empty()) return a;
  return {{std::min(a.min.x, b.min.x), std::min(a.min.y, b.min.y)},
          {std::max(a.max.x, b.max.x), std::max(a.max.y, b.max.y)}};
}

bool Inside(const Rect& inner, const Rect& outer) {
  return inner.min.x >= outer.min.x - kEdgeSlack && inner.min.y >= outer.min.y - kEdgeSlack &&
         inner.max.x <= outer.max.x + kEdgeSlack && inner.max.y <= outer.max.y + kEdgeSlack;
}

std::uint64_t Mix(std::uint64_t hash, std::uint64_t value) {
  hash ^= value * 0x9e3779b97f4a7c15;
  return ((hash << 31) | (hash >> 33)) * 0xbf58476d1ce4e5b9;
}

}  // namespace

// Linear probing: gives the slot that holds the key, or the free one where it belongs. An age of 0
// marks a free slot. The mask needs a power of two for a size, which Note keeps by starting at 64
// and doubling.
int Compositor::Ages::Find(const std::vector<Slot>& slots, std::uint64_t key) {
  if (slots.empty()) return -1;
  const std::size_t mask = slots.size() - 1;
  for (std::size_t at = (key * 0x9e3779b97f4a7c15) >> 7 & mask;; at = (at + 1) & mask) {
    if (slots[at].key == key || slots[at].age == 0) return static_cast<int>(at);
  }
}

// Counts successive pictures that had this key: 1 at first, 4 at the fourth in a row, at most
// 1000. Noting a key twice in one picture does not age it twice.
int Compositor::Ages::Note(std::uint64_t key) {
  // Half empty at most, so that a search always ends.
  if (2 * (_count + 1) > _now.size()) {
    std::vector<Slot> larger(std::max<std::size_t>(64, 2 * _now.size()));
    for (const Slot& slot : _now) {
      if (slot.age > 0) larger[Find(larger, slot.key)] = slot;
    }
    _now = std::move(larger);
  }
  const int last = Find(_last, key);
  const int age = std::min(1000, (last >= 0 && _last[last].age > 0 ? _last[last].age : 0) + 1);
  Slot& slot = _now[Find(_now, key)];
  if (slot.age == 0) ++_count;
  slot = {key, std::max(slot.age, age)};
  return slot.age;
}

void Compositor::Ages::Turn() {
  std::swap(_last, _now);
  std::fill(_now.begin(), _now.end(), Slot{});
  if (_now.size() < _last.size()) _now.resize(_last.size());
  _count = 0;
}

Compositor::Compositor(const Rect& canvas) : _canvas(canvas) {}

// Takes effect in the next Start, which can then report the layers as dropped in its plan.
void Compositor::Forget() { _forgotten = true; }

const Compositor::Plan& Compositor::Compose(const DrawList& list, const OpacityTest& opaque) {
  _list = &list;
  Start(list, opaque);
  if (!list.parts.empty()) Walk(list, 0);
  PlanItems();
  AddHoles();
  Finish();
  _list = nullptr;
  return _plan;
}

void Compositor::Start(const DrawList& list, const OpacityTest& opaque) {
  _plan.steps.clear();
  _plan.dropped.clear();
  if (std::exchange(_forgotten, false)) {
    for (const Layer& layer : _layers) _plan.dropped.push_back(layer.id);
    _layers.clear();
    _lastRuns.clear();
  }
  _items.clear();
  _runs.clear();

  // Stays in the order of list.covers, which must be by firstIndex because AddDraws does a binary
  // search on it.
  _opaque.clear();
  for (const DrawList::Cover& cover : list.covers) {
    if (opaque(cover.texture)) _opaque.push_back(cover);
  }
  if (_opaque.size() > kMostCovers) {
    std::ranges::nth_element(_opaque, _opaque.begin() + kMostCovers, std::ranges::greater(),
                             [](const DrawList::Cover& cover) { return AreaOf(cover.rect); });
    _opaque.resize(kMostCovers);
    // nth_element shuffles the covers, so drawing order is restored for that search.
    std::ranges::sort(_opaque, {}, &DrawList::Cover::firstIndex);
  }

  _partAges.resize(list.parts.size());
  _ownAges.resize(list.parts.size());
  for (std::size_t part = 0; part < list.parts.size(); ++part) {
    _partAges[part] = _ages.Note(list.parts[part].key);
    const std::uint64_t own = list.parts[part].ownKey;
    // An own key of 0 borrows the part's age, but Walk treats it as moving.
    _ownAges[part] = own != 0 && own != list.parts[part].key ? _ages.Note(own) : _partAges[part];
  }
}

// One quad must hide it whole; two that cover half each do not count. Quads that start before
// endIndex are passed over, as they are not drawn on top.
bool Compositor::Hidden(const Rect& bounds, int endIndex) const {
  return std::ranges::any_of(_opaque, [&](const DrawList::Cover& cover) {
    return cover.firstIndex >= endIndex && Inside(bounds, cover.rect);
  });
}

void Compositor::Walk(const DrawList& list, int at) {
  const DrawList::Part& part = list.parts[at];
  if (Hidden(part.bounds, part.endIndex)) return;
  // What an opaque quad drawn later hides of a still subtree is left out as its layer is shown, or as it is
  // drawn while it has none.
  if (_partAges[at] >= kStillAfter) {
    _items.push_back({part.firstIndex, part.endIndex, part.key, part.bounds, part.area, true, at});
    return;
  }
  // A node's own triangles may stand still while something below it moves.
  if (part.childIndex > part.firstIndex && !Hidden(part.ownBounds, part.childIndex)) {
    const bool still = part.ownKey != 0 && _ownAges[at] >= kStillAfter;
    _items.push_back({part.firstIndex, part.childIndex, still ? part.ownKey : 0, part.ownBounds,
                      still ? part.ownArea : 0, still, at});
  }
  for (int child = at + 1; child < part.endPart; child = list.parts[child].endPart) Walk(list, child);
}

// Splits the items into moving ones, drawn directly, and stretches of still ones. With still items
// A B C D and a layer for B C, the plan is a run for A, the layer, then a run for D.
void Compositor::PlanItems() {
  for (std::size_t first = 0; first < _items.size();) {
    if (!_items[first].still) {
      AddDraws(_items[first].firstIndex, _items[first].endIndex, std::numeric_limits<int>::max());
      ++first;
      continue;
    }
    std::size_t end = first;
    while (end < _items.size() && _items[end].still) ++end;
    std::size_t runStart = first;
    for (std::size_t item = first; item < end;) {
      Layer* layer = LayerAt(item, end);
      if (!layer) {
        ++item;
        continue;
      }
      // Marked before the run in front of it is planned, which may make or drop layers and so move this one,
      // and which drops only layers left unused.
      layer->used = true;
      const std::size_t shown = layer->items.size();
      // Copied out of the layer now, because PlanRun may change _layers and leave the pointer
      // dangling.
      const Step show{.kind = Step::Kind::ShowLayer,
                      .firstIndex = _items[item].firstIndex,
                      .endIndex = _items[item + shown - 1].endIndex,
                      .layer = layer->id,
                      .bounds = layer->bounds};
      PlanRun(runStart, item);
      _plan.steps.push_back(show);
      item += shown;
      runStart = item;
    }
    PlanRun(runStart, end);
    first = end;
  }
}

// Compares keys item by item from this one on. A used layer is passed over, so a layer is shown at
// most once a picture.
Compositor::Layer* Compositor::LayerAt(std::size_t item, std::size_t end) {
  for (Layer& layer : _layers) {
    if (layer.used || layer.items.size() > end - item) continue;
    if (std::equal(layer.items.begin(), layer.items.end(), _items.begin() + static_cast<std::ptrdiff_t>(item),
                   [](std::uint64_t key, const Item& it) { return key == it.key; })) {
      return &layer;
    }
  }
  return nullptr;
}

// Draws a run of still items, through a new layer when that pays and the same run was in the last
// picture too. Three items that each shade the whole of the same bounds shade 3 times their area,
// above the 1.5 needed; one such item alone falls short.
void Compositor::PlanRun(std::size_t first, std::size_t end) {
  if (first == end) return;
  std::uint64_t id = 0x243f6a8885a308d3;
  Rect bounds;
  float area = 0;
  for (std::size_t item = first; item < end; ++item) {
    id = Mix(id, _items[item].key);
    bounds = Union(bounds, _items[item].bounds);
    area += _items[item].area;
  }
  // Noted even when no layer is made, so that the next picture can see that the run recurs.
  _runs.push_back(id);

  float layerArea = AreaOf(bounds);
  for (const Layer& layer : _layers) layerArea += AreaOf(layer.bounds);
  const bool pays = area >= kLeastGain * AreaOf(bounds);
  const bool recurs = std::ranges::find(_lastRuns, id) != _lastRuns.end();
  // Idle layers make room, the longest idle first.
  while (pays && recurs && layerArea > kMostLayerArea * AreaOf(_canvas)) {
    // Used layers rank as -1, so one is picked just when no idle layer is left.
    const auto idlest = std::ranges::max_element(
        _layers, {}, [](const Layer& layer) { return layer.used ? -1 : layer.idle; });
    if (idlest == _layers.end() || idlest->used) break;
    layerArea -= AreaOf(idlest->bounds);
    _plan.dropped.push_back(idlest->id);
    _layers.erase(idlest);
  }
  const bool layered = pays && recurs && layerArea <= kMostLayerArea * AreaOf(_canvas);
  const int runEnd = _items[end - 1].endIndex;
  if (layered) {
    std::vector<std::uint64_t> keys;
    for (std::size_t item = first; item < end; ++item) keys.push_back(_items[item].key);
    _layers.push_back({id, std::move(keys), bounds, true});
    // endIndex tells AddHoles where the covers that belong to this layer end.
    _plan.steps.push_back(
        {.kind = Step::Kind::BeginLayer, .endIndex = runEnd, .layer = id, .bounds = bounds});
  }
  // A layer holds only what its own run shows, whatever hides it now.
  for (std::size_t item = first; item < end; ++item)
    AddDraws(_items[item].firstIndex, _items[item].endIndex,
             layered ? runEnd : std::numeric_limits<int>::max());
  if (layered) {
    _plan.steps.push_back({.kind = Step::Kind::EndLayer, .layer = id, .bounds = bounds});
    _plan.steps.push_back({.kind = Step::Kind::ShowLayer,
                           .firstIndex = _items[first].firstIndex,
                           .endIndex = runEnd,
                           .layer = id,
                           .bounds = bounds});
  }
}

Rect Compositor::TriangleBounds(int index) const {
  const Vec2 a = _list->vertices[_list->indices[index]].position;
  const Vec2 b = _list->vertices[_list->indices[index + 1]].position;
  const Vec2 c = _list->vertices[_list->indices[index + 2]].position;
  return {{std::min({a.x, b.x, c.x}), std::min({a.y, b.y, c.y})},
          {std::max({a.x, b.x, c.x}), std::max({a.y, b.y, c.y})}};
}

// Draws the range in pieces, with opaque quads as steps of their own and triangles behind later
// quads left out. For indices 0 to 18 with an opaque quad at 6, it gives Draw 0 to 6, DrawOpaque 6
// to 12 and Draw 12 to 18. Covers that start at or after limit hide nothing here.
void Compositor::AddDraws(int firstIndex, int endIndex, int limit) {
  auto cover = std::ranges::lower_bound(_opaque, firstIndex, {}, &DrawList::Cover::firstIndex);
  int from = firstIndex;
  for (int at = firstIndex; at + 3 <= endIndex;) {
    if (cover != _opaque.end() && cover->firstIndex == at && at + 6 <= endIndex) {
      AddDraw(Step::Kind::Draw, from, at);
      AddDraw(Step::Kind::DrawOpaque, at, at + 6);
      from = at += 6;
      ++cover;
      continue;
    }
    const Rect bounds = TriangleBounds(at);
    const bool hidden = std::any_of(cover, _opaque.end(), [&](const DrawList::Cover& later) {
      return later.firstIndex >= at + 3 && later.firstIndex < limit && Inside(bounds, later.rect);
    });
    if (hidden) {
      AddDraw(Step::Kind::Draw, from, at);
      from = at + 3;
    }
    at += 3;
  }
  AddDraw(Step::Kind::Draw, from, endIndex);
}

void Compositor::AddDraw(Step::Kind kind, int firstIndex, int endIndex) {
  if (firstIndex >= endIndex) return;
  // Ranges that touch become one step, even across items. DrawOpaque steps stay separate.
  if (kind == Step::Kind::Draw && !_plan.steps.empty() && _plan.steps.back().kind == kind &&
      _plan.steps.back().endIndex == firstIndex) {
    _plan.steps.back().endIndex = endIndex;
    return;
  }
  _plan.steps.push_back({.kind = kind, .firstIndex = firstIndex, .endIndex = endIndex});
}

// Gives a draw or shown layer the one later cover that hides most of it, provided that is at least
// a 32nd of the canvas: 45,000 square units of a 1600 by 900 one. It runs after planning because
// AddDraw may lengthen a step until then.
void Compositor::AddHoles() {
  int limit = std::numeric_limits<int>::max();
  for (Step& step : _plan.steps) {
    // Inside a layer, covers from beyond its run do not count, since the layer may be shown again
    // without them.
    if (step.kind == Step::Kind::BeginLayer) limit = step.endIndex;
    if (step.kind == Step::Kind::EndLayer) limit = std::numeric_limits<int>::max();
    if (step.kind != Step::Kind::Draw && step.kind != Step::Kind::DrawOpaque &&
        step.kind != Step::Kind::ShowLayer)
      continue;
    Rect bounds = step.kind == Step::Kind::ShowLayer ? step.bounds : Rect{};
    for (int at = step.firstIndex; step.kind != Step::Kind::ShowLayer && at + 3 <= step.endIndex; at += 3)
      bounds = Union(bounds, TriangleBounds(at));
    float largest = kSmallestHole * AreaOf(_canvas);
    for (const DrawList::Cover& cover : _opaque) {
      if (cover.firstIndex < step.endIndex || cover.firstIndex >= limit) continue;
      const float hidden = AreaOf(bounds.Intersection(cover.rect));
      if (hidden < largest) continue;
      largest = hidden;
      step.hole = cover.rect;
    }
  }
}

void Compositor::Finish() {
  // Clearing `used` here lets LayerAt find the layer in the next picture. The 61st unused picture
  // in a row drops it.
  std::erase_if(_layers, [this](Layer& layer) {
    layer.idle = std::exchange(layer.used, false) ? 0 : layer.idle + 1;
    if (layer.idle <= kLongestIdle) return false;
    _plan.dropped.push_back(layer.id);
    return true;
  });
  std::swap(_lastRuns, _runs);
  _ages.Turn();
}
