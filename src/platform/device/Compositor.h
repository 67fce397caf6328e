#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/device/DrawList.h"

/// Plans each picture of a draw list so that what stands still costs little: a run of subtrees that have
/// not changed for a few frames is drawn once into a layer, a texture the size of what it covers, and the
/// layer is shown in its place for as long as the same run recurs. What lies wholly under an opaque quad
/// drawn later is left out. A renderer carries the plan out; a layer's pixels are its run's pixels as drawn
/// onto transparent black with the usual blend, so they hold premultiplied colour.
class Compositor {
 public:
  struct Step {
    enum class Kind {
      /// Triangles from `firstIndex` to `endIndex`, into the layer being made or else the picture.
      Draw,
      /// An opaque quad's triangles, which need no blending.
      DrawOpaque,
      /// Makes `layer` over `bounds`, cleared, and draws what follows into it.
      BeginLayer,
      EndLayer,
      /// Composes `layer`, which holds the triangles from `firstIndex` to `endIndex`, over the picture.
      ShowLayer,
    };
    Kind kind;
    int firstIndex = 0;
    /// For `BeginLayer`, where the layer's run ends.
    int endIndex = 0;
    std::uint64_t layer = 0;
    /// In world units.
    Rect bounds;
    /// For a draw or a shown layer: where an opaque quad drawn later will hide it, which it need not shade.
    Rect hole;
  };

  struct Plan {
    std::vector<Step> steps;
    /// Layers that are no longer in use.
    std::vector<std::uint64_t> dropped;
  };

  /// Whether a texture is opaque in every pixel; null stands for flat colour.
  using OpacityTest = std::function<bool(const Texture*)>;

  /// `canvas` bounds the area that layers may take together.
  explicit Compositor(const Rect& canvas);

  /// Plans the next picture. The plan holds until the next call.
  const Plan& Compose(const DrawList& list, const OpacityTest& opaque);
  /// Forgets every layer, as when their pixels are lost or the window's size changes. The next plan drops
  /// them.
  void Forget();

  std::size_t layerCount() const { return _layers.size(); }

  /// A subtree that stands still, or the own triangles of one that moves, which may stand still themselves.
  struct Item {
    int firstIndex;
    int endIndex;
    std::uint64_t key;
    Rect bounds;
    float area;
    bool still;
    int part;
  };
  /// What the last plan was made of, in drawing order, for tools that explain a picture.
  const std::vector<Item>& items() const { return _items; }
  const Plan& plan() const { return _plan; }

 private:
  struct Layer {
    std::uint64_t id;
    std::vector<std::uint64_t> items;
    Rect bounds;
    bool used;
    /// Pictures since it was last shown.
    int idle = 0;
  };
  /// Counts for how many pictures in a row each subtree's key has been seen.
  class Ages {
   public:
    /// How many pictures in a row, this one included.
    int Note(std::uint64_t key);
    /// Ends a picture.
    void Turn();

   private:
    struct Slot {
      std::uint64_t key = 0;
      int age = 0;
    };
    static int Find(const std::vector<Slot>& slots, std::uint64_t key);

    std::vector<Slot> _last, _now;
    std::size_t _count = 0;
  };

  void Start(const DrawList& list, const OpacityTest& opaque);
  void Walk(const DrawList& list, int part);
  bool Hidden(const Rect& bounds, int endIndex) const;
  void PlanItems();
  /// Still items from `first` to `end` that no layer holds.
  void PlanRun(std::size_t first, std::size_t end);
  /// The layer whose run starts at this item and ends by `end`, if any.
  Layer* LayerAt(std::size_t item, std::size_t end);
  /// Draws of the triangles from `firstIndex` to `endIndex` that no opaque quad before `limit` hides.
  void AddDraws(int firstIndex, int endIndex, int limit);
  void AddDraw(Step::Kind kind, int firstIndex, int endIndex);
  Rect TriangleBounds(int index) const;
  void AddHoles();
  void Finish();

  Rect _canvas;
  const DrawList* _list = nullptr;
  Plan _plan;
  Ages _ages;
  std::vector<DrawList::Cover> _opaque;
  std::vector<int> _partAges;
  /// The same, of each part's own triangles.
  std::vector<int> _ownAges;
  std::vector<Item> _items;
  std::vector<Layer> _layers;
  std::vector<std::uint64_t> _runs, _lastRuns;
  bool _forgotten = false;
};
