#pragma once

#include "cases/content/IdentifiableClue.h"
#include "core/ui/BaseUIElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// An identifiable clue's card, which offers the one step that the clue is in: unlock, check or look.
class UIElement_IdentifiableClueItem final : public BaseUIElement {
 public:
  Ref<Image> image;
  Ref<Label> tvName;
  Ref<Button> btUnlock, btCheck, btLook;
  Ref<Label> tvUnlockStar, tvCheckLightning;
  Ref<Node> unlockContent, checkContent, lookContent;

  Ref<IdentifiableClue> Clue;
  /// The button of the current step.
  Ref<Button> btAuto;

  void Init(Ref<IdentifiableClue> clue);
  void UpdateData() { UpdateElement(); }
  void UpdateElement() override;

 private:
  void ClickUnlock();
  void ClickCheck();
  void ClickLook();
  /// Reports the "start" or the "end" of a check.
  void PointIdentifiable(std::string_view se);

  /// Whether a check's start has been reported, and its end not yet.
  bool _pointIdentifiable = false;

  FIELDS(BaseUIElement, image, tvName, btUnlock, btCheck, btLook, tvUnlockStar, tvCheckLightning,
         unlockContent, checkContent, lookContent)
};
