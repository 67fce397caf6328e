/*
 * Moves the tip up to the page for as long as it is held, then returns it to the parent remembered
 * in Init.
 */
#include "cases/hub/suspects/UIElement_PrisonerClueItem.h"

REGISTER_TYPE(UIElement_PrisonerClueItem);

namespace {

/// From the card: the list's content, its viewport, the list, the page.
constexpr int kLevelsToPage = 4;

}  // namespace

void UIElement_PrisonerClueItem::Init(Ref<PrisonerClue> clue) {
  prisonerClue = std::move(clue);
  ivClue->SetSprite(prisonerClue->GetTranslationImage());
  tvName->SetKey(prisonerClue->clueName);
  // Remembered before any press, since a lifted tip has the page as its parent.
  _tipParent = tipContent->parent();
}

void UIElement_PrisonerClueItem::OnPointerDown(const PointerEvent& event) {
  tvTip->SetKey(prisonerClue->desc);
  Node* page = _tipParent.get();
  // Counts on the fixed nesting of the list; a layer added or removed there needs a new
  // kLevelsToPage.
  for (int level = 0; level < kLevelsToPage; ++level) page = page->parent();
  tipContent->SetParent(*page);
  TipCard::OnPointerDown(event);
  onDown.Emit();
}

void UIElement_PrisonerClueItem::HideTip() {
  TipCard::HideTip();
  tipContent->SetParent(*_tipParent);
}
