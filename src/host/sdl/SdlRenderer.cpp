#include "host/sdl/SdlRenderer.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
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

/// A layer holds colour already multiplied by its alpha.
SDL_BlendMode Premultiplied() {
  return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                    SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                    SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// SDL's own software renderer has no such blend, and some drivers draw into no texture.
bool CanCompose(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  if (SDL_GetRendererInfo(&renderer, &info) != 0 || !(info.flags & SDL_RENDERER_TARGETTEXTURE)) return false;
  const TextureHandle probe(
      SDL_CreateTexture(&renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, 1, 1));
  return probe && SDL_SetTextureBlendMode(probe.get(), Premultiplied()) == 0;
}

bool IsSoftware(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name) == "software";
}

/// SDL's software renderer works out a textured triangle's texels in 32-bit arithmetic that overflows, and
/// then reads outside the picture, once the triangle's bounds times the picture's longer side pass 2^29.
/// With a margin, triangles are kept to a quarter of that.
constexpr double kMostSoftwareTexelArea = 1 << 27;

SDL_Vertex Midpoint(const SDL_Vertex& a, const SDL_Vertex& b) {
  const auto half = [](std::uint8_t x, std::uint8_t y) { return static_cast<std::uint8_t>((x + y + 1) / 2); };
  return {{(a.position.x + b.position.x) / 2, (a.position.y + b.position.y) / 2},
          {half(a.color.r, b.color.r), half(a.color.g, b.color.g), half(a.color.b, b.color.b),
           half(a.color.a, b.color.a)},
          {(a.tex_coord.x + b.tex_coord.x) / 2, (a.tex_coord.y + b.tex_coord.y) / 2}};
}

/// Halves a triangle across its longest side until each piece is small enough. Texture positions and
/// colours vary linearly over a triangle, so the pieces draw what the whole would.
void AppendSplit(std::vector<SDL_Vertex>& out, const std::array<SDL_Vertex, 3>& triangle, double most) {
  const auto [left, right] =
      std::minmax({triangle[0].position.x, triangle[1].position.x, triangle[2].position.x});
  const auto [top, bottom] =
      std::minmax({triangle[0].position.y, triangle[1].position.y, triangle[2].position.y});
  if (static_cast<double>(right - left) * (bottom - top) <= most) {
    out.insert(out.end(), triangle.begin(), triangle.end());
    return;
  }
  const auto length = [&](int from) {
    const SDL_FPoint a = triangle[from].position, b = triangle[(from + 1) % 3].position;
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
  };
  int longest = 0;
  for (const int side : {1, 2})
    if (length(side) > length(longest)) longest = side;
  const SDL_Vertex& a = triangle[longest];
  const SDL_Vertex& b = triangle[(longest + 1) % 3];
  const SDL_Vertex& c = triangle[(longest + 2) % 3];
  const SDL_Vertex middle = Midpoint(a, b);
  AppendSplit(out, {a, middle, c}, most);
  AppendSplit(out, {middle, b, c}, most);
}

// GL draws into a texture with y up and into the window with y down, so that an edge halfway across a row of
// pixels would fall on the other row in a layer. Drawn upside down and shown turned back, it falls alike.
bool MirrorsLayers(SDL_Renderer& renderer) {
  SDL_RendererInfo info{};
  return SDL_GetRendererInfo(&renderer, &info) == 0 && std::string_view(info.name).starts_with("opengl");
}

void GradePixel(std::span<std::uint8_t, 3> pixel, const ColorGrade& grade) {
  const float grey = (0.2125f * pixel[0] + 0.7154f * pixel[1] + 0.0721f * pixel[2]) * grade.brightness;
  for (std::uint8_t& channel : pixel) {
    const float saturated = std::lerp(grey, channel * grade.brightness, grade.saturation);
    channel = std::lround(std::clamp(std::lerp(127.5f, saturated, grade.contrast), 0.0f, 255.0f));
  }
}

SDL_Rect Intersection(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect both{};
  return SDL_IntersectRect(&a, &b, &both) ? both : SDL_Rect{};
}

/// The parts of `clip` outside `hole`: above, below, left and right of it.
std::array<SDL_Rect, 4> Around(const SDL_Rect& clip, const SDL_Rect& hole) {
  const SDL_Rect cut = Intersection(clip, hole);
  if (SDL_RectEmpty(&cut)) return {clip, SDL_Rect{}, SDL_Rect{}, SDL_Rect{}};
  return {SDL_Rect{clip.x, clip.y, clip.w, cut.y - clip.y},
          SDL_Rect{clip.x, cut.y + cut.h, clip.w, clip.y + clip.h - cut.y - cut.h},
          SDL_Rect{clip.x, cut.y, cut.x - clip.x, cut.h},
          SDL_Rect{cut.x + cut.w, cut.y, clip.x + clip.w - cut.x - cut.w, cut.h}};
}

}  // namespace

SDL_Rect PixelsOf(const Rect& world, const Viewport& viewport) {
  const auto round = [](float value) { return static_cast<int>(std::lround(value)); };
  const Vec2 from = viewport.ToPixel({world.min.x, world.max.y});
  const Vec2 to = viewport.ToPixel({world.max.x, world.min.y});
  return {round(from.x), round(from.y), round(to.x) - round(from.x), round(to.y) - round(from.y)};
}

SdlRenderer::SdlRenderer(SDL_Window& window, bool composing)
    : _renderer(CreateRenderer(window)),
      _textures(*_renderer),
      _canCompose(CanCompose(*_renderer)),
      _composing(composing && _canCompose),
      _mirrorsLayers(MirrorsLayers(*_renderer)),
      _splitsTriangles(IsSoftware(*_renderer)),
      _premultiplied(Premultiplied()),
      _compositor(Rect{}) {
  if (_mirrorsLayers) {
    _attach = reinterpret_cast<decltype(_attach)>(SDL_GL_GetProcAddress("glFramebufferTexture2D"));
  }
}

Vec2 SdlRenderer::OutputSize() const {
  int width = 0, height = 0;
  SDL_GetRendererOutputSize(_renderer.get(), &width, &height);
  return {std::max(width, 1), std::max(height, 1)};
}

void SdlRenderer::Forget() {
  _textures.Clear();
  DropLayers();
  _compositor.Forget();
}

void SdlRenderer::SetComposing(bool composing) {
  _composing = composing && _canCompose;
  DropLayers();
  _compositor.Forget();
}

// SDL draws into a texture through a framebuffer that it keeps for each size of texture, and a framebuffer
// keeps the texture last attached to it alive after it is destroyed, which under a software GL is the
// layer's pixels in our own memory. Layers come in many sizes, so each is detached before it goes.
void SdlRenderer::Release(TextureHandle& layer) {
  if (layer && _attach) {
    SDL_Texture* const target = SDL_GetRenderTarget(_renderer.get());
    if (SDL_SetRenderTarget(_renderer.get(), layer.get()) == 0) {
      SDL_RenderFlush(_renderer.get());
      _attach(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, 0, 0);
    }
    SDL_SetRenderTarget(_renderer.get(), target == layer.get() ? nullptr : target);
  }
  layer.reset();
}

void SdlRenderer::DropLayers() {
  for (auto& [id, layer] : _layers) Release(layer.texture);
  _layers.clear();
}

void SdlRenderer::Draw(const DrawList& list, const Viewport& viewport) {
  const auto start = std::chrono::steady_clock::now();
  _textures.Prepare(list, viewport);
  // Layers hold whole pixels of one viewport.
  if (_viewport != viewport) {
    _viewport = viewport;
    DropLayers();
    _compositor = Compositor(viewport.canvas());
  }
  SDL_SetRenderDrawColor(_renderer.get(), kLetterbox.r, kLetterbox.g, kLetterbox.b, kLetterbox.a);
  SDL_RenderClear(_renderer.get());
  const Vec2 window = OutputSize();
  _frame = {.windowPixels = window.x * window.y};
  _origin = Vec2(0);
  _window = _target = {0, 0, static_cast<int>(window.x), static_cast<int>(window.y)};
  // A list made by hand tells nothing of its parts.
  if (_composing && !list.parts.empty()) {
    DrawComposed(list);
  } else {
    DrawPlainly(list);
  }
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  if (list.grade) Grade(*list.grade, PixelsOf(viewport.canvas(), viewport));
  _textures.Sweep();
  // A layer made without a picture would keep the hole once the picture came, as its key is the same.
  if (_frame.leftOut > 0 && _frame.layersMade > 0) _compositor.Forget();
  const TextureCache::Work& work = _textures.work();
  _frame.uploadedBytes = work.uploadedBytes;
  _frame.texturesMade = work.texturesMade;
  _frame.waitSeconds = work.waitSeconds;
  _frame.uploadSeconds = work.uploadSeconds;
  _frame.drawSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  _lastFrame = _frame;
}

void SdlRenderer::Present() {
  const auto start = std::chrono::steady_clock::now();
  SDL_RenderPresent(_renderer.get());
  _lastFrame.presentSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

void SdlRenderer::DrawPlainly(const DrawList& list) {
  for (const DrawList::Batch& batch : list.batches)
    DrawTriangles(list, batch, batch.firstIndex, batch.firstIndex + batch.indexCount, false, {});
}

void SdlRenderer::DrawComposed(const DrawList& list) {
  const auto start = std::chrono::steady_clock::now();
  // A picture not yet uploaded counts as see-through, so that planning neither waits for it nor uploads it
  // whole, as one that lies under an opaque panel is uploaded a slice a frame: one that is drawn is waited
  // for where it is drawn, while what lies under it is being drawn.
  const Compositor::Plan& plan = _compositor.Compose(
      list, [this](const Texture* texture) { return !texture || _textures.IsOpaque(*texture); });
  _frame.planSeconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  for (const std::uint64_t id : plan.dropped) {
    const auto layer = _layers.find(id);
    if (layer == _layers.end()) continue;
    Release(layer->second.texture);
    _layers.erase(layer);
  }
  for (const Compositor::Step& step : plan.steps) {
    switch (step.kind) {
      case Compositor::Step::Kind::Draw:
      case Compositor::Step::Kind::DrawOpaque:
        DrawIndices(list, step.firstIndex, step.endIndex, step.kind == Compositor::Step::Kind::DrawOpaque,
                    step.hole);
        break;
      case Compositor::Step::Kind::BeginLayer:
        BeginLayer(step.layer, step.bounds);
        break;
      case Compositor::Step::Kind::EndLayer:
        SDL_SetRenderTarget(_renderer.get(), nullptr);
        _origin = Vec2(0);
        _mirror = 0;
        _target = _window;
        break;
      case Compositor::Step::Kind::ShowLayer:
        ShowLayer(step.layer, step.hole);
        KeepPictures(list, step.firstIndex, step.endIndex);
        break;
    }
  }
}

void SdlRenderer::BeginLayer(std::uint64_t id, const Rect& bounds) {
  // A pixel more on each side than the bounds reach, and no more than the window has.
  const Vec2 from = _viewport->ToPixel({bounds.min.x, bounds.max.y});
  const Vec2 to = _viewport->ToPixel({bounds.max.x, bounds.min.y});
  const SDL_Rect wanted{static_cast<int>(std::floor(from.x)) - 1, static_cast<int>(std::floor(from.y)) - 1,
                        static_cast<int>(std::ceil(to.x) - std::floor(from.x)) + 2,
                        static_cast<int>(std::ceil(to.y) - std::floor(from.y)) + 2};
  const SDL_Rect pixels = Intersection(wanted, _target);
  Layer& layer = _layers[id];
  // Drawn anew at the same size, it keeps its texture.
  const bool fits = layer.texture && layer.pixels.w == pixels.w && layer.pixels.h == pixels.h;
  layer.pixels = pixels;
  if (!fits) Release(layer.texture);
  if (SDL_RectEmpty(&pixels)) return;
  if (!fits) {
    layer.texture.reset(SDL_CreateTexture(_renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET,
                                          pixels.w, pixels.h));
    ++_frame.canvasesMade;
  }
  if (!layer.texture || SDL_SetRenderTarget(_renderer.get(), layer.texture.get()) != 0) {
    // Its run is drawn straight into the window instead, and the next picture tries no layer it has.
    Release(layer.texture);
    _compositor.Forget();
    return;
  }
  SDL_SetTextureBlendMode(layer.texture.get(), _premultiplied);
  SDL_SetTextureScaleMode(layer.texture.get(), SDL_ScaleModeNearest);
  SDL_SetRenderDrawColor(_renderer.get(), 0, 0, 0, 0);
  SDL_RenderSetClipRect(_renderer.get(), nullptr);
  SDL_RenderClear(_renderer.get());
  _origin = {pixels.x, pixels.y};
  _mirror = _mirrorsLayers ? pixels.h : 0;
  _target = pixels;
  ++_frame.layersMade;
}

// A layer's pictures are on the screen too, though they are not drawn again: they must not be dropped as if
// they had been left out.
void SdlRenderer::KeepPictures(const DrawList& list, int firstIndex, int endIndex) {
  for (const DrawList::Batch& batch : list.batches) {
    if (batch.texture && batch.firstIndex < endIndex && batch.firstIndex + batch.indexCount > firstIndex)
      _textures.Keep(*batch.texture);
  }
}

void SdlRenderer::ShowLayer(std::uint64_t id, const Rect& hole) {
  const auto layer = _layers.find(id);
  if (layer == _layers.end() || !layer->second.texture) return;
  const SDL_Rect& pixels = layer->second.pixels;
  for (const SDL_Rect& band : Around(pixels, Inside(hole))) {
    if (SDL_RectEmpty(&band)) continue;
    SDL_RenderSetClipRect(_renderer.get(), &band);
    SDL_RenderCopyEx(_renderer.get(), layer->second.texture.get(), nullptr, &pixels, 0, nullptr,
                     _mirrorsLayers ? SDL_FLIP_VERTICAL : SDL_FLIP_NONE);
    _frame.shadedPixels += static_cast<double>(band.w) * band.h;
    _frame.triangles += 2;
  }
  ++_frame.layers;
}

void SdlRenderer::DrawIndices(const DrawList& list, int firstIndex, int endIndex, bool opaque,
                              const Rect& hole) {
  // The batch that holds the first index, and those after it.
  auto batch = std::ranges::upper_bound(list.batches, firstIndex, {}, &DrawList::Batch::firstIndex);
  if (batch != list.batches.begin()) --batch;
  for (; batch != list.batches.end() && batch->firstIndex < endIndex; ++batch) {
    const int from = std::max(firstIndex, batch->firstIndex);
    const int to = std::min(endIndex, batch->firstIndex + batch->indexCount);
    if (from < to) DrawTriangles(list, *batch, from, to, opaque, hole);
  }
}

void SdlRenderer::DrawTriangles(const DrawList& list, const DrawList::Batch& batch, int firstIndex,
                                int endIndex, bool opaque, const Rect& hole) {
  const SDL_Rect clip = Intersection(PixelsOf(batch.clip, *_viewport), _target);
  if (SDL_RectEmpty(&clip)) return;
  SDL_Texture* texture = batch.texture ? _textures.Get(*batch.texture) : nullptr;
  if (batch.texture && !texture) {
    if (_textures.OnItsWay(*batch.texture)) ++_frame.leftOut;
    return;
  }

  _vertices.clear();
  for (const int index : std::span(list.indices).subspan(firstIndex, endIndex - firstIndex)) {
    const Vertex& vertex = list.vertices[index];
    Vec2 pixel = _viewport->ToPixel(vertex.position) - _origin;
    if (_mirror) pixel.y = static_cast<float>(_mirror) - pixel.y;
    // SDL refuses a whole batch for one texture position that rounding has pushed out of range.
    _vertices.push_back({{pixel.x, pixel.y},
                         {vertex.r, vertex.g, vertex.b, vertex.a},
                         {std::clamp(vertex.uv.x, 0.0f, 1.0f), std::clamp(vertex.uv.y, 0.0f, 1.0f)}});
  }
  if (texture && _splitsTriangles) SplitForSoftware(*texture);
  if (opaque) {
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_NONE);
  }
  for (SDL_Rect band : Around(clip, Inside(hole))) {
    if (SDL_RectEmpty(&band)) continue;
    band.x -= static_cast<int>(_origin.x);
    band.y -= static_cast<int>(_origin.y);
    if (_mirror) band.y = _mirror - band.y - band.h;
    Count(_vertices, band);
    SDL_RenderSetClipRect(_renderer.get(), &band);
    SDL_RenderGeometry(_renderer.get(), texture, _vertices.data(), static_cast<int>(_vertices.size()),
                       nullptr, 0);
  }
  if (opaque) {
    if (texture) SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawBlendMode(_renderer.get(), SDL_BLENDMODE_BLEND);
  }
}

void SdlRenderer::SplitForSoftware(SDL_Texture& texture) {
  int width = 0, height = 0;
  SDL_QueryTexture(&texture, nullptr, nullptr, &width, &height);
  const double most = kMostSoftwareTexelArea / std::max({width, height, 1});
  _split.clear();
  for (std::size_t at = 0; at + 3 <= _vertices.size(); at += 3)
    AppendSplit(_split, {_vertices[at], _vertices[at + 1], _vertices[at + 2]}, most);
  _vertices.swap(_split);
}

SDL_Rect SdlRenderer::Inside(const Rect& hole) const {
  if (hole.empty()) return {};
  // Only pixels whose centres it holds, less one on each side, are surely under it.
  const Vec2 from = _viewport->ToPixel({hole.min.x, hole.max.y});
  const Vec2 to = _viewport->ToPixel({hole.max.x, hole.min.y});
  const int left = static_cast<int>(std::ceil(from.x)) + 1, top = static_cast<int>(std::ceil(from.y)) + 1;
  const int right = static_cast<int>(std::floor(to.x)) - 1, bottom = static_cast<int>(std::floor(to.y)) - 1;
  if (right <= left || bottom <= top) return {};
  return {left, top, right - left, bottom - top};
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
