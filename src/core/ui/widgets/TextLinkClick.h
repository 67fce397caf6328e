#pragma once

#include <string>

#include "core/Singletons.h"

/// Makes the links in its node's label clickable.
class TextLinkClick final : public BaseBehaviour, public ClickHandler {
 public:
  /// Raised with the link's id.
  Signal<const std::string&> onClick;

  void OnPointerClick(const PointerEvent& event) override;

 protected:
  void OnCreate() override;

 private:
  Ref<Label> _text;
};
