/*
 * Turns a sprite or a flat colour into polygons, and tests touches against the sprite's opacity.
 * OnPaint fits the sprite to the node's rectangle, cuts it to the filled part and hands it to a
 * short-lived Mesh, which makes a quad, nine slices or a fan of triangles. Each polygon passes
 * through ModifyMesh before it is drawn. TestTouch maps its point through the same fitted
 * rectangle.
 */
#include "platform/ui/Image.h"

#include <algorithm>
#include <cmath>

REGISTER_TYPE(Image);

/// Draws the polygons of one image.
class Image::Mesh {
 public:
  Mesh(const Image& image, Painter& painter)
      : _image(image), _painter(painter), _texture(image._sprite ? &image._sprite->texture() : nullptr) {}

  /// The part of `whole` that lies in `visible`.
  void AddCut(const Rect& whole, const Rect& visible) {
    const Rect part = whole.Intersection(visible);
    // Texture rows run downwards while y runs upwards, so the smallest uv comes from the part's
    // top left corner. The left quarter of `whole` gets u from 0 to 0.25.
    AddQuad(part, {UvAt(whole, {part.min.x, part.max.y}), UvAt(whole, {part.max.x, part.min.y})});
  }

  void AddSlices(const Rect& rect, Vec2 spriteSize, Edges border) {
    // In a rectangle too small for them the corners shrink, keeping their shape.
    const Vec2 rim{border.left + border.right, border.bottom + border.top};
    // Borders of 20 and 20 in a rectangle 20 wide give 0.5: each corner is 10 wide, and AddQuad
    // skips the empty middle column.
    const float scale =
        std::min({1.0f, rim.x > 0 ? rect.size().x / rim.x : 1, rim.y > 0 ? rect.size().y / rim.y : 1});
    const float x[] = {rect.min.x, rect.min.x + border.left * scale, rect.max.x - border.right * scale,
                       rect.max.x};
    const float y[] = {rect.min.y, rect.min.y + border.bottom * scale, rect.max.y - border.top * scale,
                       rect.max.y};
    const float u[] = {0, border.left / spriteSize.x, 1 - border.right / spriteSize.x, 1};
    const float v[] = {1, 1 - border.bottom / spriteSize.y, border.top / spriteSize.y, 0};
    for (int row = 0; row < 3; ++row) {
      for (int column = 0; column < 3; ++column) {
        AddQuad({{x[column], y[row]}, {x[column + 1], y[row + 1]}},
                {{u[column], v[row + 1]}, {u[column + 1], v[row]}});
      }
    }
  }

  /// A sweep from twelve o'clock, in eighths so that each triangle's outer side lies along one edge.
  void AddSweep(const Rect& whole, float turns) {
    const auto cornerAt = [&](Vec2 point) {
      return Painter::Corner{point, UvAt(whole, point), _image.color()};
    };
    // Dividing by the larger component pushes the direction out to the edge: an eighth of a turn
    // gives (1, 1), the top right corner.
    const auto rimAt = [&](float turn) {
      const Vec2 direction{std::sin(turn * 360 * kRadiansPerDegree),
                           std::cos(turn * 360 * kRadiansPerDegree)};
      return cornerAt(
          whole.At(0.5f + 0.5f * direction / std::max(std::abs(direction.x), std::abs(direction.y))));
    };
    // 0.3 turns make three triangles, ending at 0.125, 0.25 and 0.3; 0 turns make none.
    for (float from = 0; from < turns; from += 0.125f) {
      std::array triangle{cornerAt(whole.center()), rimAt(from), rimAt(std::min(from + 0.125f, turns))};
      Add(triangle);
    }
  }

 private:
  static Vec2 UvAt(const Rect& whole, Vec2 point) {
    const Vec2 fraction = (point - whole.min) / whole.size();
    return {fraction.x, 1 - fraction.y};
  }

  void AddQuad(const Rect& rect, const Rect& uv) {
    if (rect.empty()) return;
    Painter::Quad quad = Painter::MakeQuad(rect, uv, _image.color());
    Add(quad);
  }

  void Add(std::span<Painter::Corner> polygon) {
    // The count is raised only afterwards, so the hook gets the number of vertices before this
    // polygon.
    _image.ModifyMesh(polygon, _vertexCount);
    _vertexCount += static_cast<int>(polygon.size());
    _painter.Draw(_texture, polygon);
  }

  const Image& _image;
  Painter& _painter;
  const Texture* _texture;
  int _vertexCount = 0;
};

void Image::SetNativeSize() {
  if (!_sprite) return;
  node().SetAnchorMax(node().anchorMin());
  node().SetSizeDelta(_sprite->size());
}

void Image::SetFillAmount(float amount) { Change(_fillAmount, std::clamp(amount, 0.0f, 1.0f)); }

Rect Image::SpriteRect(const Rect& rect) const {
  if (!_sprite || _fit == ImageFit::Stretch) return rect;
  const Vec2 ratio = rect.size() / _sprite->size();
  // A 100 by 50 sprite in a 200 by 200 rectangle has ratios 2 and 4: Contain makes it 200 by 100,
  // Cover 400 by 200.
  const float scale = _fit == ImageFit::Contain ? std::min(ratio.x, ratio.y) : std::max(ratio.x, ratio.y);
  const Vec2 half = _sprite->size() * scale * 0.5f;
  return {rect.center() - half, rect.center() + half};
}

void Image::OnPaint(Painter& painter) {
  // An empty rectangle has to stop here, since UvAt divides by the size.
  if ((!_sprite && !_solid) || alpha() <= 0 || painter.rect().empty()) return;
  Mesh mesh(*this, painter);
  const Rect whole = SpriteRect(painter.rect());
  if (_fillMethod == FillMethod::Radial) return mesh.AddSweep(whole, _fillAmount);

  Rect visible = whole.Intersection(painter.rect());
  // The fraction is of what shows, not of the whole sprite: 0.25 of a visible width of 200 leaves
  // 50.
  if (_fillMethod == FillMethod::Horizontal) visible.max = visible.At({_fillAmount, 1});
  if (_fillMethod == FillMethod::Vertical) visible.max = visible.At({1, _fillAmount});
  if (_sprite && _sprite->border() != Edges{} && _fit == ImageFit::Stretch) {
    // The border goes round the filled part, so a half-filled bar still has both its ends.
    mesh.AddSlices(visible, _sprite->size(), _sprite->border());
  } else {
    mesh.AddCut(whole, visible);
  }
}

Component::Touch Image::TestTouch(Vec2 point, const Rect& rect) const {
  const Touch touch = Graphic::TestTouch(point, rect);
  if (touch != Touch::Takes || alphaHitThreshold <= 0 || !_sprite) return touch;
  const Rect whole = SpriteRect(rect);
  return _sprite->AlphaAt((point - whole.min) / whole.size()) >= alphaHitThreshold ? Touch::Takes
                                                                                   : Touch::Ignores;
}
