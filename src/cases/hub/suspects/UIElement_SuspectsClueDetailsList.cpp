/*
 * Shows the dossiers page by page and passes their requests on to the hub's page. SetData builds
 * them, while UpdateData refreshes those that exist and rebuilds only when their number changes.
 * Each turn of the page goes through ScrollToIndex, which keeps `_index`, the scroll and the two
 * arrow buttons in step.
 */
#include "cases/hub/suspects/UIElement_SuspectsClueDetailsList.h"

#include "cases/progress/CaseClueManager.h"
#include "core/ui/widgets/ScrollViewExtension.h"

REGISTER_TYPE(UIElement_SuspectsClueDetailsList);

void UIElement_SuspectsClueDetailsList::Init() {
  btPrevious->onClick.Connect(this, [this] { ClickPrevious(); });
  btNext->onClick.Connect(this, [this] { ClickNext(); });
}

void UIElement_SuspectsClueDetailsList::SetData(const std::vector<Ref<SuspectsClue>>& list) {
  CaseClueManager& clues = *CaseClueManager::Instance();
  Rebuild(suspectsClueDetailsItemList, *suspectsClueDetailsItemPrefab, list,
          [&](auto& dossier, const auto& suspect) {
            dossier.Init(suspect, suspect->IsChat(), clues.IsCollectAllPrisonerClue(),
                         clues.IsChatAllSuspectsClue(), suspect->IsArrest(), clues.IsArrestAllPrisoner());
            dossier.HandRequestsTo(*this);
            dossier.OnClose.Connect(this, [this] { OnClose.Emit(); });
          });
  UpdateElement();
}

void UIElement_SuspectsClueDetailsList::UpdateData(const std::vector<Ref<SuspectsClue>>& list) {
  // Only the sizes are compared, so a list of equal length is taken to hold the same suspects in
  // the same order.
  if (list.size() != suspectsClueDetailsItemList.size()) return SetData(list);
  CaseClueManager& clues = *CaseClueManager::Instance();
  for (const auto& dossier : suspectsClueDetailsItemList) {
    dossier->UpdateData(dossier->Clue->IsChat(), clues.IsCollectAllPrisonerClue(),
                        clues.IsChatAllSuspectsClue(), dossier->Clue->IsArrest(),
                        clues.IsArrestAllPrisoner());
  }
  UpdateElement();
}

void UIElement_SuspectsClueDetailsList::UpdateElement() {
  // With three dossiers, index 0 shows only `btNext`, 1 shows both and 2 only `btPrevious`. An
  // empty list has a last index of -1, so both are hidden.
  btPrevious->node().SetActive(_index > 0);
  btNext->node().SetActive(_index < LastIndex());
}

// An id that no dossier has leaves the page as it is.
void UIElement_SuspectsClueDetailsList::ScrollToId(const std::string& id) {
  for (int i = 0; i <= LastIndex(); ++i) {
    if (suspectsClueDetailsItemList[i]->Clue->Id() == id) return ScrollToIndex(i, false);
  }
}

void UIElement_SuspectsClueDetailsList::ScrollToIndex(int index, bool anim) {
  _index = index;
  // Stops a turn still under way, which would otherwise go on scrolling towards its old page
  // against the new one.
  _turn.Kill();
  _turn = ScrollViewExtension::Focus(this, *scrollRect, suspectsClueDetailsItemList.at(index)->node());
  if (!anim) _turn.Complete();
  UpdateElement();
}

void UIElement_SuspectsClueDetailsList::ClickPrevious() {
  if (_index > 0) ScrollToIndex(_index - 1, true);
}

void UIElement_SuspectsClueDetailsList::ClickNext() {
  if (_index < LastIndex()) ScrollToIndex(_index + 1, true);
}
