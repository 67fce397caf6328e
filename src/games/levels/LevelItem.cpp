/*
 * Sets whether and how widely an object takes touches, and starts and ends its hint effect, a
 * background plus a looping pulse.
 */
#include "games/levels/LevelItem.h"

#include "games/BaseGameManager.h"
#include "games/effects/TipItemBg.h"

namespace {

/// A side this long needs no margin.
constexpr float kEasyLength = 100;
constexpr float kPulse = 0.4f;
constexpr float kPulseScale = 1.25f;

}  // namespace

void LevelItem::SetRaycastTarget(bool takesTouches) {
  if (_image) _image->raycastTarget = takesTouches;
}

void LevelItem::SetPaddingRaycast(float rightMargin) {
  if (!_image) return;
  Edges margin;
  // An object 80 wide and 140 high gets margins left and right, none above or below.
  if (node().size().x < kEasyLength) {
    margin.left = kTouchMargin;
    margin.right = rightMargin;
  }
  if (node().size().y < kEasyLength) margin.bottom = margin.top = kTouchMargin;
  _image->touchMargin = margin;
}

void LevelItem::PlayTipAnim() {
  // A second background would overwrite the only reference to the first.
  if (!RaycastTarget() || _tipItemBg) return;
  _tipItemBg = &BaseGameManager::ShowTipItemBg(node());
  _tipSequence =
      Sequence(this).Append(Scale(node(), kPulse).To(kPulseScale)).Append(Scale(node(), kPulse).To(1)).Loop();
}

void LevelItem::CancelTipAnim() {
  if (_tipItemBg) std::exchange(_tipItemBg, nullptr)->node().Destroy();
  // Rewinding first restores the size; killing alone could leave it mid-pulse.
  _tipSequence.Rewind().Kill();
}
