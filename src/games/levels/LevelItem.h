#pragma once

#include "core/Singletons.h"
#include "platform/Engine.h"

class TipItemBg;

/// Base of the objects to tap in a level's picture: a small one is easier to hit, a hinted one glows and
/// pulses.
class LevelItem : public BaseBehaviour, public ClickHandler {
 public:
  /// Whether it can still be tapped.
  bool RaycastTarget() const { return _image && _image->raycastTarget; }
  void SetRaycastTarget(bool takesTouches);

  /// Does nothing once it has been tapped, which may happen while the hint is on its way.
  void PlayTipAnim();
  void CancelTipAnim();

 protected:
  static constexpr float kTouchMargin = 60;

  void OnCreate() override { _image = node().GetComponent<Image>(); }
  /// Extends the hit area along each side that is too short for a finger.
  void SetPaddingRaycast(float rightMargin = kTouchMargin);

  Ref<Image> _image;

 private:
  Sequence _tipSequence;
  Ref<TipItemBg> _tipItemBg;
};
