/*
 * Writes a person's configuration and portrait on the first request and hands back only the path
 * after that; expressions are sprites added one by one under the person's portrait name.
 */
#include "bake/cases/write/CastWriter.h"

#include <nlohmann/json.hpp>

namespace bake {

std::string CastWriter::Add(const Person& person) {
  const std::string asset = "Person/" + person.id.text;
  // insert tells whether the id is new, so the portrait is drawn once however many lines the
  // person speaks.
  if (!_people.insert(person.id.text).second) return _shelf.Path(asset);
  const Sprite portrait = Sprite::FromSvg(_portraits.Portrait(person.look), Shelf::kPixelsPerUnit);
  return _shelf.AddJson(asset, {{"type", "Person"},
                                {"name", _shelf.AddText(asset, person.name)},
                                {"image", _shelf.AddSprite("Portrait/" + PortraitName(person), portrait)}});
}

void CastWriter::AddExpression(const Person& person, const std::string& expression) {
  const std::string path = "Person/Sprites/" + PortraitName(person) + "/" + expression;
  // Several lines may ask for the same expression.
  if (_shelf.bundle().Has(path)) return;
  _shelf.bundle().AddSprite(
      path, Sprite::FromSvg(_portraits.Expression(person.look, expression), Shelf::kPixelsPerUnit));
}

// The game looks for expressions in every loaded bundle, so the name must differ from case to case.
std::string CastWriter::PortraitName(const Person& person) const {
  return _owner.Name() + "-" + person.id.text;
}

}  // namespace bake
