/*
 * Answers from environment variables, the kernel's files and uname, and leaves opening a URL to
 * SDL.
 */
#include "host/system/DesktopSystem.h"

#include <fmt/core.h>
#include <sys/utsname.h>

#include <fstream>

#include "host/sdl/Sdl.h"
#include "host/system/Environment.h"
#include "platform/base/Log.h"

std::string DesktopSystem::Locale() const {
  for (const char* variable : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
    const std::string value = Environment::Variable(variable);
    // Cuts off the encoding, the modifier and further choices: "en_GB.UTF-8" gives "en_GB", and
    // "de:en" gives "de".
    if (!value.empty()) return value.substr(0, value.find_first_of(":.@"));
  }
  return {};
}

std::string DesktopSystem::DeviceModel() const {
  std::string model;
  // Where the file is missing or unreadable, the model stays empty and "PC" stands in.
  std::getline(std::ifstream("/sys/class/dmi/id/product_name"), model);
  return model.empty() ? "PC" : model;
}

std::string DesktopSystem::OperatingSystem() const {
  utsname names{};
  uname(&names);
  return fmt::format("{} {} {}", names.sysname, names.release, names.machine);
}

void DesktopSystem::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Warning(SdlError("Can't open " + url).what());
}
