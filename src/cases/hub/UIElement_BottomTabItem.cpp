/*
 * Redraws a tab whenever the toggle on its node changes.
 */
#include "cases/hub/UIElement_BottomTabItem.h"

REGISTER_TYPE(UIElement_BottomTabItem);

namespace {

constexpr float kDrop = 30;

}  // namespace

void UIElement_BottomTabItem::OnStart() {
  const Ref toggle = node().GetComponent<Toggle>();
  // Kept once, so that repeated drops do not add up: from a y of 100, an unselected image always
  // sits at 70 and a selected one at 100.
  _imageAnchoredPos = image->node().anchoredPosition();
  toggle->onValueChanged.Connect(this, [this](bool on) { Apply(on); });
  Apply(toggle->isOn());
}

void UIElement_BottomTabItem::Apply(bool selected) {
  image->SetSprite(selected ? selectImage : unSelectImage);
  image->node().SetAnchoredPosition(_imageAnchoredPos - Vec2(0, selected ? 0 : kDrop));
  tvText->SetGradientOn(selected);
  tvText->SetColor(selected ? Color{} : unselectTextColor);
}
