#pragma once

#include "core/Singletons.h"

/// A row of stars, the last one earned filled only in part. A `Stack` on its node lines them up.
class RatingBar final : public BaseBehaviour {
 public:
  Ref<Sprite> NormalImage;
  Ref<Sprite> RatingImage;
  int Width = 44;
  int Height = 42;
  int NumStars = 3;
  float Rating = 0;

  void SetRating(float rating);

 protected:
  void OnCreate() override;

 private:
  /// The full stars, each over its empty one.
  std::vector<Ref<Image>> _fills;

  FIELDS(BaseBehaviour, NormalImage, RatingImage, Width, Height, NumStars, Rating)
};
