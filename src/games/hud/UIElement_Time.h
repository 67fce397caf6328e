#pragma once

#include "core/ui/widgets/CountdownTimer.h"
#include "games/GameInterfaces.h"
#include "platform/Engine.h"

/// The countdown, which changes colour and pulses through its last seconds.
class UIElement_Time final : public BaseBehaviour, public IGameTime {
 public:
  Ref<Label> tvTime;
  Color normalTextColor;
  /// Shown in place of the time in an untimed game.
  Ref<Node> infinite;

  void Init(int time) override;
  void SetInfinite() override;
  void StartTime() override;
  void Pause() override;
  void Stop() override;
  void Resume() override;
  void AddTime(float time) override { countdownTimer->AddTime(time); }
  int GetCurrentTime() const override { return currentTime; }
  int GetUseTime() const override;

 private:
  void Tick(float elapsed);
  bool warning() const;

  Ref<CountdownTimer> countdownTimer;
  bool boInfinite = false;
  int currentTime = 0;
  Sequence sequence;

  FIELDS(BaseBehaviour, tvTime, normalTextColor, infinite)
};
