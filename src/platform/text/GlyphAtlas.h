#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/device/DrawList.h"
#include "platform/device/Fonts.h"

/// The characters in use, drawn in white at their real pixel size and packed into a few textures. When those
/// are full, the one that has been idle longest is emptied.
class GlyphAtlas {
 public:
  static constexpr int kSubpixels = Fonts::kSubpixels;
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

    bool operator==(const Key&) const = default;
  };
  struct KeyHash {
    std::size_t operator()(const Key& key) const;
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
  /// Keeps a page that glyphs got before came from as if they had been got again this frame.
  void Touch(const Texture* page);
  /// Goes up whenever a page is emptied: glyphs got before may then have moved.
  int generation() const { return _generation; }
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
    /// The glyphs that lie on it, to forget when it is emptied.
    std::vector<Key> keys;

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

  std::unordered_map<Key, Entry, KeyHash> _entries;
  /// Glyphs with no pixels, forgotten with the next page emptied so that they do not pile up.
  std::vector<Key> _blanks;
  std::vector<std::unique_ptr<Page>> _pages;
  Page* _filling = nullptr;
  int _generation = 0;
};
