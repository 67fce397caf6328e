/*
 * Registers the mini game configs with their described fields, and picks the translated picture
 * for TurnThingsConfig.
 */
#include "games/config/MiniGameConfig.h"

REGISTER_TYPE(EmptyConfig);
REGISTER_TYPE(TurnThingsConfig);
REGISTER_TYPE(CrackPasswordConfig);
REGISTER_TYPE(SplicingFragmentsConfig);
REGISTER_TYPE(LookingSameBean);
REGISTER_TYPE(LookingSameConfig);
REGISTER_TYPE(FollowTipsFindClueConfig);

DEFINE_FIELDS(MiniGameConfig, GameConfig, clueConfig)
DEFINE_FIELDS(TurnThingsConfig, MiniGameConfig, clueImage, clueImages, otherImage, otherImages)
DEFINE_FIELDS(CrackPasswordConfig, MiniGameConfig, count)
DEFINE_FIELDS(SplicingFragmentsConfig, MiniGameConfig, prefab)
DEFINE_FIELDS(LookingSameBean, Config, tag, interferenceList)
DEFINE_FIELDS(LookingSameConfig, MiniGameConfig, lists)
DEFINE_FIELDS(FollowTipsFindClueConfig, MiniGameConfig, clueSprite, bgSprite, clueCount)

Ref<Sprite> TurnThingsConfig::GetTranslationImage(int index) const {
  // Handled before any lookup, since -1 is no position in otherImage.
  if (index == kClueIndex) return LanguageSprite::GetTranslationImage(clueImages, clueImage);
  const Ref<Sprite>& plain = otherImage.at(index);
  // A short list of translations is ignored as a whole: with 5 pictures and 4 translations, even
  // index 0 gives the plain one.
  if (otherImages.size() < otherImage.size()) return plain;
  return LanguageSprite::GetTranslationImage(otherImages[index], plain);
}
