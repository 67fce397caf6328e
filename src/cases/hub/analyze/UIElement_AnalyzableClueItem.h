#pragma once

#include <chrono>

#include "cases/content/AnalyzableClue.h"
#include "core/ui/BaseUIElement.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

/// An analysable clue's card: start, wait or speed up, finish, look. It follows the clue's state by itself.
class UIElement_AnalyzableClueItem final : public BaseUIElement {
 public:
  Ref<Button> btStart, btAccelerate, btFinish, btLook;
  Ref<Image> ivClue;
  Ref<Label> tvName, tvTime, tvFinishStar, tvMultiple, tvAccelerating, tvTip;
  /// Shows `tipContent` while it is held.
  Ref<Node> timeContent;
  Ref<Node> tipContent;

  Ref<AnalyzableClue> Clue;
  /// The button of the current state.
  Ref<Button> btAuto;

  void Init(Ref<AnalyzableClue> clue);
  void UpdateElement() override;

  /// The time left as the card shows it (`AnalyzableClue::ShownTimeLeft`).
  std::optional<std::chrono::milliseconds> GetAnalysisTime() const { return Clue->ShownTimeLeft(); }
  /// In words, such as "1m 20s".
  static std::string GetTimeSpanFormat(std::chrono::milliseconds span);

 protected:
  void OnUpdate(float seconds) override;

 private:
  void ClickStart();
  void ClickAccelerate();
  void ClickFinish();
  void ClickLook();
  void DownTimeContent();
  void ShowTime();
  void ReportAnalysis(std::string_view moment) const;

  AnalyzableClue::State _currentState = AnalyzableClue::State::UnOwned;

  FIELDS(BaseUIElement, btStart, btAccelerate, btFinish, btLook, ivClue, tvName, tvTime, tvFinishStar,
         tvMultiple, tvAccelerating, tvTip, timeContent, tipContent)
};
