/*
 * Gathers, case by case, what can be shown without opening a case's own bundle, and puts it into
 * the resources. Add registers the title, makes a tile from the cover and, for a shipped case,
 * writes samples of the kinds of level and mini-game not sampled yet. Write lists the tiles and
 * samples gathered so far, so it comes after the last Add.
 */
#include "bake/cases/write/Catalogue.h"

#include <nlohmann/json.hpp>

#include "bake/cases/write/LevelWriter.h"
#include "bake/cases/write/MiniGameWriter.h"
#include "bake/cases/write/Views.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr double kTileWidth = 640;
constexpr double kTileHeight = 300;

}  // namespace

void Catalogue::Add(const Case& added, CaseArt& art) {
  _project.texts.Add(added.id.TitleKey(), added.title);
  AddTile(added, art);
  if (added.id.IsShipped()) AddSamples(added, art);
}

void Catalogue::AddTile(const Case& added, CaseArt& art) {
  // Numbers start at 0, and a missing cover makes a gap as well: without one for case 1, there is
  // still a single tile when case 2 comes, so that is left out too.
  const Scene* cover = art.FindRoom(added.cover);
  // A case's number is its place in the list, so the list ends at the first gap.
  if (!cover || added.id.number != std::ssize(_tiles)) return;
  Shelf shelf(_project.distribution.Resources(), _project.texts, "Case/Tile/" + added.id.Name());
  _tiles.push_back({added.id, shelf.AddSprite("picture", WideView(*cover, kTileWidth, kTileHeight)),
                    shelf.AddSprite("blurred", BlurredWideView(*cover, kTileWidth, kTileHeight))});
}

/// A sample has no ties to its case's story, so that it loads alone and playing it advances nothing.
void Catalogue::AddSamples(const Case& added, CaseArt& art) {
  Shelf shelf(_project.distribution.Resources(), _project.texts, "Case/Sample/" + added.id.Name());
  int levelIndex = 0;
  for (Level level : added.levels) {
    ++levelIndex;
    if (!_sampledLevels.insert(level.kind).second) continue;
    // The level is a copy and can be changed: its clue objects become ordinary props without a
    // clue, and the emptied list keeps LevelWriter from pointing at clue assets.
    for (const ClueObject& object : std::exchange(level.clues, {})) {
      level.props.push_back(object.placement);
      level.props.back().clue.clear();
    }
    if (const std::optional<Stage> stage = Stage::Set(level, art, _project.diagnostics)) {
      _samples.push_back(WriteLevel(level, *stage, added.id, levelIndex, shelf));
    }
  }

  for (const Clue& clue : added.clues) {
    const auto* identification = clue.As<Identification>();
    // The result is looked up before the kind is claimed, so a clue whose result is unknown leaves
    // its kind free for a later one.
    const Clue* result = identification ? Find(added.clues, identification->game.gives) : nullptr;
    if (!result || !_sampledMiniGames.insert(identification->game.kind).second) continue;
    const std::string asset = ClueAsset(result->id.text);
    json prize = {{"type", "IconClue"},
                  {"caseName", "Test"},
                  {"clueIndex", result->id.text},
                  {"clueName", shelf.AddText(asset, result->name)}};
    shelf.SetPicture(prize, "image", result->picture, Shelf::kCardSide, art);
    shelf.AddJson(asset, prize);
    _samples.push_back(WriteMiniGame(clue, added, art, shelf));
  }
}

void Catalogue::Write() const {
  // The arrays are made here so that they are written as empty lists when there are no tiles.
  json list = {{"type", "CaseList"}, {"caseNameList", json::array()}, {"iconList", json::array()}};
  for (const Tile& tile : _tiles) {
    list["caseNameList"].push_back(tile.id.Member());
    list["iconList"].push_back({{"caseName", tile.id.Member()},
                                {"levelListLength", tile.id.LevelCount()},
                                {"title", tile.id.TitleKey()},
                                {"thumbnailImage", tile.picture},
                                {"blurThumbnailImage", tile.blurred}});
  }
  Bundle& resources = _project.distribution.Resources();
  resources.AddJson("Case/CaseList", list);
  resources.AddJson("Case/GameList", {{"type", "GameList"}, {"list", _samples}});
}

}  // namespace bake
