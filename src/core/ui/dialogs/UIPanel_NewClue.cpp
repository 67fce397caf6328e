/*
 * Shows the picture and the translated name of one clue. SetArguments has to run before Init,
 * which reads the clue stored there.
 */
#include "core/ui/dialogs/UIPanel_NewClue.h"

#include "cases/content/ClueConfig.h"
#include "core/analytics/BuriedPointHelper.h"
#include "core/ui/widgets/Extensions.h"

REGISTER_TYPE(UIPanel_NewClue);

void UIPanel_NewClue::SetArguments(const Args& arguments) { clueConfig = arguments.at(0).As<ClueConfig>(); }

void UIPanel_NewClue::Init() {
  Enter();
  OnReportedClick(this, *btContinue, "新线索页面点击继续", [this] { Leave(); });
  ivClue->SetSprite(clueConfig->GetTranslationImage());
  tvName->SetText(Translation(clueConfig->clueName));
}
