#pragma once

#include <nlohmann/json_fwd.hpp>

#include <string>

#include "bake/cases/CaseArt.h"

namespace bake {

/// One folder of a bundle, with the bundle's texts. Each `Add` returns the path or key that the game asks
/// for.
class Shelf {
 public:
  /// Sizes in canvas units.
  static constexpr int kCardSide = 240;
  static constexpr int kIconSide = 120;
  static constexpr double kPixelsPerUnit = 1.5;

  Shelf(Bundle& bundle, TranslationTable& texts, std::string folder)
      : _bundle(bundle), _texts(texts), _folder(std::move(folder)) {}

  Bundle& bundle() { return _bundle; }
  std::string Path(const std::string& name) const { return _folder + "/" + name; }

  std::string AddText(const std::string& name, const Text& text);
  std::string AddJson(const std::string& name, const nlohmann::json& value);
  std::string AddSprite(const std::string& name, const Sprite& sprite);

  /// A picture in a square of `side` units, the same for every language.
  std::string AddPicture(const Name& picture, int side, CaseArt& art);
  /// Its `LanguageImage`; without members when the picture is the same for every language.
  nlohmann::json AddLanguageImage(const Name& picture, int side, CaseArt& art);
  /// Sets `field` of a configuration to a picture, and that field's plural where it differs by language.
  void SetPicture(nlohmann::json& config, const std::string& field, const Name& picture, int side,
                  CaseArt& art);

 private:
  std::string AddSquare(const std::string& name, const Illustration& illustration, int side);

  Bundle& _bundle;
  TranslationTable& _texts;
  std::string _folder;
};

}  // namespace bake
