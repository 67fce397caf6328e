/*
 * Builds pairs of an empty star with a full one as its child, then shows a rating by how much of
 * each full star is filled.
 */
#include "core/ui/widgets/RatingBar.h"

#include "platform/ui/Layout.h"

REGISTER_TYPE(RatingBar);

namespace {

Image& AddStar(Node& parent, std::string name, Vec2 size, Ref<Sprite> sprite) {
  Node& star = parent.AddChild(std::move(name));
  star.SetSizeDelta(size);
  auto& image = star.AddComponent<Image>();
  image.SetSprite(std::move(sprite));
  image.raycastTarget = false;
  return image;
}

}  // namespace

void RatingBar::OnCreate() {
  // Without both sprites and a `Stack` no stars are built, and `SetRating` then merely stores its
  // value.
  if (!NormalImage || !RatingImage || !node().GetComponent<Stack>()) return;
  node().DestroyChildren();
  const Vec2 size(Width, Height);
  for (int i = 1; i <= NumStars; ++i) {
    Node& empty = AddStar(node(), fmt::format("img{}", i), size, NormalImage).node();
    _fills.emplace_back(&AddStar(empty, "fill", size, RatingImage))->SetFillMethod(FillMethod::Horizontal);
  }
  SetRating(Rating);
}

void RatingBar::SetRating(float rating) {
  Rating = rating;
  // With three stars, a rating of 1.5 passes 1.5, 0.5 and -0.5: one full, one half and one empty.
  for (int i = 0; i < std::ssize(_fills); ++i) _fills[i]->SetFillAmount(rating - static_cast<float>(i));
}
