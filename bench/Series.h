#pragma once

#include <functional>
#include <string>

class Bot;

/// How far the bot got through the series.
struct SeriesEnd {
  static constexpr int kCases = 12;

  /// -1 before the first.
  int lastSolved = -1;
  /// Why it stopped short of the last case; empty when it did not.
  std::string stop;

  bool complete() const { return lastSolved == kCases - 1; }
};

/// Plays the series with the bot from wherever the running game is, case by case, for as long as there is a
/// case to play. After each solved case `goOn` is asked whether to carry on.
SeriesEnd PlaySeries(Bot& bot, const std::function<bool(int solved)>& goOn = {});
