/*
 * Writes one level as a prefab, a backdrop with items over it, and a config that points at the
 * prefab, the thumbnails and the icon. The level's kind picks the method that makes the items:
 * search and difference levels cut props out of the scene through Lift, which converts from the
 * room's coordinates to the stage's, and a jigsaw cuts the whole picture into squares.
 */
#include "bake/cases/write/LevelWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <array>

#include "bake/cases/write/Nodes.h"
#include "bake/cases/write/Views.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr double kThumbnailWidth = 624;
constexpr double kThumbnailHeight = 320;
constexpr double kSearchPixelsPerUnit = 1.25;
/// The picture is small, so players zoom in on it.
constexpr double kDifferencesPixelsPerUnit = 2;
constexpr int kJigsawColumns = 3;
constexpr int kJigsawRows = 4;

/// The names by which the tutorial finds its two objects and the first one's glow.
constexpr std::array<const char*, 2> kTutorialObjects{"2", "3"};
constexpr const char* kTutorialGlow = "2_1";

/// Writes one level.
class LevelWriter {
 public:
  LevelWriter(const Level& level, const Stage& stage, Shelf& shelf)
      : _level(level),
        _stage(stage),
        _props(stage.scene.props()),
        _shelf(shelf),
        _root(RootNode(level.id.text, stage.width, stage.height, level.id.where)) {}

  std::string Write(CaseId owner, int levelIndex) {
    json config = _level.kind == LevelKind::Search        ? WriteSearch()
                  : _level.kind == LevelKind::Differences ? WriteDifferences()
                                                          : WriteJigsaw();
    // The method chosen above has already put the backdrop into the root, so the items come after
    // it. This stores a copy: nothing added to _items later would be written.
    _root["children"].push_back(_items);
    const Scene& scene = _stage.scene;
    config.update({
        {"caseName", owner.Member()},
        {"levelIndex", levelIndex},
        {"levelName", _shelf.AddText(Own("name"), _level.name)},
        {"levelPrefab", _shelf.AddJson(Own(_level.id.text), _root)},
        {"thumbnailImage",
         _shelf.AddSprite(Own("thumbnail"), WideView(scene, kThumbnailWidth, kThumbnailHeight))},
        {"blurThumbnailImage",
         _shelf.AddSprite(Own("blurred"), BlurredWideView(scene, kThumbnailWidth, kThumbnailHeight))},
        {"icon", _shelf.AddSprite(Own("icon"), CloseView(scene, Shelf::kIconSide))},
    });
    if (_level.stars) config["caseStarNumUnlock"] = *_level.stars;
    return _shelf.AddJson(LevelAsset(_level.id.text), config);
  }

 private:
  std::string Own(const std::string& name) const { return fmt::format("Scene/{}/{}", _level.id.text, name); }
  // One factor serves both axes: a stage 1080 wide that shows 720 of the room gives 1.5.
  double UnitsPerRoomUnit() const { return _stage.width / _stage.window.width; }

  json WriteSearch() {
    json infos = json::array();
    Lift(kSearchPixelsPerUnit, [&](size_t prop, json& node) {
      infos.push_back(CollectionInfo(prop));
      if (ItemName(prop) == kTutorialObjects[0]) node["children"].push_back(GlowNode(prop));
    });
    json config = {{"type", "LostLevelConfig"}, {"collectionInfos", infos}};
    if (_level.targets) config["targetCount"] = *_level.targets;
    if (_level.seconds) config["targetTime"] = *_level.seconds;
    return config;
  }

  json WriteDifferences() {
    constexpr double kRingMargin = 22;
    json infos = json::array();
    Lift(kDifferencesPixelsPerUnit, [&](size_t prop, json& node) {
      infos.push_back({{"type", "DifferenceAreaInfo"}, {"id", ItemName(prop)}});
      const Box& bounds = _props[prop].Bounds();
      // The ring follows the longer side: at 1.5 stage units per room unit, a prop of 40 by 30
      // gives 60 + 22 = 82.
      const double ring =
          std::round(std::max(bounds.width, bounds.height) * UnitsPerRoomUnit()) + kRingMargin;
      node["children"].push_back(HiddenOverlayNode("FindShow", "UI/found_ring", ring, ring));
    });
    return {{"type", "FindDifferenceLevelConfig"}, {"differenceAreaInfos", infos}};
  }

  json WriteJigsaw() {
    const Artwork whole = AddBackdrop(Shelf::kPixelsPerUnit, {});
    const double side = _stage.width / kJigsawColumns;
    for (int i = 0; i < kJigsawColumns * kJigsawRows; ++i) {
      // Pieces run row by row: i = 7 gives column 1, row 2 and the name "piece-8".
      const int column = i % kJigsawColumns;
      const int row = i / kJigsawColumns;
      // Rounding the side once and multiplying it keeps the pieces equal in size, with no pixel
      // skipped or repeated between neighbours.
      const int pixels = Round(side * Shelf::kPixelsPerUnit);
      const std::string name = fmt::format("piece-{}", i + 1);
      const Artwork piece = _stage.scene.Part(whole, {column * pixels, row * pixels, pixels, pixels});
      const std::string sprite =
          _shelf.AddSprite(Own("Item/" + name), piece.ToSprite(side, side, ImageFormat::Jpeg));
      _items["children"].push_back(ImageNode(name, sprite, {column * side, row * side, side, side}));
    }
    return {{"type", "JigsawLevelConfig"}};
  }

  Artwork AddBackdrop(double pixelsPerUnit, const std::vector<bool>& lifted) {
    const Artwork view = _stage.scene.View(_stage.window, Round(_stage.width * pixelsPerUnit), lifted);
    AddImage(_root, _shelf.AddSprite(Own("backdrop"),
                                     view.ToSprite(_stage.width, _stage.height, ImageFormat::Jpeg)));
    return view;
  }

  /// Makes an item of each target, which `finish` completes, and of whatever has to be drawn over one; all
  /// other props stay in the backdrop.
  void Lift(double pixelsPerUnit, const std::function<void(size_t, json&)>& finish) {
    const double scale = UnitsPerRoomUnit();
    std::vector<bool> lifted(_props.size());
    // The boxes lifted so far. A prop over one of them must be lifted too, or it would end up in
    // the backdrop, beneath the item. It then joins the list itself: if B covers a target A, and C
    // covers only B, all three become items. This relies on the props being in drawing order, from
    // back to front.
    std::vector<Box> below;
    for (size_t i = 0; i < _props.size(); ++i) {
      const Box box = Intersection(_props[i].BoundsWithShadow(), _stage.window);
      const bool coversAnItem =
          std::ranges::any_of(below, [&](const Box& item) { return Overlap(item, box); });
      if (!_stage.IsTarget(i) && !coversAnItem) continue;
      lifted[i] = true;
      below.push_back(box);

      // From the room to the stage: with the window starting at x = 100 and a scale of 1.5, a box
      // at 140 lands at 60.
      const Box shown{(box.x - _stage.window.x) * scale, (box.y - _stage.window.y) * scale, box.width * scale,
                      box.height * scale};
      // The box is in room units, so the density is multiplied by the scale to give pixelsPerUnit
      // pixels for each unit of the stage.
      const Sprite cut = _stage.scene.Cut(i, box, pixelsPerUnit * scale).ToSprite(shown.width, shown.height);
      json node = ImageNode(ItemName(i), _shelf.AddSprite(Own("Item/" + ItemName(i)), cut), shown);
      if (_stage.IsTarget(i)) {
        finish(i, node);
      } else {
        IgnoreTouches(node);
      }
      _items["children"].push_back(std::move(node));
    }
    AddBackdrop(pixelsPerUnit, lifted);
  }

  // A node, its sprite and its id in the config all take this name, which ties them together. In a
  // search, targets that the tutorial lists as key, cup and pen become "2", "3" and "pen"; a lamp
  // at index 4 that merely covers an item is "lamp.5".
  std::string ItemName(size_t prop) const {
    const std::string& id = _props[prop].prop().id;
    // Only what is asked for by name is sure to be the only one of its kind.
    if (_level.kind != LevelKind::Search || !_stage.IsTarget(prop)) return fmt::format("{}.{}", id, prop + 1);
    for (size_t i = 0; i < std::min(_level.tutorial.size(), kTutorialObjects.size()); ++i) {
      if (_level.tutorial[i].text == id) return kTutorialObjects[i];
    }
    return id;
  }

  json CollectionInfo(size_t prop) {
    const PlacedProp& placed = _props[prop];
    json info = {{"type", "CollectionInfo"},
                 {"id", ItemName(prop)},
                 {"collectionName", _shelf.AddText("Prop/" + placed.prop().id, placed.prop().name)}};
    for (const ClueObject& object : _level.clues) {
      // The clue's name ties a placed prop back to its object. A sample made by Catalogue has no
      // clue objects left, so it gets none of these fields.
      if (object.placement.clue != placed.placement().clue) continue;
      info["clueConfig"] = _shelf.Path(ClueAsset(object.placement.clue));
      if (object.after) info["premiseClueConfig"] = _shelf.Path(ClueAsset(object.after.text));
      if (!object.scan) info["notScanClue"] = true;
    }
    return info;
  }

  json GlowNode(size_t prop) {
    const Box box = Grown(_props[prop].BoundsWithShadow(), 24, 24);
    const Sprite glow = _stage.scene.Glow(prop, box, kSearchPixelsPerUnit).ToSprite(box.width, box.height);
    return HiddenOverlayNode(kTutorialGlow, _shelf.AddSprite(Own("glow"), glow), box.width, box.height);
  }

  const Level& _level;
  const Stage& _stage;
  // Belongs to the stage's scene, so the stage must outlive this writer.
  const std::vector<PlacedProp>& _props;
  Shelf& _shelf;
  json _root;
  // Kept apart from the root because Lift fills it before the backdrop exists, and the backdrop
  // has to come first.
  json _items = LayerNode("Items");
};

}  // namespace

std::string WriteLevel(const Level& level, const Stage& stage, CaseId owner, int levelIndex, Shelf& shelf) {
  return LevelWriter(level, stage, shelf).Write(owner, levelIndex);
}

}  // namespace bake
