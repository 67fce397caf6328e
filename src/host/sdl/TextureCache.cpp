#include "host/sdl/TextureCache.h"

#include <SDL2/SDL_opengl.h>

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <limits>
#include <mutex>
#include <span>
#include <thread>
#include <tuple>
#include <utility>
#include <vector>

#include "host/sdl/Mipmaps.h"
#include "platform/assets/Sprite.h"
#include "platform/base/Log.h"

namespace {

using SteadyClock = std::chrono::steady_clock;

constexpr std::chrono::seconds kLongestIdle(30);
/// What the copies left out of the last picture may hold, however long they have been left out: those of
/// case pictures, and apart from them those of resources' pictures, which are more often shown again. Under a
/// software renderer each texture lives in the game's own memory, so beyond this the longest unseen go first.
constexpr std::size_t kMostLeftOutBytes = std::size_t(32) << 20;
constexpr std::size_t kMostLeftOutLastingBytes = std::size_t(32) << 20;
/// Pictures decoded at once, on a machine of many cores; half its cores on a smaller one.
constexpr int kMostDecoders = 4;
/// How long a covered frame may spend uploading pictures.
constexpr std::chrono::milliseconds kCoveredUploadTime(6);
/// Rows uploaded at a time while covered.
constexpr int kSliceRows = 128;
/// Leans towards the larger mipmap, which keeps ink outlines crisp.
constexpr float kMipmapBias = -0.6f;
/// Smaller ones would mix in the colour of transparent pixels far from any edge.
constexpr int kSmallestMipmap = 3;
/// Texels a pixel spans at which the smaller mipmap would first be sampled, with the bias above, a little
/// early. Below it the picture looks the same without them.
constexpr float kMipmapFrom = 2.1f;
/// How far past where the filtering first picks a mipmap a picture must be drawn everywhere before its
/// texture leaves out the finer ones, so that rounding in the card's level of detail never picks those.
constexpr float kLevelMargin = 0.15f;

template <class Function>
Function* FindGl(const char* name) {
  return reinterpret_cast<Function*>(SDL_GL_GetProcAddress(name));
}

/// Whether a picture drawn with these changes of its texture position across a pixel needs its mipmaps.
bool DrawnSmall(Vec2 steepestX, Vec2 steepestY, Vec2 size) {
  return std::max(Length(steepestX * size), Length(steepestY * size)) > kMipmapFrom;
}

/// The first mipmap that the filtering samples where a picture of this size is drawn with `least` as its
/// least change of texture position across a pixel, at most `levels`. The level of detail is taken from
/// the change along each axis alone, which is never more than the card's own.
int FirstSampledLevel(Vec2 least, int width, int height, int levels) {
  const float texels = std::max(least.x * float(width), least.y * float(height));
  if (levels <= 0 || !(texels > 0) || !std::isfinite(texels)) return 0;
  // Nearest of the mipmaps: the level of detail rounded, each level taken from half a level before it.
  const float level = std::floor(std::log2(texels) + kMipmapBias + 0.5f - kLevelMargin);
  return std::clamp(static_cast<int>(level), 0, levels);
}

bool AllOpaque(const Bitmap& bitmap) {
  for (std::size_t alpha = 3; alpha < bitmap.pixels.size(); alpha += 4) {
    if (bitmap.pixels[alpha] != 255) return false;
  }
  return true;
}

}  // namespace

/// Pixels on their way from a worker.
struct TextureCache::Decoding {
  void Finish(std::shared_ptr<const Bitmap> pixels, std::vector<Bitmap> smaller = {}) {
    const bool isOpaque = pixels && AllOpaque(*pixels);
    {
      const std::lock_guard lock(mutex);
      bitmap = std::move(pixels);
      mipmaps = std::move(smaller);
      opaque = isOpaque;
      done = true;
    }
    finished.notify_all();
  }
  bool Done() {
    const std::lock_guard lock(mutex);
    return done;
  }
  void Wait() {
    std::unique_lock lock(mutex);
    finished.wait(lock, [this] { return done; });
  }

  std::mutex mutex;
  std::condition_variable finished;
  bool done = false;
  std::shared_ptr<const Bitmap> bitmap;
  std::vector<Bitmap> mipmaps;
  bool opaque = false;
};

TextureCache::TextureCache(SDL_Renderer& renderer)
    : _renderer(renderer),
      _decoders(std::make_unique<ThreadWorkers>(
          std::clamp(static_cast<int>(std::thread::hardware_concurrency()) / 2, 2, kMostDecoders))) {
  SDL_RendererInfo info{};
  SDL_GetRendererInfo(&renderer, &info);
  _hasMipmaps =
      std::string_view(info.name) == "opengl" && SDL_GL_ExtensionSupported("GL_ARB_framebuffer_object");
  if (std::string_view(info.name).starts_with("opengl")) _flush = FindGl<void()>("glFlush");
}

TextureCache::~TextureCache() = default;

void TextureCache::Prepare(const DrawList& list, const Viewport& viewport) {
  _frameEnd = SteadyClock::now() + kCoveredUploadTime;
  _slicedThisFrame = false;
  _work = {};
  ++_frames;
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.texture) continue;
    Copy& copy = CopyOf(*batch.texture);
    if (!_hasMipmaps || copy.revision != 0) continue;
    if (copy.leastIn != _frames) {
      copy.least = Vec2(std::numeric_limits<float>::infinity());
      copy.leastIn = _frames;
    }
    const std::span indices = std::span(list.indices).subspan(batch.firstIndex, batch.indexCount);
    for (std::size_t corner = 0; corner + 2 < indices.size(); corner += 3) {
      const Vertex &a = list.vertices[indices[corner]], &b = list.vertices[indices[corner + 1]],
                   &c = list.vertices[indices[corner + 2]];
      const Vec2 from = viewport.ToPixel(a.position);
      const Vec2 e1 = viewport.ToPixel(b.position) - from, e2 = viewport.ToPixel(c.position) - from;
      const float area = e1.x * e2.y - e1.y * e2.x;
      if (std::abs(area) < 1e-3f) continue;
      const Vec2 f1 = b.uv - a.uv, f2 = c.uv - a.uv;
      const Vec2 acrossX = (f1 * e2.y - f2 * e1.y) / area, acrossY = (f2 * e1.x - f1 * e2.x) / area;
      copy.least = {std::min(copy.least.x, std::max(std::abs(acrossX.x), std::abs(acrossY.x))),
                    std::min(copy.least.y, std::max(std::abs(acrossX.y), std::abs(acrossY.y)))};
      if (copy.mipmapped) continue;
      copy.steepestX = {std::max(copy.steepestX.x, std::abs(acrossX.x)),
                        std::max(copy.steepestX.y, std::abs(acrossX.y))};
      copy.steepestY = {std::max(copy.steepestY.x, std::abs(acrossY.x)),
                        std::max(copy.steepestY.y, std::abs(acrossY.y))};
    }
  }
  // Only now, when it is known how small each is drawn in the whole frame.
  _hidden.clear();
  for (const DrawList::Batch& batch : list.batches) {
    if (!batch.texture) continue;
    Copy& copy = _copies.at(batch.texture);
    // Drawn larger than when its texture was made, it needs a finer mipmap than the texture starts from:
    // the texture is made anew, as at its first showing.
    if (copy.firstLevel > 0 && copy.complete &&
        FirstSampledLevel(copy.least, copy.fullWidth, copy.fullHeight, copy.firstLevel) < copy.firstLevel)
      Empty(copy, true);
    StartDecoding(copy);
    copy.listed = true;
    if (copy.onWorker && !copy.complete) _hidden.push_back(batch.texture);
  }
}

SDL_Texture* TextureCache::Get(const Texture& texture) {
  Copy& copy = CopyOf(texture);
  StartDecoding(copy);
  copy.inPicture = true;
  if (!copy.complete) {
    if (_covered && copy.onWorker) Advance(copy, _frameEnd);
    // What is not decoded on a worker, such as a glyph atlas, is never left out.
    if (!copy.complete && !(_covered && copy.onWorker)) Finish(copy);
    if (!copy.complete) return nullptr;
  }
  if (copy.texture && !copy.mipmapped && NeedsMipmaps(copy)) AddMipmapsLater(copy);
  return copy.texture.get();
}

bool TextureCache::OnItsWay(const Texture& texture) const {
  const auto found = _copies.find(&texture);
  return found != _copies.end() && !found->second.complete;
}

bool TextureCache::IsOpaque(const Texture& texture) const {
  const auto found = _copies.find(&texture);
  return found != _copies.end() && found->second.source && found->second.complete && found->second.opaque;
}

void TextureCache::Keep(const Texture& texture) {
  const auto found = _copies.find(&texture);
  if (found != _copies.end()) found->second.inPicture = true;
}

void TextureCache::Sweep() {
  // What the cover hides is not drawn, but is shown as soon as it opens: it is uploaded too, after what was
  // drawn, and the cover waits for it. So is what lies under an opaque panel, which may be lifted at any
  // time: a slice a frame at least, so that it is there when it is shown.
  for (const Texture* texture : _hidden) {
    const auto found = _copies.find(texture);
    if (found == _copies.end() || found->second.complete) continue;
    if (_covered) found->second.inPicture = true;
    Advance(found->second, _frameEnd);
  }
  _hidden.clear();
  const auto now = SteadyClock::now();
  _ready = true;
  for (auto& [key, copy] : _copies) {
    // What the list holds but the picture leaves out, under an opaque panel, is still on the screen.
    const bool listed = std::exchange(copy.listed, false), drawn = std::exchange(copy.inPicture, false);
    if (!listed && !drawn) continue;
    if (copy.shown && copy.lastDrawn < _lastPicture) ++copy.returns;
    copy.shown = true;
    copy.lastDrawn = now;
    if (drawn) _ready = _ready && copy.complete;
  }
  _lastPicture = now;
  DropLeftOutSince(now - kLongestIdle);
  KeepLeftOutWithin(kMostLeftOutBytes, false);
  KeepLeftOutWithin(kMostLeftOutLastingBytes, true);
}

std::size_t TextureCache::size() const {
  return std::ranges::count_if(_copies,
                               [](const auto& item) { return item.second.texture || item.second.started; });
}

// A panel that is shown again and again, such as a case's hub between its levels, comes back after each
// stretch of others, which would otherwise have pushed its pictures out by then: those shown in fewer
// stretches go first, and of those the longest unseen.
void TextureCache::KeepLeftOutWithin(std::size_t most, bool lasting) {
  std::vector<std::tuple<int, SteadyClock::time_point, const Texture*>> leftOut;
  std::size_t held = 0;
  for (const auto& [key, copy] : _copies) {
    if (copy.lastDrawn == _lastPicture || IsLasting(copy) != lasting || copy.Bytes() == 0) continue;
    held += copy.Bytes();
    leftOut.emplace_back(copy.returns, copy.lastDrawn, key);
  }
  if (held <= most) return;
  std::ranges::sort(leftOut);
  for (const auto& [returns, drawn, key] : leftOut) {
    if (held <= most) break;
    Copy& copy = _copies.at(key);
    held -= copy.Bytes();
    Empty(copy, false);
  }
}

// Its texture goes, but what is known of how it is shown stays for as long as the texture lives.
void TextureCache::Empty(Copy& copy, bool keepHowDrawn) {
  Copy emptied{.source = copy.source,
               .revision = copy.revision,
               .decoding = std::make_shared<Decoding>(),
               .shown = true,
               .returns = copy.returns,
               .lastDrawn = copy.lastDrawn};
  if (keepHowDrawn) {
    emptied.steepestX = copy.steepestX;
    emptied.steepestY = copy.steepestY;
    emptied.least = copy.least;
    emptied.leastIn = copy.leastIn;
  }
  copy = std::move(emptied);
}

bool TextureCache::IsLasting(const Copy& copy) {
  const auto* picture = dynamic_cast<const Sprite::Picture*>(copy.source.get());
  return picture && picture->lasting();
}

void TextureCache::DropLeftOutSince(std::chrono::steady_clock::time_point since) {
  // An uploaded picture is not dropped for its idle time, as a panel that has long been hidden is shown
  // again all at once, and its pictures would each be decoded anew in that frame: only the budget of those
  // left out drops them. Pixels that never reached a texture are not counted in it, and go.
  std::erase_if(_copies, [&](const auto& item) {
    const Copy& copy = item.second;
    return !copy.source || (copy.started && !copy.complete && !IsLasting(copy) && copy.lastDrawn < since);
  });
}

TextureCache::Copy& TextureCache::CopyOf(const Texture& texture) {
  Copy& copy = _copies[&texture];
  if (copy.source && copy.revision == texture.Revision()) return copy;
  // The new pixels of a texture that changes, such as a glyph atlas as text is typed, go into the texture
  // that held the old ones where they fit, rather than into a new one each time.
  TextureHandle former;
  int width = 0, height = 0;
  if (copy.source.get() == &texture && copy.complete && !copy.mipmapped) {
    former = std::move(copy.texture);
    width = copy.width;
    height = copy.height;
  }
  copy = {.source = &texture,
          .revision = texture.Revision(),
          .decoding = std::make_shared<Decoding>(),
          .texture = std::move(former),
          .width = width,
          .height = height,
          .lastDrawn = SteadyClock::now()};
  return copy;
}

// A sprite's picture is decoded away from this thread, with its mipmaps where it is drawn small; the rest is
// decoded when it is first drawn.
void TextureCache::StartDecoding(Copy& copy) {
  if (copy.started) return;
  copy.started = true;
  const auto* picture = dynamic_cast<const Sprite::Picture*>(copy.source.get());
  if (!picture) return;
  copy.onWorker = true;
  _decoders->Run([decoding = copy.decoding, decode = picture->decoder(), hasMipmaps = _hasMipmaps,
                  steepestX = copy.steepestX, steepestY = copy.steepestY] {
    std::shared_ptr<const Bitmap> bitmap;
    std::vector<Bitmap> mipmaps;
    try {
      bitmap = decode();
      if (bitmap && hasMipmaps && DrawnSmall(steepestX, steepestY, Vec2(bitmap->width, bitmap->height)))
        mipmaps = Mipmaps(*bitmap, kSmallestMipmap);
    } catch (...) {
      decoding->Finish(nullptr);
      throw;
    }
    decoding->Finish(std::move(bitmap), std::move(mipmaps));
  });
}

void TextureCache::Advance(Copy& copy, SteadyClock::time_point until) {
  if (!copy.decoding->Done()) return;
  const std::shared_ptr<const Bitmap>& picture = copy.decoding->bitmap;
  const std::vector<Bitmap>& mipmaps = copy.decoding->mipmaps;
  // The mipmaps that its drawing never samples are left out of the texture, and so are their uploads.
  if (copy.uploadedRows == 0 && picture) {
    copy.fullWidth = picture->width;
    copy.fullHeight = picture->height;
    copy.firstLevel = FirstSampledLevel(copy.least, picture->width, picture->height, std::ssize(mipmaps));
  }
  const Bitmap* bitmap = copy.firstLevel > 0 ? &mipmaps[copy.firstLevel - 1] : picture.get();
  if (copy.texture && (!bitmap || bitmap->width != copy.width || bitmap->height != copy.height))
    copy.texture.reset();
  if (!copy.texture && !(bitmap && StartTexture(copy, *bitmap))) {
    copy.decoding.reset();
    copy.complete = true;
    return;
  }
  const auto uploading = SteadyClock::now();
  // Each frame moves on by a slice at least.
  while (copy.uploadedRows < copy.height &&
         (!std::exchange(_slicedThisFrame, true) || SteadyClock::now() < until)) {
    const SDL_Rect rows{0, copy.uploadedRows, copy.width,
                        std::min(kSliceRows, copy.height - copy.uploadedRows)};
    SDL_UpdateTexture(copy.texture.get(), &rows, bitmap->pixels.data() + std::size_t(rows.y) * copy.width * 4,
                      copy.width * 4);
    copy.uploadedRows += rows.h;
    _work.uploadedBytes += std::size_t(rows.w) * rows.h * 4;
  }
  if (copy.uploadedRows < copy.height) {
    _work.uploadSeconds += std::chrono::duration<double>(SteadyClock::now() - uploading).count();
    return;
  }
  // One that starts from a smaller mipmap never has the card make the finer ones from it.
  const std::span smaller = std::span(mipmaps).subspan(copy.firstLevel);
  if (!smaller.empty()) copy.mipmapped = UploadMipmaps(*copy.texture, smaller);
  _work.uploadSeconds += std::chrono::duration<double>(SteadyClock::now() - uploading).count();
  copy.mipmapped = copy.mipmapped || copy.firstLevel > 0;
  copy.opaque = copy.decoding->opaque;
  copy.decoding.reset();
  copy.complete = true;
}

void TextureCache::Finish(Copy& copy) {
  if (!copy.decoding->Done()) {
    if (copy.onWorker) {
      // What has been drawn so far is drawn meanwhile: the card, or a software renderer's threads, get on
      // with it while this one waits.
      const auto waiting = SteadyClock::now();
      SDL_RenderFlush(&_renderer);
      if (_flush) _flush();
      copy.decoding->Wait();
      _work.waitSeconds += std::chrono::duration<double>(SteadyClock::now() - waiting).count();
    } else {
      copy.decoding->Finish(copy.source->Pixels());
    }
  }
  Advance(copy, SteadyClock::time_point::max());
}

bool TextureCache::StartTexture(Copy& copy, const Bitmap& bitmap) {
  copy.texture.reset(SDL_CreateTexture(&_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       bitmap.width, bitmap.height));
  if (!copy.texture) {
    Log::Error(SdlError("[Renderer] Can't make a texture").what());
    return false;
  }
  copy.width = bitmap.width;
  copy.height = bitmap.height;
  ++_work.texturesMade;
  SDL_SetTextureBlendMode(copy.texture.get(), SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(copy.texture.get(), SDL_ScaleModeLinear);
  return true;
}

// Only a picture drawn at well under its size needs them; an atlas never has them, as its neighbouring parts
// would run together.
bool TextureCache::NeedsMipmaps(const Copy& copy) const {
  return _hasMipmaps && copy.revision == 0 && copy.texture &&
         DrawnSmall(copy.steepestX, copy.steepestY, Vec2(copy.width, copy.height));
}

// SDL has none of its own, and without them art that is shown at under half its size looks ragged. They are
// made beside the decoding; only a picture that is later drawn smaller than at first has the card make them.
bool TextureCache::UploadMipmaps(SDL_Texture& texture, std::span<const Bitmap> mipmaps) {
  const auto image = FindGl<void(GLenum, GLint, GLint, GLsizei, GLsizei, GLint, GLenum, GLenum, const void*)>(
      "glTexImage2D");
  const auto store = FindGl<void(GLenum, GLint)>("glPixelStorei");
  if (!image || !store || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return false;
  store(GL_UNPACK_ROW_LENGTH, 0);
  store(GL_UNPACK_ALIGNMENT, 4);
  for (std::size_t level = 0; level < mipmaps.size(); ++level) {
    const Bitmap& mipmap = mipmaps[level];
    image(GL_TEXTURE_2D, static_cast<GLint>(level + 1), GL_RGBA8, mipmap.width, mipmap.height, 0, GL_RGBA,
          GL_UNSIGNED_BYTE, mipmap.pixels.data());
    _work.uploadedBytes += mipmap.pixels.size();
  }
  SampleMipmaps(static_cast<int>(mipmaps.size()));
  SDL_GL_UnbindTexture(&texture);
  return true;
}

// A picture that is drawn smaller than when it was first drawn is drawn without them until they are made.
void TextureCache::AddMipmapsLater(Copy& copy) {
  const auto* picture = dynamic_cast<const Sprite::Picture*>(copy.source.get());
  if (!picture) {
    AddMipmaps(*copy.texture);
    copy.mipmapped = true;
    return;
  }
  if (!copy.mipmapping) {
    copy.mipmapping = std::make_shared<Decoding>();
    _decoders->Run([mipmapping = copy.mipmapping, decode = picture->decoder()] {
      std::vector<Bitmap> mipmaps;
      try {
        if (const auto bitmap = decode()) mipmaps = Mipmaps(*bitmap, kSmallestMipmap);
      } catch (...) {
        mipmapping->Finish(nullptr);
        throw;
      }
      mipmapping->Finish(nullptr, std::move(mipmaps));
    });
  } else if (copy.mipmapping->Done()) {
    // Tried once only.
    copy.mipmapped = true;
    if (!copy.mipmapping->mipmaps.empty()) UploadMipmaps(*copy.texture, copy.mipmapping->mipmaps);
    copy.mipmapping.reset();
  }
}

void TextureCache::AddMipmaps(SDL_Texture& texture) const {
  const auto generate = FindGl<void(GLenum)>("glGenerateMipmap");
  if (!generate || SDL_GL_BindTexture(&texture, nullptr, nullptr) != 0) return;
  SampleMipmaps(kSmallestMipmap);
  generate(GL_TEXTURE_2D);
  SDL_GL_UnbindTexture(&texture);
}

// On the bound texture.
void TextureCache::SampleMipmaps(int levels) const {
  const auto set = FindGl<void(GLenum, GLenum, GLfloat)>("glTexParameterf");
  if (!set) return;
  set(GL_TEXTURE_2D, GL_TEXTURE_MAX_LEVEL, static_cast<GLfloat>(levels));
  set(GL_TEXTURE_2D, GL_TEXTURE_LOD_BIAS, kMipmapBias);
  set(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR_MIPMAP_NEAREST);
}
