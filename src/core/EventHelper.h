#pragma once

#include "core/Args.h"
#include "core/Singletons.h"

enum class DialogueCompleteEventType { PushGameIndex = 1 };
ENUM_NAMES(DialogueCompleteEventType, PushGameIndex)

enum class HomeEventType { ChangeTab = 0, ChangePage = 1 };
ENUM_NAMES(HomeEventType, ChangeTab, ChangePage)

/// Sends the typed events on `EventManager`, under the names of their members.
class EventHelper final : public Singleton<EventHelper> {
 public:
  void SendDialogueComplete(DialogueCompleteEventType type, const Args& args);
  void SendCaseHomeChangeTab(const Args& tabIndexAndData);
  void SendCaseHomeChangePage(const Args& tabIndexAndData);
};
