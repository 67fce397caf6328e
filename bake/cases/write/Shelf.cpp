/*
 * Puts texts, JSON and sprites under one folder's names into the shared table and bundle, and
 * returns the full names for use in configurations. The picture methods look up the art first and
 * meet in AddSquare, which sets the name and the resolution.
 */
#include "bake/cases/write/Shelf.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

namespace bake {

std::string Shelf::AddText(const std::string& name, const Text& text) {
  const std::string key = Path(name);
  // The first text under a key stays; adding the name again only returns the key.
  if (!_texts.Find(key)) _texts.Add(key, text);
  return key;
}

std::string Shelf::AddJson(const std::string& name, const nlohmann::json& value) {
  _bundle.AddJson(Path(name), value);
  return Path(name);
}

std::string Shelf::AddSprite(const std::string& name, const Sprite& sprite) {
  _bundle.AddSprite(Path(name), sprite);
  return Path(name);
}

std::string Shelf::AddPicture(const Name& picture, int side, CaseArt& art) {
  const std::optional<LocalizedIllustration> found = art.FindPicture(picture);
  // A picture that isn't found gives an empty path.
  return found ? AddSquare(picture.text, found->english, side) : "";
}

nlohmann::json Shelf::AddLanguageImage(const Name& picture, int side, CaseArt& art) {
  const std::optional<LocalizedIllustration> found = art.FindPicture(picture);
  if (!found || !found->chinese) return nlohmann::json::object();
  return {{"image_c", AddSquare("zh/" + picture.text, *found->chinese, side)},
          {"image_e", AddSquare(picture.text, found->english, side)}};
}

void Shelf::SetPicture(nlohmann::json& config, const std::string& field, const Name& picture, int side,
                       CaseArt& art) {
  config[field] = AddPicture(picture, side, art);
  // For "clueImage" the pair goes to "clueImages"; the single field is set either way.
  if (nlohmann::json pair = AddLanguageImage(picture, side, art); !pair.empty())
    config[field + "s"] = std::move(pair);
}

std::string Shelf::AddSquare(const std::string& name, const Illustration& illustration, int side) {
  // The side is part of the name, so one picture can exist in several sizes. A side of 120 gives
  // "Picture/120/..." with 180 pixels a side.
  return AddSprite(fmt::format("Picture/{}/{}", side, name),
                   illustration.Square(Round(side * kPixelsPerUnit)).ToSprite(side, side));
}

}  // namespace bake
