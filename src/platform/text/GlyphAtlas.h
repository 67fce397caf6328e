#pragma once

#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/device/DrawList.h"
#include "platform/device/Fonts.h"

/// The characters in use, drawn in white at their real pixel size and packed into a few textures. When those
/// are full, the one that has been idle longest is emptied.
class GlyphAtlas {
 public:
  /// Sizes and horizontal positions are kept to this fraction of a pixel.
  static constexpr int kSubpixels = 3;
  static constexpr int kLargestPixelSize = 256;
  static constexpr std::size_t kMostPages = 24;

  /// Which picture of which character. Lengths are in subpixels.
  struct Key {
    char32_t character;
    Typeface typeface;
    Script script;
    int size;
    int rim;
    /// How far right of a whole pixel the pen stands.
    int phase;

    auto operator<=>(const Key&) const = default;
  };

  struct Glyph {
    /// Null for a blank.
    const Texture* texture = nullptr;
    Rect uv;
    /// In whole pixels from the pen, y up.
    Rect box;
  };

  /// The glyph stays where it is at least until this frame ends.
  Glyph Get(const Key& key);
  std::size_t pageCount() const { return _pages.size(); }

 private:
  /// One texture, filled shelf by shelf from the top.
  class Page final : public Texture {
   public:
    Page() { Clear(); }

    std::shared_ptr<const Bitmap> Pixels() const override { return _bitmap; }
    int Revision() const override { return _revision; }
    /// Where the mask now lies, in texture positions; none when there is no room for it.
    std::optional<Rect> Add(const GlyphMask& mask);
    void Clear();

    std::int64_t lastUsedFrame = 0;

   private:
    std::shared_ptr<Bitmap> _bitmap;
    int _revision = 0;
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfWidth = 0;
  };

  struct Entry {
    Glyph glyph;
    Page* page = nullptr;
  };

  Entry Pack(const GlyphMask& mask);
  Page& TakeEmptyPage();

  std::map<Key, Entry> _entries;
  std::vector<std::unique_ptr<Page>> _pages;
  Page* _filling = nullptr;
};
