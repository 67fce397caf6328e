/*
 * Shows one clue and moves its card in and out of view with sequences on the content node. Init
 * must come first, since UpdateElement reads the stored clue. SwitchIn and SwitchOut share Slide,
 * while PlayBounce runs an endless sequence that SwitchOut has to end.
 */
#include "cases/dialogue/UIElement_ClueItem.h"

#include "core/ui/UIPanelManager.h"

REGISTER_TYPE(UIElement_ClueItem);

namespace {

constexpr float kTurn = 0.28f;
constexpr float kSlide = 0.4f;
constexpr float kBounceHeight = 10;
constexpr float kQuarterBounce = 0.44f;

float OffScreenX() { return UIPanelManager::Instance()->SizeDelta.x; }

}  // namespace

void UIElement_ClueItem::Init(Ref<ClueConfig> clueConfig) {
  _clueConfig = std::move(clueConfig);
  UpdateElement();
}

void UIElement_ClueItem::UpdateElement() {
  ivClue->SetSprite(_clueConfig->GetTranslationImage());
  tvClue->SetKey(_clueConfig->clueName);
}

void UIElement_ClueItem::SwitchIn(int index, Action completeAction) {
  content->SetAnchoredPosition({OffScreenX(), 0});
  Slide(index, 0, std::move(completeAction));
}

void UIElement_ClueItem::SwitchOut(int index, Action completeAction) {
  // Rewound before it is killed, so that the card does not slide out at whatever height the bounce
  // had reached.
  _bounceSequence.Rewind().Kill();
  Slide(index, OffScreenX(), std::move(completeAction));
}

void UIElement_ClueItem::Slide(int turn, float toX, Action completeAction) {
  // Turn 2 waits 0.56 seconds and arrives after 0.96.
  Sequence(this)
      .Wait(static_cast<float>(turn) * kTurn)
      .Append(MoveX(*content, kSlide).To(toX))
      .Then(std::move(completeAction));
}

void UIElement_ClueItem::PlayBounce(bool isUp) {
  const float height = isUp ? kBounceHeight : -kBounceHeight;
  // Ends at the height where it began, so the loop has no jump; one round takes 1.76 seconds.
  _bounceSequence = Sequence(this)
                        .Append(MoveLocalY(*content, kQuarterBounce).To(height))
                        .Append(MoveLocalY(*content, 2 * kQuarterBounce).To(-height))
                        .Append(MoveLocalY(*content, kQuarterBounce).To(0))
                        .Loop();
}
