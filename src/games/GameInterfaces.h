#pragma once

#include "platform/base/Signal.h"

class Node;

/// The three layers that a game's effects are placed on, from back to front.
class IGamePanel {
 public:
  virtual Node& GetTipBgContent() const = 0;
  virtual Node& GetTipCenterContent() const = 0;
  virtual Node& GetTipForeContent() const = 0;

 protected:
  ~IGamePanel() = default;
};

/// A game's score.
class IGameScore {
 public:
  virtual void AddScore(int score) = 0;
  virtual int GetScore() const = 0;

 protected:
  ~IGameScore() = default;
};

/// A game's multiplier, which each find raises by a step and which time wears down.
class IGameScoreMultiple {
 public:
  virtual void Init() = 0;
  virtual void AddMultiple() = 0;
  virtual void AddMultipleAnim() = 0;
  virtual void SetAutoReduce(bool enable) = 0;
  /// From 1.
  virtual int GetMultiple() const = 0;
  virtual void Reset() = 0;

 protected:
  ~IGameScoreMultiple() = default;
};

/// A game's countdown, in seconds.
class IGameTime {
 public:
  virtual void Init(int time) = 0;
  /// Makes the game untimed.
  virtual void SetInfinite() = 0;
  virtual void StartTime() = 0;
  virtual void Pause() = 0;
  /// Unlike a pause, only `AddTime` undoes it.
  virtual void Stop() = 0;
  virtual void Resume() = 0;
  virtual void AddTime(float time) = 0;
  /// The whole seconds left.
  virtual int GetCurrentTime() const = 0;
  virtual int GetUseTime() const = 0;

  Signal<> onTimerComplete;

 protected:
  ~IGameTime() = default;
};
