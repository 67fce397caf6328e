#include "host/sdl/SdlFonts.h"

#include <SDL2/SDL_ttf.h>
#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

#include <algorithm>
#include <cmath>
#include <condition_variable>
#include <deque>
#include <limits>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <unordered_map>
#include <vector>

#include "host/sdl/Sdl.h"
#include "platform/base/Strings.h"

namespace {

/// One pixel is one of the fonts' own units at this size.
constexpr int kMeasuringSize = 1000;
constexpr char32_t kFirstIdeograph = 0x2E80;

// Positions in each collection. Only the first face has quotes and dots as narrow as Latin text wants them.
constexpr int kNarrowQuotesFace = 0;
constexpr int kSimplifiedFace = 2;
constexpr int kTraditionalFace = 3;

const char* FileOf(Typeface typeface) {
  if (typeface == Typeface::Serif) return "NotoSerifCJK-Bold.ttc";
  return typeface == Typeface::SansBold ? "NotoSansCJK-Bold.ttc" : "NotoSansCJK-Regular.ttc";
}

bool IsKerned(char32_t character) { return character > U' ' && character < 0x7F; }

constexpr int kSubpixels = Fonts::kSubpixels;
/// How far a flattened curve may stray from the true one, in 26.6 fixed point: a sixty-fourth of a pixel.
constexpr double kFlatness = 1;
/// The same for a rim, drawn in subpixels: a sixteenth of one.
constexpr double kRimFlatness = 4;
constexpr int kMostSegmentsACurve = 64;

int FloorDiv(int value, int by) { return value >= 0 ? value / by : -((-value + by - 1) / by); }

/// Straight segments in place of an outline's curves, scaled and moved, in 26.6 fixed point. The font library
/// draws straight edges to the exact area that they cover, but flattens curves only as finely as a pixel of
/// the picture wants; flattened here, a character drawn at its own size is as exact as one drawn three times
/// as large and averaged down.
class FlatOutline {
 public:
  /// No further than `flatness` from the curves, in 26.6 fixed point.
  FlatOutline(const FT_Outline& outline, double scale, double flatness = kFlatness)
      : _scale(scale), _flatness(flatness), _flags(outline.flags) {
    static constexpr FT_Outline_Funcs kWalk{
        [](const FT_Vector* to, void* self) { return static_cast<FlatOutline*>(self)->MoveTo(*to); },
        [](const FT_Vector* to, void* self) { return static_cast<FlatOutline*>(self)->LineTo(*to); },
        [](const FT_Vector* control, const FT_Vector* to, void* self) {
          return static_cast<FlatOutline*>(self)->ConicTo(*control, *to);
        },
        [](const FT_Vector* first, const FT_Vector* second, const FT_Vector* to, void* self) {
          return static_cast<FlatOutline*>(self)->CubicTo(*first, *second, *to);
        },
        0,
        0};
    FT_Outline_Decompose(const_cast<FT_Outline*>(&outline), &kWalk, this);
    if (!_points.empty()) _ends.push_back(static_cast<short>(_points.size() - 1));
  }

  bool empty() const { return _ends.empty(); }
  /// In 26.6 fixed point, each contour closed from its last point back to its first.
  const std::vector<FT_Vector>& points() const { return _points; }
  /// The last point of each contour.
  const std::vector<short>& ends() const { return _ends; }

  /// Moved right by `shiftX`, in 26.6 fixed point.
  GlyphMask Draw(FT_Library library, FT_Pos shiftX) {
    FT_Outline outline{};
    outline.n_contours = static_cast<short>(_ends.size());
    outline.n_points = static_cast<short>(_points.size());
    outline.points = _points.data();
    outline.tags = _tags.data();
    outline.contours = _ends.data();
    outline.flags = _flags;
    return DrawOutline(library, outline, shiftX);
  }

  /// The outline drawn into a mask just large enough for it.
  static GlyphMask DrawOutline(FT_Library library, FT_Outline& outline, FT_Pos shiftX) {
    FT_BBox box;
    FT_Outline_Get_CBox(&outline, &box);
    const FT_Pos left = (box.xMin + shiftX) >> 6, bottom = box.yMin >> 6, top = (box.yMax + 63) >> 6;
    GlyphMask mask{static_cast<int>(((box.xMax + shiftX + 63) >> 6) - left), static_cast<int>(top - bottom),
                   static_cast<int>(left), static_cast<int>(top)};
    mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
    FT_Bitmap bitmap{};
    bitmap.rows = mask.height;
    bitmap.width = mask.width;
    bitmap.pitch = mask.width;
    bitmap.buffer = mask.coverage.data();
    bitmap.num_grays = 256;
    bitmap.pixel_mode = FT_PIXEL_MODE_GRAY;
    FT_Outline_Translate(&outline, shiftX - left * 64, -bottom * 64);
    const FT_Error error = FT_Outline_Get_Bitmap(library, &outline, &bitmap);
    FT_Outline_Translate(&outline, left * 64 - shiftX, bottom * 64);
    return error == 0 ? mask : GlyphMask{};
  }

 private:
  struct Point {
    double x, y;
  };

  int MoveTo(const FT_Vector& to) {
    if (!_points.empty()) _ends.push_back(static_cast<short>(_points.size() - 1));
    return LineTo(to);
  }

  int LineTo(const FT_Vector& to) {
    _pen = {static_cast<double>(to.x), static_cast<double>(to.y)};
    Add(_pen);
    return 0;
  }

  int ConicTo(const FT_Vector& control, const FT_Vector& to) {
    const Point start = _pen, middle{double(control.x), double(control.y)}, end{double(to.x), double(to.y)};
    const int segments = SegmentsFor(Bend(start, middle, end) / 4);
    for (int i = 1; i <= segments; ++i) {
      const double t = double(i) / segments, s = 1 - t;
      Add({s * s * start.x + 2 * s * t * middle.x + t * t * end.x,
           s * s * start.y + 2 * s * t * middle.y + t * t * end.y});
    }
    _pen = end;
    return 0;
  }

  int CubicTo(const FT_Vector& first, const FT_Vector& second, const FT_Vector& to) {
    const Point start = _pen, one{double(first.x), double(first.y)}, two{double(second.x), double(second.y)},
                end{double(to.x), double(to.y)};
    const int segments = SegmentsFor(std::max(Bend(start, one, two), Bend(one, two, end)) * 3 / 4);
    for (int i = 1; i <= segments; ++i) {
      const double t = double(i) / segments, s = 1 - t;
      const double a = s * s * s, b = 3 * s * s * t, c = 3 * s * t * t, d = t * t * t;
      Add({a * start.x + b * one.x + c * two.x + d * end.x, a * start.y + b * one.y + c * two.y + d * end.y});
    }
    _pen = end;
    return 0;
  }

  static double Bend(Point a, Point b, Point c) {
    return std::hypot(a.x - 2 * b.x + c.x, a.y - 2 * b.y + c.y);
  }

  /// A curve strays from its chords by at most its bend over the square of their count.
  int SegmentsFor(double bend) const {
    return std::clamp(static_cast<int>(std::ceil(std::sqrt(bend * _scale / _flatness))), 1,
                      kMostSegmentsACurve);
  }

  void Add(Point point) {
    _points.push_back({std::lround(point.x * _scale), std::lround(point.y * _scale)});
    _tags.push_back(FT_CURVE_TAG_ON);
  }

  double _scale;
  double _flatness;
  int _flags;
  Point _pen{0, 0};
  std::vector<FT_Vector> _points;
  std::vector<char> _tags;
  std::vector<short> _ends;
};

/// A mask of subpixels with its rows summed in threes, as the rows of pixels lie whatever the phase, and then
/// its columns in threes at each column: what is left for each phase is to take every third.
struct RowSums {
  /// In subpixels right of the pen, of the first sum's first column.
  int left = 0;
  /// In pixels above the pen.
  int top = 0;
  /// In subpixels.
  int width = 0;
  /// In pixels.
  int height = 0;
  std::vector<std::uint16_t> sums;
};

/// Draws a flattened outline in subpixels, straight into the sums of its rows: each subpixel is covered as
/// far as the outline's winding number over its area says, as the font library's own rasterizer would draw
/// it, with no picture of subpixels between.
class RowSummer {
 public:
  explicit RowSummer(const FlatOutline& outline) {
    FT_Pos minX = std::numeric_limits<FT_Pos>::max(), maxX = std::numeric_limits<FT_Pos>::min();
    FT_Pos minY = minX, maxY = maxX;
    for (const FT_Vector& point : outline.points()) {
      minX = std::min(minX, point.x), maxX = std::max(maxX, point.x);
      minY = std::min(minY, point.y), maxY = std::max(maxY, point.y);
    }
    _left = static_cast<int>(minX >> 6);
    _top = static_cast<int>((maxY + 63) >> 6);
    _width = static_cast<int>(((maxX + 63) >> 6) - _left);
    _height = _top - static_cast<int>(minY >> 6);
    // Two columns to spare on the right, where an edge on the last column leaves the rest of its area.
    _stride = _width + 2;
    _areas.assign(static_cast<std::size_t>(_stride) * _height, 0);

    std::size_t first = 0;
    for (const short end : outline.ends()) {
      const auto last = static_cast<std::size_t>(end);
      for (std::size_t i = first; i <= last; ++i)
        Edge(outline.points()[i], outline.points()[i == last ? first : i + 1]);
      first = last + 1;
    }
  }

  RowSums Sums() const {
    RowSums rows;
    // Each sum starts up to two columns left of the first that is covered, and ends at the last.
    rows.left = _left - (kSubpixels - 1);
    rows.top = -FloorDiv(-_top, kSubpixels);
    const int offsetY = rows.top * kSubpixels - _top;
    rows.width = _width + kSubpixels - 1;
    rows.height = (offsetY + _height - 1) / kSubpixels + 1;
    rows.sums.resize(static_cast<std::size_t>(rows.width) * rows.height);
    // One row's coverage, with two clear columns on either side for the sums at its ends to take.
    std::vector<int> coverage(static_cast<std::size_t>(_width) + 2 * (kSubpixels - 1));
    for (int y = 0; y < _height; ++y) {
      const int* areas = &_areas[static_cast<std::size_t>(y) * _stride];
      // A closed outline leaves nothing over at the end of a row, so each row starts from none.
      int winding = 0;
      for (int x = 0; x < _width; ++x) {
        winding += areas[x];
        // In 256ths, cut short to the last whole one, as the font library does.
        coverage[x + kSubpixels - 1] = std::min(255, std::abs(winding) >> (kAreaBits - 8));
      }
      std::uint16_t* row = &rows.sums[static_cast<std::size_t>((y + offsetY) / kSubpixels) * rows.width];
      for (int x = 0; x < rows.width; ++x)
        row[x] = static_cast<std::uint16_t>(row[x] + coverage[x] + coverage[x + 1] + coverage[x + 2]);
    }
    return rows;
  }

 private:
  /// Adds what the edge from `from` to `to` leaves to the right of it in each row that it crosses: in each
  /// subpixel, the area of it right of the edge, and beyond, the whole height of the row that it spans.
  /// Summed across a row, that is the winding number's integral over each subpixel.
  void Edge(const FT_Vector& from, const FT_Vector& to) {
    if (from.y == to.y) return;
    // Rows down from the top, columns right from the left, in subpixels.
    float x0 = static_cast<float>(from.x) / 64 - _left, y0 = _top - static_cast<float>(from.y) / 64;
    float x1 = static_cast<float>(to.x) / 64 - _left, y1 = _top - static_cast<float>(to.y) / 64;
    float direction = 1;
    if (y0 > y1) {
      std::swap(x0, x1), std::swap(y0, y1);
      direction = -1;
    }
    const float slope = (x1 - x0) / (y1 - y0);
    float x = x0;
    for (int y = std::max(0, static_cast<int>(y0)); y < std::min(_height, static_cast<int>(std::ceil(y1)));
         ++y) {
      const float down = std::min(float(y + 1), y1) - std::max(float(y), y0);
      const float next = x + slope * down, height = direction * down * kAreaUnit;
      int* row = &_areas[static_cast<std::size_t>(y) * _stride];
      const float left = std::clamp(std::min(x, next), 0.0f, float(_width));
      const float right = std::clamp(std::max(x, next), 0.0f, float(_width));
      const int first = static_cast<int>(left), last = static_cast<int>(std::ceil(right));
      if (last <= first + 1) {
        // Within one column: the area right of its middle.
        const float middle = 0.5f * (x + next) - float(first);
        row[first] += static_cast<int>(height * (1 - middle));
        row[first + 1] += static_cast<int>(height * middle);
      } else {
        // Across several: a triangle in the first column, a trapezium in each after, the rest in the last.
        const float perColumn = 1 / (right - left);
        const float firstPart = left - float(first);
        const float firstArea = 0.5f * perColumn * (1 - firstPart) * (1 - firstPart);
        const float lastPart = right - float(last) + 1;
        const float lastArea = 0.5f * perColumn * lastPart * lastPart;
        row[first] += static_cast<int>(height * firstArea);
        if (last == first + 2) {
          row[first + 1] += static_cast<int>(height * (1 - firstArea - lastArea));
        } else {
          const float secondArea = perColumn * (1.5f - firstPart);
          row[first + 1] += static_cast<int>(height * (secondArea - firstArea));
          for (int column = first + 2; column < last - 1; ++column)
            row[column] += static_cast<int>(height * perColumn);
          const float beforeLast = secondArea + float(last - first - 3) * perColumn;
          row[last - 1] += static_cast<int>(height * (1 - beforeLast - lastArea));
        }
        row[last] += static_cast<int>(height * lastArea);
      }
      x = next;
    }
  }

  /// A subpixel's area in the whole numbers that a row is summed in: fine enough that what each edge cuts off
  /// does not add up to a 256th across a row.
  static constexpr int kAreaBits = 20;
  static constexpr float kAreaUnit = 1 << kAreaBits;

  int _left = 0, _top = 0, _width = 0, _height = 0, _stride = 0;
  /// What each edge leaves in each subpixel, row after row.
  std::vector<int> _areas;
};

/// Averages subpixels into pixels, the pen `phase` subpixels right of a pixel's corner.
GlyphMask ToPixels(const RowSums& rows, int phase) {
  GlyphMask mask;
  // The pixel whose last column holds the first sum's first.
  const int first = rows.left + phase + kSubpixels - 1;
  mask.left = FloorDiv(first, kSubpixels);
  mask.top = rows.top;
  // The first sum that lies whole in a pixel.
  const int start = mask.left * kSubpixels - rows.left - phase;
  mask.width = (rows.width - 1 - start) / kSubpixels + 1;
  mask.height = rows.height;
  mask.coverage.resize(static_cast<std::size_t>(mask.width) * mask.height);
  for (int y = 0; y < mask.height; ++y) {
    const std::uint16_t* row = &rows.sums[static_cast<std::size_t>(y) * rows.width + start];
    std::uint8_t* to = &mask.coverage[static_cast<std::size_t>(y) * mask.width];
    for (int x = 0; x < mask.width; ++x)
      to[x] = static_cast<std::uint8_t>(row[x * kSubpixels] / (kSubpixels * kSubpixels));
  }
  return mask;
}

/// A character at a size and rim, in subpixels.
struct Shape {
  char32_t character;
  int size;
  int rim;

  bool operator==(const Shape&) const = default;
};

/// What a shape's phases are drawn from. A fill is drawn at the size of pixels, from its flattened outline. A
/// rim overlaps itself where it turns, which drawing at that size would count twice at the edge of a pixel,
/// so it is drawn once in subpixels and averaged for each phase.
struct Drawing {
  Shape shape;
  std::optional<FlatOutline> fill;
  std::optional<RowSums> rim;
};

/// One face of a collection as the font library draws it, for one thread.
class Outlines {
 public:
  Outlines(FT_Library library, const std::filesystem::path& file, int index) : _library(library) {
    FT_Face face = nullptr;
    if (FT_New_Face(library, file.c_str(), index, &face) != 0)
      throw std::runtime_error("Can't read the font " + file.string());
    _face.reset(face);
    FT_Stroker stroker = nullptr;
    if (FT_Stroker_New(library, &stroker) != 0) throw std::runtime_error("Can't start the font library");
    _stroker.reset(stroker);
  }

  std::optional<Drawing> Draw(const Shape& shape) {
    if (std::exchange(_charSize, shape.size) != shape.size &&
        FT_Set_Char_Size(_face.get(), 0, shape.size * 64, 0, 0) != 0) {
      _charSize = 0;
      return std::nullopt;
    }
    FT_Face face = _face.get();
    if (FT_Load_Glyph(face, FT_Get_Char_Index(face, shape.character),
                      FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0 ||
        face->glyph->format != FT_GLYPH_FORMAT_OUTLINE)
      return std::nullopt;

    Drawing drawing{shape, std::nullopt, std::nullopt};
    if (shape.rim == 0) {
      drawing.fill.emplace(face->glyph->outline, 1.0 / kSubpixels);
      if (drawing.fill->empty()) return std::nullopt;
      return drawing;
    }
    FT_Glyph glyph = nullptr;
    if (FT_Get_Glyph(face->glyph, &glyph) != 0) return std::nullopt;
    FT_Stroker_Set(_stroker.get(), shape.rim * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
    if (FT_Glyph_Stroke(&glyph, _stroker.get(), true) != 0) {
      FT_Done_Glyph(glyph);
      return std::nullopt;
    }
    const Handle<FT_GlyphRec, FT_Done_Glyph> stroked(glyph);
    FT_Outline& outline = reinterpret_cast<FT_OutlineGlyph>(glyph)->outline;
    if (outline.n_contours == 0) return std::nullopt;
    const FlatOutline flat(outline, 1, kRimFlatness);
    if (flat.empty()) return std::nullopt;
    drawing.rim = RowSummer(flat).Sums();
    return drawing;
  }

  FT_Library library() const { return _library; }

 private:
  FT_Library _library;
  Handle<FT_FaceRec, FT_Done_Face> _face;
  Handle<FT_StrokerRec_, FT_Stroker_Done> _stroker;
  /// The size that the face is set to, in subpixels.
  int _charSize = 0;
};

/// What the font library needs for all the faces that one thread opens.
class FontLibrary {
 public:
  FontLibrary() {
    if (FT_Init_FreeType(&_library) != 0) throw std::runtime_error("Can't start the font library");
  }
  FontLibrary(const FontLibrary&) = delete;
  FontLibrary& operator=(const FontLibrary&) = delete;
  ~FontLibrary() { FT_Done_FreeType(_library); }

  FT_Library get() const { return _library; }

 private:
  FT_Library _library = nullptr;
};

bool IsDigit(char32_t character) { return character >= U'0' && character <= U'9'; }

}  // namespace

class SdlFonts::Library : public FontLibrary {};

/// Draws, on a thread of its own, characters that are sure to be asked soon, for the game's thread to take
/// when they are: it never waits for them, and draws one itself that is not ready yet.
class SdlFonts::Ahead {
 public:
  /// A face of a collection.
  struct Source {
    std::filesystem::path file;
    int index;

    bool operator==(const Source&) const = default;
  };

  Ahead() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

  void Ask(const Source& face, const std::vector<Shape>& shapes) {
    {
      const std::scoped_lock lock(_mutex);
      if (_asked.size() > kMostAsked) return;
      for (const Shape& shape : shapes) _asked.push_back({face, shape});
    }
    _changed.notify_all();
  }

  /// What was drawn of the shape, if it is ready and the thread is not just handing something over.
  std::optional<Drawing> Take(const Source& face, const Shape& shape) {
    const std::unique_lock lock(_mutex, std::try_to_lock);
    if (!lock) return std::nullopt;
    const auto done = std::ranges::find_if(
        _done, [&](const auto& job) { return job.first == face && job.second.shape == shape; });
    if (done == _done.end()) return std::nullopt;
    std::optional<Drawing> drawing = std::move(done->second);
    _done.erase(done);
    return drawing;
  }

  /// Until everything asked is drawn.
  void Settle() {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _asked.empty() && !_drawing; });
  }

 private:
  /// Characters asked and drawn that wait at most: a number's ten digits at a few sizes.
  static constexpr std::size_t kMostAsked = 40;
  static constexpr std::size_t kMostDone = 60;

  void Run(const std::stop_token& stop) {
    const FontLibrary library;
    std::vector<std::pair<Source, std::unique_ptr<Outlines>>> faces;
    std::unique_lock lock(_mutex);
    while (_changed.wait(lock, stop, [&] { return !_asked.empty(); })) {
      const auto [face, shape] = _asked.front();
      _asked.pop_front();
      _drawing = true;
      lock.unlock();
      std::optional<Drawing> drawing;
      try {
        auto found = std::ranges::find(faces, face, &std::pair<Source, std::unique_ptr<Outlines>>::first);
        if (found == faces.end())
          found = faces.insert(faces.end(),
                               {face, std::make_unique<Outlines>(library.get(), face.file, face.index)});
        drawing = found->second->Draw(shape);
      } catch (const std::exception&) {
        // The game's thread opened the same face, so this does not happen; if it did, that thread draws it.
      }
      lock.lock();
      _drawing = false;
      if (drawing) {
        if (_done.size() >= kMostDone) _done.erase(_done.begin());
        _done.emplace_back(face, std::move(*drawing));
      }
      _changed.notify_all();
    }
  }

  std::mutex _mutex;
  std::condition_variable_any _changed;
  std::deque<std::pair<Source, Shape>> _asked;
  bool _drawing = false;
  std::vector<std::pair<Source, Drawing>> _done;
  std::jthread _thread;
};

/// One face of a collection, with the measures that have been asked of it. SDL_ttf measures, as it shapes
/// whole strings; the font library draws, straight into coverage at the size asked, so that nothing is
/// flushed between sizes.
class SdlFonts::Face {
 public:
  Face(FT_Library library, Ahead& ahead, const std::filesystem::path& file, int index)
      : _outlines(library, file, index), _ahead(ahead), _self{file, index} {
    if (TTF_Init() != 0) throw SdlError("Can't start the font library");
    _font.reset(TTF_OpenFontIndex(file.c_str(), kMeasuringSize, index));
    if (!_font) throw SdlError("Can't read the font " + file.string());
    TTF_SetFontHinting(_font.get(), TTF_HINTING_NONE);
  }

  int Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character);
    if (isNew) TTF_GlyphMetrics32(_font.get(), character, nullptr, nullptr, nullptr, nullptr, &entry->second);
    return entry->second;
  }

  /// These fonts kern only when a whole string is shaped; the spaces keep overhangs out of its width.
  int Kerning(char32_t left, char32_t right) {
    const auto [entry, isNew] = _kernings.try_emplace({left, right});
    if (isNew) {
      int width = 0;
      TTF_SizeUTF8(_font.get(), Strings::Encode(std::u32string{U' ', left, right, U' '}).c_str(), &width,
                   nullptr);
      entry->second = width - 2 * Advance(U' ') - Advance(left) - Advance(right);
    }
    return entry->second;
  }

  GlyphMask Rasterize(char32_t character, int size, int rim, int phase) {
    const Drawing* drawing = DrawingOf({character, size, rim});
    if (!drawing) return {};
    if (drawing->rim) return ToPixels(*drawing->rim, phase);
    // Drawing moves the outline and back.
    return const_cast<FlatOutline&>(*drawing->fill)
        .Draw(_outlines.library(), std::lround(64.0 * phase / kSubpixels));
  }

  int drawnAhead() const { return _drawnAhead; }

 private:
  /// How many drawings are kept: a text asks for each of its characters at up to three phases.
  static constexpr std::size_t kKeptDrawings = 32;
  /// How many sizes of digits are remembered as asked for ahead.
  static constexpr std::size_t kMostNumberSizes = 16;

  static void Close(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
  }

  const Drawing* DrawingOf(const Shape& shape) {
    const auto kept = std::ranges::find(_drawings, shape, &Drawing::shape);
    if (kept != _drawings.end()) return &*kept;

    std::optional<Drawing> drawing = _ahead.Take(_self, shape);
    if (drawing) {
      ++_drawnAhead;
    } else {
      drawing = _outlines.Draw(shape);
      if (!drawing) return nullptr;
    }
    if (IsDigit(shape.character)) AskForTheOtherDigits(shape);
    if (_drawings.size() >= kKeptDrawings) _drawings.erase(_drawings.begin());
    return &_drawings.emplace_back(std::move(*drawing));
  }

  /// A digit is seldom alone: a number that counts shows the others soon.
  void AskForTheOtherDigits(const Shape& shape) {
    const std::pair size{shape.size, shape.rim};
    if (std::ranges::find(_numberSizes, size) != _numberSizes.end()) return;
    if (_numberSizes.size() >= kMostNumberSizes) _numberSizes.erase(_numberSizes.begin());
    _numberSizes.push_back(size);
    std::vector<Shape> others;
    for (char32_t digit = U'0'; digit <= U'9'; ++digit) {
      if (digit != shape.character) others.push_back({digit, shape.size, shape.rim});
    }
    _ahead.Ask(_self, others);
  }

  Outlines _outlines;
  Ahead& _ahead;
  Ahead::Source _self;
  Handle<TTF_Font, Close> _font;
  std::unordered_map<char32_t, int> _advances;
  std::map<std::pair<char32_t, char32_t>, int> _kernings;
  /// The newest last.
  std::vector<Drawing> _drawings;
  std::vector<std::pair<int, int>> _numberSizes;
  int _drawnAhead = 0;
};

SdlFonts::SdlFonts(std::filesystem::path folder)
    : _folder(std::move(folder)), _library(std::make_unique<Library>()), _ahead(std::make_unique<Ahead>()) {
  for (const auto& [name, typeface] : EnumTable(Typeface{})) FaceFor({typeface}, U' ');
}

SdlFonts::~SdlFonts() = default;

float SdlFonts::Advance(Font font, char32_t character) {
  return static_cast<float>(FaceFor(font, character).Advance(character)) / kMeasuringSize;
}

float SdlFonts::Kerning(Font font, char32_t left, char32_t right) {
  if (!IsKerned(left) || !IsKerned(right)) return 0;
  return static_cast<float>(FaceFor(font, left).Kerning(left, right)) / kMeasuringSize;
}

GlyphMask SdlFonts::Rasterize(Font font, char32_t character, int size, int rim, int phase) {
  return FaceFor(font, character).Rasterize(character, size, rim, phase);
}

SdlFonts::Face& SdlFonts::FaceFor(Font font, char32_t character) {
  int index = font.script == Script::Traditional ? kTraditionalFace : kSimplifiedFace;
  if (font.script == Script::Latin && character < kFirstIdeograph) index = kNarrowQuotesFace;
  auto& face = _faces[{font.typeface, index}];
  if (!face) face = std::make_unique<Face>(_library->get(), *_ahead, _folder / FileOf(font.typeface), index);
  return *face;
}

int SdlFonts::drawnAhead() const {
  int drawn = 0;
  for (const auto& [_, face] : _faces) drawn += face->drawnAhead();
  return drawn;
}

void SdlFonts::Settle() { _ahead->Settle(); }
