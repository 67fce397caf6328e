/*
 * Chooses an X display and runs commands on it through `env`, which sets each child's variables
 * without touching this process's own. The constructor settles the display's name, and the methods
 * that start processes or call xdotool all pass it on as DISPLAY.
 */
#include "bench/Desktop.h"

#include <chrono>
#include <thread>

#include "host/system/Environment.h"

namespace {

/// A wide desktop, on which the game opens a portrait window with bars beside its canvas: 662×1178 pixels,
/// the size at which its targets were set.
constexpr Vec2 kScreen{1920, 1280};

}  // namespace

Desktop::Desktop() : _name(Environment::Variable("DISPLAY")) {
  // `_server` stays null here, which is how `virtualServer` tells the two cases apart.
  if (!_name.empty()) return;
  _server = std::make_unique<VirtualDisplay>(kScreen);
  _name = _server->name();
}

std::unique_ptr<Process> Desktop::Start(std::vector<std::string> command) const {
  command.insert(command.begin(),
                 {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER", "DISPLAY=" + _name,
                  "SDL_AUDIODRIVER=none-such", "DBUS_SESSION_BUS_ADDRESS=disabled:"});
  return std::make_unique<Process>(command);
}

std::unique_ptr<Process> Desktop::StartGame(const std::filesystem::path& home) const {
  // These settings may come first because Start puts `env` and its own settings before them, and
  // `env` takes assignments up to the first word without '='.
  return Start({"LANGUAGE=en", "XDG_DATA_HOME=" + home.string(), "XDG_CONFIG_HOME=" + home.string(),
                BuildFolder() / "dist/lamplight"});
}

std::optional<std::string> Desktop::Do(std::vector<std::string> words) const {
  words.insert(words.begin(), {"env", "DISPLAY=" + _name, "xdotool"});
  Process tool(words);
  // A success that prints nothing gives an empty string, not nullopt.
  if (tool.Wait() != 0) return std::nullopt;
  return tool.Output();
}

bool Await(const std::function<bool()>& condition, double mostSeconds) {
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(mostSeconds);
  // The condition is tested before the clock, so it gets at least one try even with a limit of
  // zero.
  while (!condition()) {
    if (std::chrono::steady_clock::now() > deadline) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  return true;
}
