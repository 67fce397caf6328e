#pragma once

#include "cases/home/UIElement_CaseList.h"
#include "core/ui/BaseUIPanel.h"

/// The shelf of cases, at the bottom of the panel stack for the whole run.
class UIPanel_Home final : public BaseUIPanel {
 public:
  Ref<Button> btTest;
  Ref<UIElement_CaseList> uiElementCaseList;
  Ref<CaseList> caseList;

  void Init() override;
  void OnPopNext() override;

 private:
  void TakeNewPlayerIntoFirstCase();

  FIELDS(BaseUIPanel, btTest, uiElementCaseList, caseList)
};
