/*
 * Shows one target's name and animates its change to the next. ChangeData ends the tutorial glow
 * and plays the turn, partway through which Init swaps the name. The turn works on `item` while
 * the glow scales the whole node, so neither overwrites the other's scale.
 */
#include "games/levels/lost/UIElement_LostCollectionItem.h"

#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIElement_LostCollectionItem);

namespace {

constexpr float kBeat = 0.25f;
constexpr int kSwells = 2;
constexpr float kSwollenScale = 1.2f;
constexpr float kEdgeOn = 90;
constexpr float kGlowPulse = 0.5f;
constexpr float kGlowScale = 1.1f;
constexpr float kDimGlow = 0.3f;

}  // namespace

void UIElement_LostCollectionItem::Init(Ref<CollectionInfo> info) {
  _collectionInfo = std::move(info);
  UpdateElement();
}

void UIElement_LostCollectionItem::UpdateElement() {
  text->SetText(_collectionInfo ? Translation(_collectionInfo->collectionName) : "");
}

void UIElement_LostCollectionItem::ChangeData(Ref<CollectionInfo> info) {
  ExitTutorialAnim();
  PlayChangeAnim([this, info] { Init(info); });
}

void UIElement_LostCollectionItem::PlayChangeAnim(Action whenEdgeOn) {
  // The next object can be found before its name has come round.
  _changeSequence.Complete();
  _changeSequence = Sequence(this);
  for (int i = 0; i < kSwells; ++i) {
    _changeSequence.Append(Scale(*item, kBeat).To(kSwollenScale)).Append(Scale(*item, kBeat).To(1));
  }
  // The name is swapped at 90 degrees, when the slot is edge-on and can't be read. That is 1.25 s
  // into a change of 1.5 s.
  _changeSequence.Append(Tilt(*item, kBeat).To(kEdgeOn))
      .Call(std::move(whenEdgeOn))
      .Append(Tilt(*item, kBeat).To(0));
}

void UIElement_LostCollectionItem::PlayTutorialAnim() {
  ivLightBg->node().SetActive(true);
  _tutorialSequence = Sequence(this)
                          .Append(Scale(node(), kGlowPulse).To(kGlowScale))
                          .Join(Fade(*ivLightBg, kGlowPulse).To(kDimGlow))
                          .Append(Scale(node(), kGlowPulse).To(1))
                          .Join(Fade(*ivLightBg, kGlowPulse).To(1))
                          .Loop();
}

void UIElement_LostCollectionItem::ExitTutorialAnim() {
  ivLightBg->node().SetActive(false);
  // Rewound before it is killed, so that the slot doesn't keep a half-swollen scale.
  _tutorialSequence.Rewind().Kill();
}
