#pragma once

#include "cases/hub/identify/UIElement_IdentifiableClueList.h"
#include "core/ui/widgets/TabLayout.h"

/// The hub's page of the clues that are unlocked with stars and checked in a mini game.
class UIElement_Identify final : public BaseUIElement, public ITagPage {
 public:
  Ref<UIElement_IdentifiableClueList> uiElementIdentifiableClueList;

  void Init() { GetData(); }
  void GetData();
  void UpdateData() override;
  void UpdateElement() override {}

  FIELDS(BaseUIElement, uiElementIdentifiableClueList)
};
