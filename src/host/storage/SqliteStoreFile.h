#pragma once

#include <filesystem>
#include <memory>

#include "platform/device/Store.h"

class Database;
struct sqlite3;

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

  class Checkpointer;
  static int OnCommit(void* self, sqlite3* connection, const char* name, int pages);

  /// What a write runs, prepared once for the connection's life.
  struct Statements;

  std::filesystem::path _file;
  std::filesystem::path _lastGoodCopy;
  std::unique_ptr<Database> _database;
  /// After the connection, so that they go first.
  std::unique_ptr<Statements> _statements;
  /// After the connection, so that it goes first.
  std::unique_ptr<Checkpointer> _checkpointer;
};
