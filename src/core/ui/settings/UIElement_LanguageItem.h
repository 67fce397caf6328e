#pragma once

#include <string>

#include "core/ui/BaseUIElement.h"

/// One choice of the language picker. Choosing it switches the texts at once and fetches the voices.
class UIElement_LanguageItem final : public BaseUIElement {
 public:
  Ref<Button> btLanguage;
  std::string language;
  Ref<Image> ivSelected;

  void UpdateElement() override;

 protected:
  void OnCreate() override;
  void OnShow() override;

 private:
  void Choose();

  FIELDS(BaseUIElement, btLanguage, language, ivSelected)
};
