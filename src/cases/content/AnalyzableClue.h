#pragma once

#include <chrono>
#include <optional>

#include "cases/content/ClueConfig.h"
#include "platform/base/DateTime.h"

/// A clue that is analysed against the clock and then finished with stars.
class AnalyzableClue final : public ClueConfig {
 public:
  enum class State { UnOwned, UnAnalyzed, Analyzing, Completed, UnLock };

  /// May be absent.
  Ref<DialogueConfig> startDialogueConfig;
  /// In seconds; read it through `WaitTime`.
  int waitTime = 0;
  Ref<DialogueConfig> resultDialogueConfig;
  int finishConsumerStar = 1;

  int WaitTime() const;
  /// When the analysis ends; none before it starts. The setters save.
  std::optional<DateTime> CompleteDateTime() const { return completeDateTime; }
  void SetCompleteDateTime(std::optional<DateTime> moment);
  /// By how much the time left is shown multiplied, after videos have sped the analysis up.
  int AccelerateMultiple() const { return accelerateMultiple; }
  void SetAccelerateMultiple(int multiple);

  /// The time left as the player sees it: a video does not shorten it, but makes it run faster. None unless
  /// the analysis is running.
  std::optional<std::chrono::milliseconds> ShownTimeLeft() const;

  bool IsUnlock() const;
  bool IsCompleted() const;
  /// Never `UnOwned`: the case's lists tell what is owned.
  State GetState() const;

  ClueType GetClueType() const override { return ClueType::Analyzable; }
  void Initialization() override;
  void Describe(Fields& fields) override;

 private:
  std::string CompleteTimeKey() const;
  std::string MultipleKey() const;

  std::optional<DateTime> completeDateTime;
  int accelerateMultiple = 1;
};
