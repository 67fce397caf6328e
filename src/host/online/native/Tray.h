#pragma once

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

/// The desktop's notification daemon. Its calls block, and without a daemon they only log.
class Tray {
 public:
  explicit Tray(std::string appName) : _appName(std::move(appName)) {}

  void Show(const std::string& title, const std::string& text, const std::filesystem::path& icon, bool quiet);
  void CloseAll();

 private:
  std::string _appName;
  std::vector<std::unique_ptr<void, void (*)(void*)>> _shown;
};
