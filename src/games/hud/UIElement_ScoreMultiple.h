#pragma once

#include "core/ui/BaseUIElement.h"
#include "games/GameInterfaces.h"
#include "platform/Engine.h"

/// The multiplier's bar, whose fill is its state: every step that the fill reaches into adds one.
class UIElement_ScoreMultiple final : public BaseUIElement, public IGameScoreMultiple {
 public:
  /// Seconds to lose one step.
  static constexpr float reduceOneTime = 3;

  Ref<Image> progress;
  /// One for each step; at most three.
  std::vector<Ref<Label>> tvGroup;

  void Init() override;
  void AddMultiple() override { progress->SetFillAmount(progress->fillAmount() + step); }
  void AddMultipleAnim() override;
  void SetAutoReduce(bool enable) override { autoReduce = enable; }
  int GetMultiple() const override;
  void Reset() override { progress->SetFillAmount(0); }
  void UpdateElement() override {}

 protected:
  void OnFixedUpdate() override;

 private:
  float step = 0;
  bool autoReduce = false;

  FIELDS(BaseUIElement, progress, tvGroup)
};
