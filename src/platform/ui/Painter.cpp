#include "platform/ui/Painter.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/scene/Node.h"

namespace {

std::uint8_t ToByte(float channel) {
  return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255));
}

}  // namespace

void Painter::Paint(const Node& top, DrawList& list) {
  list.vertices.clear();
  list.indices.clear();
  list.batches.clear();
  list.grade.reset();
  Painter(list, top.rect()).PaintNode(top);
}

void Painter::PaintNode(const Node& node) {
  for (const auto& component : node.components()) component->OnPreparePaint(*this);
  if (_state.alpha <= 0 || _state.clip.empty()) return;
  for (const auto& component : node.components()) component->OnPaint(*this);

  const State own = _state;
  for (int i = 0; i < node.childCount(); ++i) {
    const Node& child = node.child(i);
    if (!child.active()) continue;
    _state = {own.toWorld * child.placement().ToParent(own.rect), child.placement().RectIn(own.rect),
              own.clip, own.alpha};
    PaintNode(child);
  }
}

Painter::Quad Painter::MakeQuad(const Rect& rect, const Rect& uv, Color color) {
  return {{{rect.min, {uv.min.x, uv.max.y}, color},
           {{rect.min.x, rect.max.y}, uv.min, color},
           {rect.max, {uv.max.x, uv.min.y}, color},
           {{rect.max.x, rect.min.y}, uv.max, color}}};
}

void Painter::Draw(const Texture* texture, std::span<const Corner> polygon) {
  const int first = static_cast<int>(_list.vertices.size());
  Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
  for (const auto& [position, uv, color] : polygon) {
    const Vec2 world = _state.toWorld.Point(position);
    bounds = {{std::min(bounds.min.x, world.x), std::min(bounds.min.y, world.y)},
              {std::max(bounds.max.x, world.x), std::max(bounds.max.y, world.y)}};
    _list.vertices.push_back({world,
                              ToByte(color.r),
                              ToByte(color.g),
                              ToByte(color.b),
                              ToByte(color.a * _state.alpha),
                              {std::clamp(uv.x, 0.0f, 1.0f), std::clamp(uv.y, 0.0f, 1.0f)}});
  }
  if (bounds.Intersection(_state.clip).empty()) {
    _list.vertices.resize(first);
    return;
  }

  if (_list.batches.empty() || _list.batches.back().texture != texture ||
      _list.batches.back().clip != _state.clip) {
    _list.batches.push_back({texture, _state.clip, static_cast<int>(_list.indices.size()), 0});
  }
  for (int i = 2; i < static_cast<int>(polygon.size()); ++i) {
    _list.indices.insert(_list.indices.end(), {first, first + i - 1, first + i});
    _list.batches.back().indexCount += 3;
  }
}
