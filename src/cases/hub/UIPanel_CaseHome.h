#pragma once

#include "cases/content/CaseConfig.h"
#include "cases/hub/analyze/UIElement_Analyze.h"
#include "cases/hub/identify/UIElement_Identify.h"
#include "cases/hub/scene/UIElement_CrimeScene.h"
#include "cases/hub/suspects/UIElement_Suspects.h"
#include "cases/hub/tutorials/CaseNavigationTutorial.h"
#include "cases/hub/tutorials/LostCase.h"
#include "cases/hub/tutorials/PassLevelTutorial.h"
#include "core/ui/BaseUIPanel.h"
#include "core/ui/widgets/TabLayout.h"

/// The screen of an open case: four pages under a tab bar. The case's managers live on its node.
/// Arguments: the `CaseConfig`, its position in the home list, and whether to open on the analyse tab.
class UIPanel_CaseHome final : public BaseUIPanel {
 public:
  Ref<Button> btNavigation, btBack;
  Ref<UIElement_CrimeScene> uiElementCrimeScene;
  Ref<UIElement_Identify> uiElementIdentify;
  Ref<UIElement_Analyze> uiElementAnalyze;
  Ref<UIElement_Suspects> uiElementSuspects;
  Ref<TabLayout> tabLayout;
  Ref<LostCase> lostCase;
  Ref<Node> topLightningIcon, topStarIcon;
  /// The layer of the tutorial overlays.
  Ref<Node> caseNavigationTutorialContent;
  Ref<CanvasGroup> contentCanvasGroup;

  Ref<CaseConfig> caseConfig;
  int caseIndex = 0;

  bool cgBlocksRaycast() const { return contentCanvasGroup->blocksRaycasts; }
  void SetCgBlocksRaycast(bool takesTouches) { contentCanvasGroup->blocksRaycasts = takesTouches; }

  void SetArguments(const Args& arguments) override;
  void Init() override;
  void OnPopNext() override;
  void OnPop() override;

 private:
  void CreateManagers();
  void BuildPages();
  void CheckTutorial();
  void GeneratorCaseNavigationTutorial();
  void EndCaseNavigationTutorial();
  void GeneratorPassLevelTutorial();
  void ClickNavigation();
  void ClickBack();
  void OnDialoguePop();
  void OnTabChangeListener(int index);

  bool _isCaseNavigationTutorial = false;
  bool _isPassLevelTutorial = false;
  Ref<CaseNavigationTutorial> _caseNavigationTutorial;
  Ref<PassLevelTutorial> _passLevelTutorial;
  /// Where the guide button belongs, while its tutorial has lifted it.
  Ref<Node> _btNavigationParent;
  int _btNavigationSiblingIndex = 0;

  FIELDS(BaseUIPanel, btNavigation, btBack, uiElementCrimeScene, uiElementIdentify, uiElementAnalyze,
         uiElementSuspects, tabLayout, lostCase, topLightningIcon, topStarIcon, caseNavigationTutorialContent,
         contentCanvasGroup)
};

/// Goes back to the home screen behind the cover.
void LeaveCaseHome(Owner owner);
