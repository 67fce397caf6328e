#include "platform/text/GlyphAtlas.h"

#include <algorithm>
#include <cmath>

#include "platform/scene/App.h"

namespace {

constexpr int kPageSize = 512;
constexpr int kSubpixels = GlyphAtlas::kSubpixels;
/// How much of the characters drawn last is kept for their other phases.
constexpr std::size_t kMostDrawnBytes = 1 << 20;

int FloorToPixel(int subpixels) { return static_cast<int>(std::floor(1.0 * subpixels / kSubpixels)); }

/// Averages a mask of subpixels into one of pixels, with a clear pixel all round for filtering to reach into.
GlyphMask ToPixels(const GlyphMask& fine, int phase) {
  if (fine.coverage.empty()) return {};
  GlyphMask mask;
  mask.left = FloorToPixel(fine.left + phase) - 1;
  mask.top = 1 - FloorToPixel(-fine.top);
  const int offsetX = fine.left + phase - mask.left * kSubpixels;
  const int offsetY = mask.top * kSubpixels - fine.top;
  mask.width = (offsetX + fine.width - 1) / kSubpixels + 2;
  mask.height = (offsetY + fine.height - 1) / kSubpixels + 2;

  std::vector<int> sums(mask.width * mask.height);
  for (int y = 0; y < fine.height; ++y) {
    for (int x = 0; x < fine.width; ++x) {
      sums[(y + offsetY) / kSubpixels * mask.width + (x + offsetX) / kSubpixels] +=
          fine.coverage[y * fine.width + x];
    }
  }
  for (const int sum : sums) mask.coverage.push_back(sum / (kSubpixels * kSubpixels));
  return mask;
}

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::uint64_t hash = key.character;
  for (const std::uint64_t part :
       {std::uint64_t(key.typeface), std::uint64_t(key.script), std::uint64_t(key.size),
        std::uint64_t(key.rim), std::uint64_t(key.phase)}) {
    hash = (hash ^ part) * 0x9e3779b97f4a7c15;
    hash ^= hash >> 29;
  }
  return hash;
}

GlyphAtlas::Glyph GlyphAtlas::Get(const Key& key) {
  auto found = _entries.find(key);
  if (found == _entries.end()) {
    found = _entries.emplace(key, Pack(ToPixels(Rasterize(key), key.phase))).first;
    (found->second.page ? found->second.page->keys : _blanks).push_back(key);
  }
  const Entry& entry = found->second;
  if (entry.page) entry.page->lastUsedFrame = app().time().frame;
  return entry.glyph;
}

const GlyphMask& GlyphAtlas::Rasterize(const Key& key) {
  Key anyPhase = key;
  anyPhase.phase = 0;
  const auto found = std::ranges::find(_drawn, anyPhase, &std::pair<Key, GlyphMask>::first);
  if (found != _drawn.end()) return found->second;
  GlyphMask fine =
      app().device().fonts->Rasterize({key.typeface, key.script}, key.character, key.size, key.rim);
  _drawnBytes += fine.coverage.size();
  _drawn.emplace_back(anyPhase, std::move(fine));
  std::size_t oldest = 0;
  for (; _drawnBytes > kMostDrawnBytes && oldest + 1 < _drawn.size(); ++oldest)
    _drawnBytes -= _drawn[oldest].second.coverage.size();
  _drawn.erase(_drawn.begin(), _drawn.begin() + static_cast<std::ptrdiff_t>(oldest));
  return _drawn.back().second;
}

void GlyphAtlas::Touch(const Texture* page) {
  for (const auto& own : _pages) {
    if (own.get() == page) own->lastUsedFrame = app().time().frame;
  }
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphMask& mask) {
  if (mask.coverage.empty() || mask.width > kPageSize || mask.height > kPageSize) return {};
  std::optional<Rect> uv = _filling ? _filling->Add(mask) : std::nullopt;
  if (!uv) {
    _filling = &TakeEmptyPage();
    uv = _filling->Add(mask);
  }
  const Rect box{{mask.left, mask.top - mask.height}, {mask.left + mask.width, mask.top}};
  return {{_filling, *uv, box}, _filling};
}

GlyphAtlas::Page& GlyphAtlas::TakeEmptyPage() {
  if (_pages.size() >= kMostPages) {
    Page& idlest = **std::ranges::min_element(_pages, {}, &Page::lastUsedFrame);
    if (idlest.lastUsedFrame < app().time().frame) {
      for (const Key& key : idlest.keys) _entries.erase(key);
      for (const Key& key : _blanks) _entries.erase(key);
      _blanks.clear();
      idlest.Clear();
      ++_generation;
      return idlest;
    }
  }
  return *_pages.emplace_back(std::make_unique<Page>());
}

std::optional<Rect> GlyphAtlas::Page::Add(const GlyphMask& mask) {
  if (_shelfWidth + mask.width > kPageSize) {
    _shelfTop += _shelfHeight;
    _shelfWidth = _shelfHeight = 0;
  }
  if (_shelfTop + mask.height > kPageSize) return std::nullopt;

  for (int y = 0; y < mask.height; ++y) {
    for (int x = 0; x < mask.width; ++x) {
      _bitmap->pixels[((_shelfTop + y) * kPageSize + _shelfWidth + x) * 4 + 3] =
          mask.coverage[y * mask.width + x];
    }
  }
  const Vec2 corner(_shelfWidth, _shelfTop);
  _shelfWidth += mask.width;
  _shelfHeight = std::max(_shelfHeight, mask.height);
  ++_revision;
  return Rect{corner / Vec2(kPageSize), (corner + Vec2(mask.width, mask.height)) / Vec2(kPageSize)};
}

// Only the rows filled so far are cleared again, in place unless a renderer still holds the pixels.
void GlyphAtlas::Page::Clear() {
  if (!_bitmap || _bitmap.use_count() > 1) {
    std::vector<std::uint8_t> clearWhite(kPageSize * kPageSize * 4, 255);
    for (std::size_t alpha = 3; alpha < clearWhite.size(); alpha += 4) clearWhite[alpha] = 0;
    _bitmap = std::make_shared<Bitmap>(Bitmap{kPageSize, kPageSize, std::move(clearWhite)});
  } else {
    const std::size_t used = std::size_t(_shelfTop + _shelfHeight) * kPageSize * 4;
    for (std::size_t alpha = 3; alpha < used; alpha += 4) _bitmap->pixels[alpha] = 0;
  }
  keys.clear();
  _shelfTop = _shelfWidth = _shelfHeight = 0;
  ++_revision;
}
