/*
 * Wraps SQLite's C calls, passing the result codes through Check, which turns a failure into a
 * DatabaseError; only RollBack ignores its result.
 */
#include "host/storage/Database.h"

Database::Database(const std::filesystem::path& file) {
  sqlite3* connection = nullptr;
  const int result = sqlite3_open(file.c_str(), &connection);
  // Taken over before the check: SQLite usually hands out a connection even when opening fails. It
  // holds the message that Check reads, and it must still be closed.
  _connection.reset(connection);
  Check(result);
}

Database::Statement Database::Prepare(const char* sql) const {
  sqlite3_stmt* statement = nullptr;
  Check(sqlite3_prepare_v2(_connection.get(), sql, -1, &statement, nullptr));
  return Statement(statement);
}

bool Database::Step(const Statement& statement) const {
  const int result = sqlite3_step(statement.get());
  Check(result);
  return result == SQLITE_ROW;
}

void Database::Execute(const char* sql) const {
  Check(sqlite3_exec(_connection.get(), sql, nullptr, nullptr, nullptr));
}

// With no transaction open, ROLLBACK is itself an error. Throwing it here would also hide the
// failure that a caller is rolling back for.
void Database::RollBack() const { sqlite3_exec(_connection.get(), "ROLLBACK", nullptr, nullptr, nullptr); }

void Database::Check(int result) const {
  if (result == SQLITE_OK || result == SQLITE_ROW || result == SQLITE_DONE) return;
  // Our statements are sound, so a plain error means that the tables are not ours.
  const bool damaged = result == SQLITE_CORRUPT || result == SQLITE_NOTADB || result == SQLITE_ERROR;
  throw DatabaseError(sqlite3_errmsg(_connection.get()), damaged);
}
