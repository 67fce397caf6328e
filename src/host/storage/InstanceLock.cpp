#include "host/storage/InstanceLock.h"

#include <sys/file.h>

#include <cerrno>
#include <system_error>

InstanceLock::InstanceLock(const std::filesystem::path& dataFolder) {
  std::error_code error;
  std::filesystem::create_directories(dataFolder, error);
  // "e" keeps a browser that the game opens from inheriting the lock.
  _file.reset(std::fopen((dataFolder / "lock").c_str(), "ae"));
  if (!_file)
    throw std::system_error(errno, std::generic_category(), "Can't write to " + dataFolder.string());
  if (flock(fileno(_file.get()), LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
    throw std::runtime_error("The game is already running.");
  }
}
