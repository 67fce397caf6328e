#pragma once

#include "bench/Desktop.h"
#include "platform/base/Json.h"
#include "rig/Places.h"

// The measurements of the real executable on the desktop.

/// A player who has played the series as far as the bot gets, and so launches onto a home screen with nothing
/// new on it to call for attention.
class ReturningPlayer {
 public:
  ReturningPlayer();

  /// For XDG_DATA_HOME and XDG_CONFIG_HOME.
  const std::filesystem::path& home() const { return _home.path(); }
  /// Whether the game has noted its first frame since `ForgetLog`.
  bool HasShown() const;
  void ForgetLog() const;
  /// How many of the rig's frames, on the home screen once the doors have opened, changed the picture.
  const std::string& stillness() const { return _stillness; }

 private:
  TemporaryFolder _home;
  std::string _stillness;
};

/// Launch to first frame of the game and of a bare window of the same size, in turns: {"game": [seconds…],
/// "bare": [seconds…], "bareMemory"}.
Json TimeLaunches(const Desktop& desktop, const ReturningPlayer& player);

/// The game's share of a core on its home screen once that is still, and then hidden: {"still", "hidden",
/// "hiddenHow"}.
Json MeasureIdle(const Desktop& desktop, const ReturningPlayer& player);

/// The floor of a moving screen: a bare window of this size drawing one blended picture of its own size over
/// the whole of it at 60 frames a second. {"cores": its processor seconds a second, "seconds", "fps",
/// "drew": what it says of its frames}.
Json MeasureFloor(const Desktop& desktop, Vec2 size);
