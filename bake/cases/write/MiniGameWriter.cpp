/*
 * Builds the JSON configuration of the mini game that identifies a clue and stores it on a shelf
 * under the clue's id. WriteMiniGame chooses a builder by the game's kind, then adds the path of
 * the clue that the game gives. The builders put pictures on the shelf as they go, so the JSON
 * holds only the paths that come back. Splicing also writes a template of its own and refers to it
 * by path.
 */
#include "bake/cases/write/MiniGameWriter.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include "bake/cases/write/LevelWriter.h"
#include "bake/cases/write/Nodes.h"
#include "bake/scenes/Tearing.h"

namespace bake {
namespace {

using nlohmann::json;

constexpr int kPileSide = 200;
// Both sizes must match the width, height and viewBox inside the drawing in `Tape`; `Splicing`
// uses their halves to place it.
constexpr double kTapeLength = 64;
constexpr double kTapeWidth = 24;

json TurnThings(const MiniGame& game, const Name& picture, CaseArt& art, Shelf& shelf) {
  json config = {{"type", "TurnThingsConfig"}};
  shelf.SetPicture(config, "clueImage", picture, kPileSide, art);
  json pairs;
  for (const Name& decoy : game.decoys) {
    config["otherImage"].push_back(shelf.AddPicture(decoy, kPileSide, art));
    pairs.push_back(shelf.AddLanguageImage(decoy, kPileSide, art));
  }
  // Index i means the same decoy in both lists, so a decoy without a language pair still holds its
  // place with an empty object. The second list is left out when no decoy has a pair, or when
  // there are no decoys.
  if (!std::all_of(pairs.begin(), pairs.end(), [](const json& pair) { return pair.empty(); }))
    config["otherImages"] = pairs;
  return config;
}

json LookingSame(const MiniGame& game, CaseArt& art, Shelf& shelf) {
  json config = {{"type", "LookingSameConfig"}};
  for (const std::vector<Name>& stage : game.stages) {
    json bean = {{"type", "LookingSameBean"}};
    for (const Name& picture : stage) {
      const std::string sprite = shelf.AddPicture(picture, Shelf::kCardSide, art);
      // Compares addresses, not names: only the first picture of a stage is the tag, even if its
      // name comes again later.
      if (&picture == stage.data()) {
        bean["tag"] = sprite;
      } else {
        bean["interferenceList"].push_back(sprite);
      }
    }
    config["lists"].push_back(bean);
  }
  return config;
}

Sprite Tape(const Location& where) {
  const Svg tape{
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="64" height="24" viewBox="0 0 64 24">)"
      R"(<path d="M2 2h60l-3 5 3 5-3 5 3 5H2l3-5-3-5 3-5z" fill="#e9cf8f" fill-opacity=".6" stroke="#8a6a35" )"
      R"(stroke-opacity=".6" stroke-linejoin="round"/></svg>)",
      kTapeLength, kTapeWidth, where};
  return Sprite::FromSvg(tape, Shelf::kPixelsPerUnit);
}

json Splicing(const Clue& clue, const MiniGame& game, const Name& picture, CaseArt& art, Shelf& shelf) {
  const std::optional<LocalizedIllustration> found = art.FindPicture(picture);
  // Null is enough here: `WriteMiniGame` assigns a member to it, which turns it into an object.
  if (!found) return {};
  uint32_t seed = 0;
  // The seed depends on the id alone and wraps at 32 bits: "ab" gives 97 * 31 + 98 = 3105. Another
  // id formula would change the seed that existing pictures are torn with.
  for (const unsigned char letter : clue.id.text) seed = seed * 31 + letter;
  const Tearing tearing(game.count, seed);
  const std::string folder = "Torn/" + clue.id.text + "/";
  // Fragment 0 is "A" and 2 is "C"; letters last up to index 25.
  const auto nameOf = [](size_t fragment) { return std::string(1, static_cast<char>('A' + fragment)); };

  json items = LayerNode("Items");
  for (size_t i = 0; i < tearing.Count(); ++i) {
    const Box bounds = tearing.Bounds(i);
    const Sprite sprite =
        tearing.Fragment(i, found->english, Shelf::kPixelsPerUnit).ToSprite(bounds.width, bounds.height);
    items["children"].push_back(ImageNode(nameOf(i), shelf.AddSprite(folder + nameOf(i), sprite), bounds));
  }

  json links = LayerNode("LinkBlocks");
  // The name lacks the clue's id, so the torn pictures of one shelf share this path.
  const std::string tape = shelf.AddSprite("Torn/tape", Tape(clue.id.where));
  for (const Tearing::Seam& seam : tearing.Seams()) {
    // The seam between fragments 0 and 2 becomes "A_C", with the tape centred on the seam's
    // middle.
    json link = ImageNode(nameOf(seam.first) + "_" + nameOf(seam.second), tape,
                          Grown({seam.middle.x, seam.middle.y}, kTapeLength / 2, kTapeWidth / 2));
    // 98 is 8 plus a quarter turn, so the tape crosses both sorts of seam at the same slight tilt.
    link["rotation"] = seam.upright ? 8 : 98;
    IgnoreTouches(link);
    links["children"].push_back(std::move(link));
  }

  json root = RootNode("Fragments", Tearing::kBoardSide, Tearing::kBoardSide, clue.id.where);
  root["children"] = json::array({items, links});
  return {{"type", "SplicingFragmentsConfig"}, {"prefab", shelf.AddJson(folder + "Fragments", root)}};
}

json Configuration(const Clue& clue, const MiniGame& game, const Name& picture, CaseArt& art, Shelf& shelf) {
  switch (game.kind) {
    case MiniGameKind::Empty:
      return {{"type", "EmptyConfig"}};
    case MiniGameKind::TurnThings:
      return TurnThings(game, picture, art, shelf);
    case MiniGameKind::CrackPassword:
      return {{"type", "CrackPasswordConfig"}, {"count", game.count}};
    case MiniGameKind::Splicing:
      return Splicing(clue, game, picture, art, shelf);
    case MiniGameKind::LookingSame:
      return LookingSame(game, art, shelf);
    case MiniGameKind::FollowTips:
      return {{"type", "FollowTipsFindClueConfig"},
              {"clueSprite", shelf.AddPicture(picture, Shelf::kIconSide, art)},
              {"clueCount", game.count}};
  }
  return {};
}

}  // namespace

std::string WriteMiniGame(const Clue& clue, const Case& owner, CaseArt& art, Shelf& shelf) {
  // The result of `As` is used unchecked: call this only for a clue that holds an
  // `Identification`.
  const MiniGame& game = clue.As<Identification>()->game;
  json config = Configuration(clue, game, owner.PictureOf(game), art, shelf);
  config["clueConfig"] = shelf.Path(ClueAsset(game.gives.text));
  return shelf.AddJson("MiniGame/" + clue.id.text, config);
}

}  // namespace bake
