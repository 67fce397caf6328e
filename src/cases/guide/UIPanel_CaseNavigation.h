#pragma once

#include "cases/dialogue/PersonImage.h"
#include "cases/guide/NextCaseOpener.h"
#include "cases/guide/UIElement_CaseNavigationAnim.h"
#include "cases/guide/UIElement_NavigationList.h"
#include "core/ui/BaseUIPanel.h"
#include "platform/ui/Slider.h"

/// The guide: a notebook page of what to do next in a case or, once that is solved, its closing stamp.
/// Arguments: the case's number, its `CaseConfig`, and whether to explain the page.
class UIPanel_CaseNavigation final : public BaseUIPanel {
 public:
  Ref<Label> tvCaseNumber, tvCaseName, tvProgress;
  Ref<Button> btClose, btNextCase;
  Ref<UIElement_CaseNavigationAnim> uiElementCaseNavigationAnim;
  Ref<UIElement_NavigationList> uiElementNavigationList;
  Ref<NextCaseOpener> nextCaseOpener;
  Ref<CanvasGroup> tutorialTipContent;
  Ref<Slider> slProgress;
  Ref<Node> trProgressFill;
  // The closing page: all of it, the stamp, the culprit, the heading and the cell door.
  Ref<CanvasGroup> ivCasePassParent;
  Ref<Node> ivCasePass;
  Ref<PersonImage> ivCasePassPersonImage;
  Ref<Node> ivCasePassTitle, ivCasePassDoor;

  void SetArguments(const Args& arguments) override;
  void Init() override;
  void OnPopNext() override;
  void ShowCasePass(const Ref<Person>& person);

 private:
  void SetProgress(float progress);
  void PointPassCase() const;
  void ClickClose();
  void ClickNextCase();

  int _index = 0;
  Ref<CaseConfig> _caseConfig;
  bool _showTutorialTip = false;

  FIELDS(BaseUIPanel, tvCaseNumber, tvCaseName, tvProgress, btClose, btNextCase, uiElementCaseNavigationAnim,
         uiElementNavigationList, nextCaseOpener, tutorialTipContent, slProgress, trProgressFill,
         ivCasePassParent, ivCasePass, ivCasePassPersonImage, ivCasePassTitle, ivCasePassDoor)
};
