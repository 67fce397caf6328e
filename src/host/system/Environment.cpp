/*
 * Works out the game's folders from the environment, the user database and /proc, without creating
 * them.
 */
#include "host/system/Environment.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>

namespace fs = std::filesystem;

namespace Environment {
namespace {

fs::path Home() {
  if (const std::string home = Variable("HOME"); !home.empty()) return home;
  if (const passwd* user = getpwuid(getuid())) return user->pw_dir;
  throw std::runtime_error("Can't find the home folder: set HOME.");
}

fs::path UserFolder(const char* variable, const char* belowHome) {
  const fs::path chosen = Variable(variable);
  // An unset, empty or relative variable isn't an absolute path, so the home folder is used:
  // "/data" gives "/data/lamplight", while "data" gives ".local/share/lamplight" below home for
  // DataFolder.
  return (chosen.is_absolute() ? chosen : Home() / belowHome) / "lamplight";
}

}  // namespace

std::string Variable(const char* name) {
  const char* value = std::getenv(name);
  return value ? value : "";
}

// The link leads to the running executable, whatever the working directory is.
fs::path InstallFolder() { return fs::read_symlink("/proc/self/exe").parent_path(); }

fs::path DataFolder() { return UserFolder("XDG_DATA_HOME", ".local/share"); }

fs::path ConfigFolder() { return UserFolder("XDG_CONFIG_HOME", ".config"); }

}  // namespace Environment
