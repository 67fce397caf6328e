#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/Store.h"

class Database;

/// The player's progress, in `progress.db` of the data folder. Opening a sound file makes a copy of it; a
/// damaged one is set aside and the last copy takes its place.
class SqliteStoreFile final : public StoreFile {
 public:
  /// Throws when the file can't be opened for any reason but damage.
  explicit SqliteStoreFile(const std::filesystem::path& dataFolder);
  ~SqliteStoreFile() override;

  Values ReadAll() override;
  void Write(const Changes& changes) override;

 private:
  /// False when the file was damaged and has been set aside.
  bool Open();
  void SetAside() const;
  void RestoreLastGoodCopy() const;
  void MakeLastGoodCopy() const;

  std::filesystem::path _file;
  std::filesystem::path _lastGoodCopy;
  std::unique_ptr<Database> _database;
};
