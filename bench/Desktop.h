#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "rig/Process.h"
#include "rig/VirtualDisplay.h"

/// The X display that the benchmark's windows open on: the one that DISPLAY names or, without one, a server
/// of its own. It starts the game and the bare window there.
class Desktop {
 public:
  Desktop();

  /// Whether the server is the benchmark's own.
  bool virtualServer() const { return _server != nullptr; }
  /// Starts one of the benchmark's own executables, or the game's, with no sound device and no desktop
  /// services to disturb it.
  std::unique_ptr<Process> Start(std::vector<std::string> command) const;
  /// The real game, with its data and settings in this folder.
  std::unique_ptr<Process> StartGame(const std::filesystem::path& home) const;
  /// Runs xdotool and gives its output, or nothing when it fails.
  std::optional<std::string> Do(std::vector<std::string> words) const;

 private:
  std::unique_ptr<VirtualDisplay> _server;
  std::string _name;
};

/// Waits, in steps of a millisecond, until the condition holds. False when it did not within the time.
bool Await(const std::function<bool()>& condition, double mostSeconds);
