#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "rig/Process.h"

/// A real nginx on loopback, serving a private view of the built online/ folder.
class WebServer {
 public:
  /// Serves from the start.
  WebServer();
  ~WebServer();

  /// Starts afresh at the same address, with these nginx directives in its server block.
  void Restart(const std::string& directives = {});
  /// Kills it, cutting off whatever it is sending.
  void Stop();

  std::string url() const { return "http://127.0.0.1:" + std::to_string(_port); }
  void Put(const std::string& path, std::string_view bytes);
  void Remove(const std::string& path);
  /// "<status> <path>" of each finished request whose path contains `part`.
  std::vector<std::string> Requests(std::string_view part) const;

 private:
  std::filesystem::path root() const { return _folder.path() / "root"; }

  TemporaryFolder _folder;
  /// Bound for as long as this lives, so that no other test's server takes the port between two starts.
  int _reservation = -1;
  int _port = 0;
  std::optional<Process> _nginx;
};
