#pragma once

#include "cases/hub/suspects/UIElement_PrisonerClueList.h"
#include "cases/hub/suspects/UIElement_SuspectsClueDetailsList.h"
#include "cases/hub/suspects/UIElement_SuspectsClueList.h"
#include "core/ui/widgets/TabLayout.h"

class PrisonerTutorial;

/// The hub's page on which a case is closed: the evidence, and below it the suspects or their dossiers.
class UIElement_Suspects final : public BaseUIElement, public ITagPage {
 public:
  Ref<UIElement_PrisonerClueList> uiElementPrisonerClueList;
  Ref<UIElement_SuspectsClueList> uiElementSuspectsClueList;
  Ref<UIElement_SuspectsClueDetailsList> uiElementSuspectsClueDetailsList;
  Ref<Node> tutorialContent;

  /// Whether the tutorial is due or showing.
  bool isSuspectsTutorial = false;
  /// Left by the hub, to run when the tutorial ends.
  Action navigAtion;

  void Init();
  void UpdateData() override;
  void UpdateElement() override {}

 protected:
  void OnHide() override { SuspectsTutorialComplete(); }

 private:
  void ListenTo(SuspectRequests& list);
  void ClickChat(Node& btTransform, Ref<SuspectsClue> suspectsClue);
  void ClickReplay(Ref<SuspectsClue> suspectsClue);
  void ClickArrest(Node& btTransform, Ref<SuspectsClue> suspectsClue);
  void ClickSuspectsDetails(const std::string& id);
  void ClickCloseSuspectsDetails();
  void ShowDossiers(bool show);
  void GeneratorSuspectsTutorial();
  void SuspectsTutorialComplete();

  Ref<PrisonerTutorial> _suspectsTutorial;

  FIELDS(BaseUIElement, uiElementPrisonerClueList, uiElementSuspectsClueList,
         uiElementSuspectsClueDetailsList, tutorialContent)
};
