/*
 * Follows the toggle on its node, switching the text colour and the opacity of the selected image.
 */
#include "core/ui/widgets/TabItem.h"

#include "core/ui/widgets/Extensions.h"
#include "platform/ui/Toggle.h"

REGISTER_TYPE(TabItem);

void TabItem::OnCreate() {
  const Ref<Toggle> toggle = node().GetComponent<Toggle>();
  toggle->onValueChanged.Connect(this, [this](bool on) { Apply(on); });
  // The connection covers later changes only, so the state the toggle starts in is applied by
  // hand.
  Apply(toggle->isOn());
}

void TabItem::Apply(bool on) {
  text->SetColor(on ? selectedTextColor : normalTextColor);
  ColorExtension::SetOpacity(*selectedShowImage, on ? 1 : 0);
}
