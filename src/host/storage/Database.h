#pragma once

#include <sqlite3.h>

#include <filesystem>
#include <stdexcept>

#include "host/Handle.h"

struct DatabaseError : std::runtime_error {
  DatabaseError(const std::string& what, bool fileIsDamaged)
      : std::runtime_error(what), damaged(fileIsDamaged) {}

  /// Whether the file's contents are at fault, rather than the disk, a lock or the permissions.
  bool damaged;
};

/// An open SQLite file. Every failure is a `DatabaseError`.
class Database {
 public:
  using Statement = Handle<sqlite3_stmt, sqlite3_finalize>;

  explicit Database(const std::filesystem::path& file);

  Statement Prepare(const char* sql) const;
  /// Whether there is another row.
  bool Step(const Statement& statement) const;
  void Execute(const char* sql) const;
  /// Undoes the open transaction, if there is one.
  void RollBack() const;
  sqlite3* connection() const { return _connection.get(); }

 private:
  void Check(int result) const;

  Handle<sqlite3, sqlite3_close> _connection;
};
