/*
 * Carries out what follows a dialogue, either closing its panel or sending a level index through
 * EventHelper.
 */
#include "cases/content/DialogueCompleteEvent.h"

#include "core/EventHelper.h"
#include "core/ui/UIPanelManager.h"
#include "core/ui/cover/PanelSwitcher.h"

REGISTER_TYPE(CompleteEvent_Pop);
REGISTER_TYPE(CompleteEvent_PushGameIndex);

DEFINE_FIELDS(CompleteEvent_PushGameIndex, DialogueCompleteEvent, index)

void CompleteEvent_Pop::Send() {
  // The panel is popped before the cover switches, and uEvent's listeners run after both calls.
  UIPanelManager::Instance()->Pop();
  PanelSwitcher::Instance()->SwitchOut();
  uEvent.Emit();
}

void CompleteEvent_PushGameIndex::Send() {
  EventHelper::Instance()->SendDialogueComplete(DialogueCompleteEventType::PushGameIndex, {index});
}
