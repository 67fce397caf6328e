/*
 * Finds an expression sprite by path, built from the portrait's asset name and the tag; a person
 * without a portrait has none.
 */
#include "cases/content/Person.h"

#include "core/ResManager.h"

REGISTER_TYPE(Person);
REGISTER_TYPE(SpecialFeatures);

DEFINE_FIELDS(Person, Config, name, image, secondImage, personSerial)
DEFINE_FIELDS(SpecialFeatures, Config, icon, desc)

Ref<Sprite> Person::GetExpressionSprite(std::string_view tag) const {
  if (!image) return nullptr;
  return ResManager::Load<Sprite>(fmt::format("Person/Sprites/{}/{}", image->assetName(), tag));
}
