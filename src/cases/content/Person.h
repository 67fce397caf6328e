#pragma once

#include <string>
#include <string_view>

#include "platform/assets/Sprite.h"

/// Somebody who speaks or is suspected.
class Person final : public Config {
 public:
  /// A text key.
  std::string name;
  /// The portrait, whose asset name also names the folder of the expressions.
  Ref<Sprite> image;
  Ref<Sprite> secondImage;
  int personSerial = 1;

  Ref<Sprite> GetPersonSprite() const { return personSerial != 1 && secondImage ? secondImage : image; }
  Ref<Sprite> GetExpressionSprite(std::string_view tag) const;

  void Describe(Fields& fields) override;
};

/// A trait that marks a suspect, to be held against the evidence.
class SpecialFeatures final : public Config {
 public:
  Ref<Sprite> icon;
  /// A text key.
  std::string desc;

  std::string Id() const { return "special_features_" + assetName(); }

  void Describe(Fields& fields) override;
};
