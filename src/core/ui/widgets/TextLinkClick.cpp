/*
 * Makes its label receive touches, and raises the link's id only when a click lands on a link.
 */
#include "core/ui/widgets/TextLinkClick.h"

REGISTER_TYPE(TextLinkClick);

void TextLinkClick::OnCreate() {
  _text = node().GetComponent<Label>();
  _text->raycastTarget = true;
}

void TextLinkClick::OnPointerClick(const PointerEvent& event) {
  if (const auto link = _text->LinkAt(event.position)) onClick.Emit(*link);
}
