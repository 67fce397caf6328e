/*
 * Sends each typed event under its EnumName, so a listener must register with that same name; the
 * arguments pass through unchanged, in the order given.
 */
#include "core/EventHelper.h"

#include "core/EventManager.h"

void EventHelper::SendDialogueComplete(DialogueCompleteEventType type, const Args& args) {
  EventManager::Instance()->Send(EnumName(type), args);
}

void EventHelper::SendCaseHomeChangeTab(const Args& tabIndexAndData) {
  EventManager::Instance()->Send(EnumName(HomeEventType::ChangeTab), tabIndexAndData);
}

void EventHelper::SendCaseHomeChangePage(const Args& tabIndexAndData) {
  EventManager::Instance()->Send(EnumName(HomeEventType::ChangePage), tabIndexAndData);
}
