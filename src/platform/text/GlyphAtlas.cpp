/*
 * Hands out glyph pictures, rasterizing each key on first use and packing it into a page of 512 by
 * 512 pixels. Get looks up the entry or has Pack make one, and stamps its page with the current
 * frame. Those stamps decide which page TakeEmptyPage may empty once there are kMostPages.
 * Emptying forgets the page's keys and raises the generation, which tells holders of earlier
 * glyphs to get them again.
 */
#include "platform/text/GlyphAtlas.h"

#include <algorithm>

#include "platform/scene/App.h"

namespace {

constexpr int kPageSize = 512;
/// Clear pixels left all round each glyph, for filtering to reach into.
constexpr int kPadding = 1;

}  // namespace

std::size_t GlyphAtlas::KeyHash::operator()(const Key& key) const {
  std::uint64_t hash = key.character;
  for (const std::uint64_t part :
       {std::uint64_t(key.typeface), std::uint64_t(key.script), std::uint64_t(key.size),
        std::uint64_t(key.rim), std::uint64_t(key.phase)}) {
    hash = (hash ^ part) * 0x9e3779b97f4a7c15;
    // Multiplying carries bits only upward, so the shift brings high ones back down to where they
    // affect the low bits of the hash.
    hash ^= hash >> 29;
  }
  return hash;
}

GlyphAtlas::Glyph GlyphAtlas::Get(const Key& key) {
  auto found = _entries.find(key);
  if (found == _entries.end()) {
    const GlyphMask mask = app().device().fonts->Rasterize({key.typeface, key.script}, key.character,
                                                           key.size, key.rim, key.phase);
    found = _entries.emplace(key, Pack(mask)).first;
    (found->second.page ? found->second.page->keys : _blanks).push_back(key);
  }
  const Entry& entry = found->second;
  if (entry.page) entry.page->lastUsedFrame = app().time().frame;
  return entry.glyph;
}

void GlyphAtlas::Touch(const Texture* page) {
  for (const auto& own : _pages) {
    if (own.get() == page) own->lastUsedFrame = app().time().frame;
  }
}

GlyphAtlas::Entry GlyphAtlas::Pack(const GlyphMask& mask) {
  const int width = mask.width + 2 * kPadding, height = mask.height + 2 * kPadding;
  // Cached as an entry without a page. The size check also guarantees that an empty page has room,
  // which the second `*uv` relies on.
  if (mask.coverage.empty() || width > kPageSize || height > kPageSize) return {};
  std::optional<Rect> uv = _filling ? _filling->Add(mask) : std::nullopt;
  if (!uv) {
    _filling = &TakeEmptyPage();
    uv = _filling->Add(mask);
  }
  // The box includes the padding. A mask 10 wide and 12 high with left 1 and top 11 becomes 12 by
  // 14, from (0, -2) to (12, 12).
  const Rect box{{mask.left - kPadding, mask.top + kPadding - height},
                 {mask.left - kPadding + width, mask.top + kPadding}};
  return {{_filling, *uv, box}, _filling};
}

GlyphAtlas::Page& GlyphAtlas::TakeEmptyPage() {
  if (_pages.size() >= kMostPages) {
    Page& idlest = **std::ranges::min_element(_pages, {}, &Page::lastUsedFrame);
    // If even the idlest page was used this frame, all were, so a further page is added beyond the
    // limit rather than moving glyphs already handed out.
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
  const int width = mask.width + 2 * kPadding, height = mask.height + 2 * kPadding;
  // Starts a new shelf below the tallest glyph of this one. With 505 pixels taken, a glyph 12 wide
  // would reach 517, past 512.
  if (_shelfWidth + width > kPageSize) {
    _shelfTop += _shelfHeight;
    _shelfWidth = _shelfHeight = 0;
  }
  if (_shelfTop + height > kPageSize) return std::nullopt;

  for (int y = 0; y < mask.height; ++y) {
    // Four bytes make a pixel, and the 3 picks its alpha; the colour stays white. In an empty page
    // the first byte written is (1 * 512 + 1) * 4 + 3 = 2055.
    std::uint8_t* row =
        &_bitmap->pixels[((_shelfTop + kPadding + y) * kPageSize + _shelfWidth + kPadding) * 4 + 3];
    for (int x = 0; x < mask.width; ++x) row[x * 4] = mask.coverage[y * mask.width + x];
  }
  const Vec2 corner(_shelfWidth, _shelfTop);
  _shelfWidth += width;
  _shelfHeight = std::max(_shelfHeight, height);
  ++_revision;
  return Rect{corner / Vec2(kPageSize), (corner + Vec2(width, height)) / Vec2(kPageSize)};
}

// Only the rows filled so far are cleared again, in place unless a renderer still holds the pixels.
void GlyphAtlas::Page::Clear() {
  if (!_bitmap || _bitmap.use_count() > 1) {
    std::vector<std::uint8_t> clearWhite(kPageSize * kPageSize * 4, 255);
    for (std::size_t alpha = 3; alpha < clearWhite.size(); alpha += 4) clearWhite[alpha] = 0;
    _bitmap = std::make_shared<Bitmap>(Bitmap{kPageSize, kPageSize, std::move(clearWhite)});
  } else {
    // Never more than the whole bitmap, because Add raises the shelf height only after checking
    // that it fits.
    const std::size_t used = std::size_t(_shelfTop + _shelfHeight) * kPageSize * 4;
    for (std::size_t alpha = 3; alpha < used; alpha += 4) _bitmap->pixels[alpha] = 0;
  }
  keys.clear();
  _shelfTop = _shelfWidth = _shelfHeight = 0;
  ++_revision;
}
