#pragma once

#include "cases/hub/analyze/UIElement_AnalyzableClueList.h"
#include "core/Args.h"
#include "core/ui/widgets/TabLayout.h"

/// The hub's page of the clues that are analysed against the clock.
class UIElement_Analyze final : public BaseUIElement, public ITagPage {
 public:
  Ref<UIElement_AnalyzableClueList> uiElementAnalyzableClueList;
  Ref<Node> tutorialContent;

  void Init();
  void GetData();
  void UpdateData() override;
  void UpdateElement() override {}

 private:
  void CheckTutorial();
  void ShowTutorial(const Args& args);

  bool _isAnalyzableTutorial = false;

  FIELDS(BaseUIElement, uiElementAnalyzableClueList, tutorialContent)
};
