/*
 * Passes the currently owned identifiable clues to the list, as a full rebuild first and as a
 * lighter update later.
 */
#include "cases/hub/identify/UIElement_Identify.h"

#include "cases/progress/CaseClueManager.h"

REGISTER_TYPE(UIElement_Identify);

void UIElement_Identify::GetData() {
  uiElementIdentifiableClueList->SetData(CaseClueManager::Instance()->GetOwnedIdentifiableClueList());
}

void UIElement_Identify::UpdateData() {
  uiElementIdentifiableClueList->UpdateData(CaseClueManager::Instance()->GetOwnedIdentifiableClueList());
}
