#include "host/sdl/SdlRenderer.h"

#include <array>
#include <span>

#include "platform/device/Coverage.h"

namespace {

constexpr SDL_Color kLetterbox{0x0b, 0x10, 0x18, 0xff};

SDL_Renderer* CreateRenderer(SDL_Window& window) {
  SDL_Renderer* renderer = SDL_CreateRenderer(&window, -1, SDL_RENDERER_PRESENTVSYNC);
  if (!renderer) throw SdlError("Can't draw into the window");
  SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
  return renderer;
}

void GradePixel(std::span<std::uint8_t, 3> pixel, const ColorGrade& grade) {
  const float grey = (0.2125f * pixel[0] + 0.7154f * pixel[1] + 0.0721f * pixel[2]) * grade.brightness;
  for (std::uint8_t& channel : pixel) {
    const float saturated = std::lerp(grey, channel * grade.brightness, grade.saturation);
    channel = std::lround(std::clamp(std::lerp(127.5f, saturated, grade.contrast), 0.0f, 255.0f));
  }
}

}  // namespace

SDL_Rect PixelsOf(const Rect& world, const Viewport& viewport) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const Vec2 from = viewport.ToPixel({world.min.x, world.max.y});
  const Vec2 to = viewport.ToPixel({world.max.x, world.min.y});
  return {round(from.x), round(from.y), round(to.x) - round(from.x), round(to.y) - round(from.y)};
}

SdlRenderer::SdlRenderer(SDL_Window& window) : _renderer(CreateRenderer(window)), _textures(*_renderer) {}

Vec2 SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void SdlRenderer::Draw(const DrawList& list, const Viewport& viewport) {
  SDL_SetRenderDrawColor(_renderer.get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(_renderer.get());
  const Vec2 window = OutputSize();
  _frame = {.windowPixels = window.x * window.y};
  for (const DrawList::Batch& batch : list.batches) DrawBatch(list, batch, viewport);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (list.grade) Grade(*list.grade, PixelsOf(viewport.canvas(), viewport));
  _textures.Sweep();
  _lastFrame = _frame;
}

void SdlRenderer::Count(std::span<const SDL_Vertex> triangles, const SDL_Rect& clip) {
  const Rect pixels{{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}};
  for (std::size_t at = 0; at + 3 <= triangles.size(); at += 3) {
    const std::array<Vec2, 3> corners{Vec2(triangles[at].position.x, triangles[at].position.y),
                                      Vec2(triangles[at + 1].position.x, triangles[at + 1].position.y),
                                      Vec2(triangles[at + 2].position.x, triangles[at + 2].position.y)};
    _frame.shadedPixels += ClippedArea(corners, pixels);
    ++_frame.triangles;
  }
}

void SdlRenderer::DrawBatch(const DrawList& list, const DrawList::Batch& batch, const Viewport& viewport) {
  const SDL_Rect clip = PixelsOf(batch.clip, viewport);
  if (SDL_RectEmpty(&clip)) return;
  SDL_Texture* texture = batch.texture ? _textures.Get(*batch.texture) : nullptr;
  if (batch.texture && !texture) return;

  _vertices.clear();
  for (const int index : std::span(list.indices).subspan(batch.firstIndex, batch.indexCount)) {
    const Vertex& vertex = list.vertices[index];
    const Vec2 pixel = viewport.ToPixel(vertex.position);
    // SDL refuses a whole batch for one texture position that rounding has pushed out of range.
    _vertices.push_back({{pixel.x, pixel.y},
                         {vertex.r, vertex.g, vertex.b, vertex.a},
                         {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)}});
  }
  Count(_vertices, clip);
  SDL_RenderSetClipRect(_renderer.get(), &clip);
  SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()), nullptr,
                     0);
}

// SDL has no shaders, so the finished picture makes a round trip through memory.
void SdlRenderer::Grade(const ColorGrade& grade, const SDL_Rect& area) {
  if (grade.brightness == 1 && grade.saturation == 1 && grade.contrast == 1) return;
  Bitmap picture = ReadPixels();
  for (std::size_t at = 0; at < picture.pixels.size(); at += 4) {
    GradePixel(std::span(picture.pixels).subspan(at).first<3>(), grade);
  }
  const TextureHandle graded(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32,
                                               SDL_TEXTUREACCESS_STATIC, picture.width, picture.height));
  SDL_UpdateTexture(graded.get(), nullptr, picture.pixels.data(), picture.width * 4);
  SDL_RenderCopy(_renderer.get(), graded.get(), &area, &area);
  _frame.shadedPixels += static_cast<double>(area.w) * area.h;
  _frame.triangles += 2;
}

Bitmap SdlRenderer::ReadPixels() const {
  const Vec2 size = OutputSize();
  Bitmap bitmap{static_cast<int>(size.x), static_cast<int>(size.y)};
  bitmap.pixels.resize(bitmap.width * bitmap.height * 4);
  if (SDL_RenderReadPixels(_renderer.get(), nullptr, SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(),
                           bitmap.width * 4) != 0) {
    throw SdlError("Can't read the picture back");
  }
  return bitmap;
}
