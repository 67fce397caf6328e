#pragma once

#include "platform/assets/Asset.h"
#include "platform/base/Signal.h"

/// What happens when a dialogue ends.
struct DialogueCompleteEvent : Config {
  virtual void Send() = 0;
};

/// Closes the dialogue and opens the cover.
struct CompleteEvent_Pop final : DialogueCompleteEvent {
  Signal<> uEvent;

  void Send() override;
};

/// Asks for a level in place of the dialogue.
struct CompleteEvent_PushGameIndex final : DialogueCompleteEvent {
  /// A position in the case's level list.
  int index = 0;

  void Send() override;
  void Describe(Fields& fields) override;
};
