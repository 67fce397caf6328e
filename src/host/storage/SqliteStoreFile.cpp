#include "host/storage/SqliteStoreFile.h"

#include <fcntl.h>
#include <fmt/core.h>
#include <unistd.h>

#include <condition_variable>
#include <mutex>
#include <thread>

#include "host/storage/Database.h"
#include "platform/base/Log.h"

namespace fs = std::filesystem;

namespace {

/// The log's length, in pages, from which it is written back into the file: SQLite's own default.
constexpr int kCheckpointPages = 1000;
/// Where the commit writes it back itself, as the writes have kept ahead of the checkpointer.
constexpr int kLongestLog = 4 * kCheckpointPages;

fs::path WithSuffix(fs::path file, const std::string& suffix) { return file += suffix; }

std::string ReadText(sqlite3_stmt* row, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(row, column));
  return text ? std::string(text, sqlite3_column_bytes(row, column)) : std::string();
}

StoredValue ReadValue(sqlite3_stmt* row, int column) {
  const int type = sqlite3_column_type(row, column);
  if (type == SQLITE_INTEGER) return sqlite3_column_int(row, column);
  if (type == SQLITE_FLOAT) return static_cast<float>(sqlite3_column_double(row, column));
  return ReadText(row, column);
}

void Bind(sqlite3_stmt* statement, int slot, int value) { sqlite3_bind_int(statement, slot, value); }
void Bind(sqlite3_stmt* statement, int slot, float value) { sqlite3_bind_double(statement, slot, value); }
void Bind(sqlite3_stmt* statement, int slot, const std::string& value) {
  sqlite3_bind_text(statement, slot, value.data(), static_cast<int>(value.size()), SQLITE_STATIC);
}

/// Steps a kept statement through, and readies it for the next time whatever happens.
void Run(const Database& database, const Database::Statement& statement) {
  struct Reset {
    ~Reset() {
      sqlite3_reset(statement);
      sqlite3_clear_bindings(statement);
    }
    sqlite3_stmt* statement;
  } reset{statement.get()};
  database.Step(statement);
}

/// Gives a finished draft its real name, once it is safely on the disk.
void Publish(const fs::path& draft, const fs::path& file) {
  if (const int descriptor = open(draft.c_str(), O_RDONLY | O_CLOEXEC); descriptor >= 0) {
    fsync(descriptor);
    close(descriptor);
  }
  fs::rename(draft, file);
}

}  // namespace

/// Writes the log back into the file, on a thread and a connection of its own. That waits for the disk twice,
/// which can take many frames' time, and the game commits at the end of a frame; its writes go on meanwhile.
class SqliteStoreFile::Checkpointer {
 public:
  explicit Checkpointer(fs::path file) : _file(std::move(file)), _thread([this] { Run(); }) {}
  ~Checkpointer() {
    {
      const std::lock_guard lock(_mutex);
      _stopping = true;
    }
    _wake.notify_one();
    _thread.join();
  }
  void Ask() {
    {
      const std::lock_guard lock(_mutex);
      _asked = true;
    }
    _wake.notify_one();
  }

 private:
  void Run() {
    // Opened only when first needed, and closed before the game's own connection.
    std::unique_ptr<Database> database;
    std::unique_lock lock(_mutex);
    while (true) {
      _wake.wait(lock, [this] { return _asked || _stopping; });
      if (_stopping) return;
      _asked = false;
      lock.unlock();
      try {
        if (!database) {
          database = std::make_unique<Database>(_file);
          // A connection knows that the file keeps a log only once it has read it.
          database->Execute("PRAGMA journal_mode = WAL");
        }
        // What can't be done now, as when the disk refuses, is done at the next ask or when the game closes.
        sqlite3_wal_checkpoint_v2(database->connection(), nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr,
                                  nullptr);
      } catch (const DatabaseError&) {
        database.reset();
      }
      lock.lock();
    }
  }

  const fs::path _file;
  std::mutex _mutex;
  std::condition_variable _wake;
  bool _asked = false, _stopping = false;
  std::thread _thread;
};

struct SqliteStoreFile::Statements {
  explicit Statements(const Database& database)
      : begin(database.Prepare("BEGIN IMMEDIATE")),
        commit(database.Prepare("COMMIT")),
        replace(database.Prepare("REPLACE INTO prefs(key, value) VALUES (?, ?)")),
        remove(database.Prepare("DELETE FROM prefs WHERE key = ?")) {}

  Database::Statement begin, commit, replace, remove;
};

int SqliteStoreFile::OnCommit(void* self, sqlite3* connection, const char* /*name*/, int pages) {
  auto& store = *static_cast<SqliteStoreFile*>(self);
  if (pages >= kLongestLog || (pages >= kCheckpointPages && !store._checkpointer)) {
    sqlite3_wal_checkpoint_v2(connection, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
  } else if (pages >= kCheckpointPages) {
    store._checkpointer->Ask();
  }
  return SQLITE_OK;
}

SqliteStoreFile::SqliteStoreFile(const fs::path& dataFolder)
    : _file(dataFolder / "progress.db"), _lastGoodCopy(dataFolder / "progress.last-good.db") {
  // SQLite takes a file that was cut to nothing for a new one. A missing file is a player starting afresh.
  const bool emptied = fs::exists(_file) && fs::file_size(_file) == 0 && fs::exists(_lastGoodCopy);
  if (emptied) SetAside();
  if (emptied || !Open()) {
    RestoreLastGoodCopy();
    if (!Open() && !Open()) throw std::runtime_error("Can't make a new " + _file.string());
  }
  MakeLastGoodCopy();
  _checkpointer = std::make_unique<Checkpointer>(_file);
}

// The checkpointer goes first; closing the connection then writes back what is left.
SqliteStoreFile::~SqliteStoreFile() = default;

bool SqliteStoreFile::Open() {
  try {
    _database = std::make_unique<Database>(_file);
    _database->Execute(
        "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs(key TEXT PRIMARY KEY, value)");
    // In place of SQLite's own checkpoints, which it would run in the commit.
    sqlite3_wal_hook(_database->connection(), &OnCommit, this);
    const Database::Statement check = _database->Prepare("PRAGMA integrity_check(1)");
    _database->Step(check);
    if (const std::string verdict = ReadText(check.get(), 0); verdict != "ok")
      throw DatabaseError(verdict, true);
    ReadAll();
    _statements = std::make_unique<Statements>(*_database);
    return true;
  } catch (const DatabaseError& error) {
    if (!error.damaged)
      throw std::runtime_error(fmt::format("Can't open {}: {}", _file.string(), error.what()));
  }
  _statements.reset();
  _database.reset();
  SetAside();
  return false;
}

void SqliteStoreFile::SetAside() const {
  int number = 1;
  const auto aside = [&] { return _file.parent_path() / fmt::format("progress.damaged-{}.db", number); };
  while (fs::exists(aside())) ++number;
  for (const char* part : {"-wal", "-shm", ""}) {
    if (fs::exists(WithSuffix(_file, part))) fs::rename(WithSuffix(_file, part), WithSuffix(aside(), part));
  }
  Log::Error(
      fmt::format("[Store] {} is damaged; it is kept as {}", _file.string(), aside().filename().string()));
}

void SqliteStoreFile::RestoreLastGoodCopy() const {
  if (!fs::exists(_lastGoodCopy)) return;
  const fs::path draft = WithSuffix(_file, ".new");
  fs::copy_file(_lastGoodCopy, draft, fs::copy_options::overwrite_existing);
  Publish(draft, _file);
  Log::Warning("[Store] Going on from the copy made at the last good launch");
}

void SqliteStoreFile::MakeLastGoodCopy() const {
  const fs::path draft = WithSuffix(_lastGoodCopy, ".new");
  try {
    fs::remove(draft);
    const Database::Statement copy = _database->Prepare("VACUUM INTO ?");
    Bind(copy.get(), 1, draft.native());
    _database->Step(copy);
    Publish(draft, _lastGoodCopy);
  } catch (const std::runtime_error& error) {
    Log::Warning(fmt::format("[Store] Can't make a copy of the progress: {}", error.what()));
  }
}

StoreFile::Values SqliteStoreFile::ReadAll() {
  Values values;
  const Database::Statement rows = _database->Prepare("SELECT key, value FROM prefs");
  while (_database->Step(rows)) values.emplace(ReadText(rows.get(), 0), ReadValue(rows.get(), 1));
  return values;
}

void SqliteStoreFile::Write(const Changes& changes) {
  Statements& kept = *_statements;
  try {
    Run(*_database, kept.begin);
    for (const auto& [key, value] : changes) {
      const Database::Statement& change = value ? kept.replace : kept.remove;
      Bind(change.get(), 1, key);
      if (value) std::visit([&](const auto& held) { Bind(change.get(), 2, held); }, *value);
      Run(*_database, change);
    }
    Run(*_database, kept.commit);
  } catch (const DatabaseError&) {
    _database->RollBack();
    throw;
  }
}
