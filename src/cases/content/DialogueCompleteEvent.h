#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Signal.h"

/// What happens when a dialogue ends.
class DialogueCompleteEvent : public Config {
 public:
  virtual void Send() = 0;
};

/// Closes the dialogue and opens the cover.
class CompleteEvent_Pop final : public DialogueCompleteEvent {
 public:
  Signal<> uEvent;

  void Send() override;
};

/// Asks for a level in place of the dialogue.
class CompleteEvent_PushGameIndex final : public DialogueCompleteEvent {
 public:
  /// A position in the case's level list.
  int index = 0;

  void Send() override;
  void Describe(Fields& fields) override;
};
