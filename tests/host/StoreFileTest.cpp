/*
 * Drives the SQLite-backed store file, and the Store in front of it, through reopening, kills,
 * damage, refused writes and locks, and reads back what is left. Most tests write through one
 * object and then read the folder through a fresh one, so that what they compare came from the
 * disk. Two helpers stand in for the disk: SyncWatch slips under SQLite and records the threads
 * that sync, while GatedFile replaces the file altogether and holds writes until the test lets
 * them through. The fixture's log shows which failures were reported.
 */
#include <gmock/gmock.h>
#include <sqlite3.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <condition_variable>
#include <csignal>
#include <map>
#include <mutex>
#include <set>
#include <thread>

#include "host/storage/Database.h"
#include "host/storage/FolderPackage.h"
#include "host/storage/InstanceLock.h"
#include "host/storage/SqliteStoreFile.h"
#include "rig/LogRecorder.h"
#include "rig/Places.h"

namespace {

namespace fs = std::filesystem;
using testing::HasSubstr;

constexpr int kKeysPerStep = 40;

// Appends to the name itself, with no separator: "progress.db" and "-wal" give "progress.db-wal",
// and an empty suffix gives the file itself.
fs::path WithSuffix(fs::path file, const char* suffix) { return file += suffix; }

class StoreFileTest : public testing::Test {
 protected:
  StoreFile::Values Reopen() const { return SqliteStoreFile(folder.path()).ReadAll(); }

  // Must stay declared before the path below, whose initializer reads it.
  TemporaryFolder folder;
  const fs::path file = folder.path() / "progress.db";
  LogRecorder log;
};

/// Commits one step after another for ever, each across many keys and pages, and tells a pipe of each.
[[noreturn]] void WriteSteps(const fs::path& folder, int pipe) {
  SqliteStoreFile file(folder);
  Store store(file);
  while (true) {
    // Counts on from the step that the folder already holds, so the numbers keep rising from one
    // round of kills to the next.
    const int step = store.GetInt("step") + 1;
    store.SetInt("step", step);
    for (int key = 0; key < kKeysPerStep; ++key) {
      // The number comes first so that std::stoi can read it back and stop at the padding. With 40
      // keys, the padding alone makes 28,000 bytes a step.
      store.SetString(std::to_string(key), std::to_string(step) + std::string(700, ' '));
    }
    store.Save();
    // The number goes into the pipe after the flush has succeeded, so whoever reads it knows that
    // step to be committed. _exit leaves without running the test program's own cleanup in the
    // forked child.
    if (!store.Flush() || write(pipe, &step, sizeof step) < 0) _exit(1);
  }
}

TEST_F(StoreFileTest, KeepsEachValueWithItsType) {
  // The length is given because the text holds a zero byte, at which a plain C string would end:
  // three bytes for the character, then the quote, the zero and the semicolon make 6.
  const StoreFile::Values values{
      {"int", -7}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {"名字", std::string("林'\0;", 6)}};
  {
    SqliteStoreFile store(folder.path());
    // "int" is text at first, so the next write has to replace the type along with the value.
    store.Write({{"gone", 1}, {"int", "was text"}});
    store.Write({values.begin(), values.end()});
    store.Write({{"gone", std::nullopt}});
  }
  EXPECT_EQ(Reopen(), values);
}

TEST_F(StoreFileTest, AKillDuringWritesLeavesEveryCommittedStepWhole) {
  for (int round = 0; round < 25; ++round) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    const pid_t writer = fork();
    if (writer == 0) WriteSteps(folder.path(), ends[1]);
    // The parent must give up its own writing end, or the draining loop below would never see the
    // pipe end once the writer is dead.
    close(ends[1]);

    int committed = 0;
    ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
    // Waits from 0 to 17,520 microseconds over the 25 rounds, so that the kill lands at different
    // points of a step.
    usleep(round * 730);
    kill(writer, SIGKILL);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    waitpid(writer, nullptr, 0);
    close(ends[0]);

    const StoreFile::Values values = Reopen();
    const int step = std::get<int>(values.at("step"));
    // The kill can fall between a commit and its message. If the last number read was 7, the file
    // may hold step 7 or step 8, but nothing else.
    EXPECT_THAT(step, testing::AnyOf(committed, committed + 1));
    for (int key = 0; key < kKeysPerStep; ++key) {
      ASSERT_EQ(std::stoi(std::get<std::string>(values.at(std::to_string(key)))), step);
    }
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

/// While it lives, every file that SQLite opens tells which threads waited for the disk.
class SyncWatch {
 public:
  // Copies the default file system layer, changes its name and its open call, and registers the
  // copy as the new default, so that databases opened without naming a layer pass through it.
  SyncWatch() : _real(*sqlite3_vfs_find(nullptr)), _watching(_real) {
    _watching.zName = "sync-watch";
    _watching.pAppData = this;
    _watching.xOpen = &Open;
    sqlite3_vfs_register(&_watching, 1);
  }
  // Connections opened meanwhile still point at the unregistered layer, so they have to be closed
  // before this object goes.
  ~SyncWatch() { sqlite3_vfs_unregister(&_watching); }
  SyncWatch(const SyncWatch&) = delete;
  SyncWatch& operator=(const SyncWatch&) = delete;

  void Forget() {
    const std::lock_guard lock(_mutex);
    _threads.clear();
  }
  bool WaitedOn(std::thread::id thread) {
    const std::lock_guard lock(_mutex);
    return _threads.contains(thread);
  }

 private:
  static int Open(sqlite3_vfs* vfs, const char* name, sqlite3_file* file, int flags, int* flagsOut) {
    auto& self = *static_cast<SyncWatch*>(vfs->pAppData);
    // The real layer is passed on in place of the copy, whose pAppData has been changed to point
    // here.
    const int result = self._real.xOpen(&self._real, name, file, flags, flagsOut);
    if (result != SQLITE_OK || !file->pMethods) return result;
    const std::lock_guard lock(_mutex);
    // Every file of one kind shares its methods; each kind gets a watching copy.
    auto [watching, added] = _methods.try_emplace(file->pMethods, *file->pMethods);
    if (added) watching->second.xSync = &Sync;
    // Sync finds the way back to the real methods through this. Both sides may be kept as pointers
    // because a std::map doesn't move its elements when others are added.
    _realMethods.try_emplace(&watching->second, file->pMethods);
    file->pMethods = &watching->second;
    return result;
  }
  static int Sync(sqlite3_file* file, int flags) {
    const sqlite3_io_methods* real = nullptr;
    {
      // The lock ends before the real sync starts, so a slow disk doesn't hold up other threads
      // that open or sync files.
      const std::lock_guard lock(_mutex);
      real = _realMethods.at(file->pMethods);
      _threads.insert(std::this_thread::get_id());
    }
    return real->xSync(file, flags);
  }

  sqlite3_vfs& _real;
  sqlite3_vfs _watching;
  // Shared by the class because SQLite hands Sync a file and flags, with no pointer to the watch.
  static inline std::mutex _mutex;
  static inline std::set<std::thread::id> _threads;
  static inline std::map<const sqlite3_io_methods*, sqlite3_io_methods> _methods;
  static inline std::map<const sqlite3_io_methods*, const sqlite3_io_methods*> _realMethods;
};

TEST_F(StoreFileTest, TheLogIsWrittenBackIntoTheFileApartFromTheCommits) {
  SyncWatch disk;
  SqliteStoreFile store(folder.path());
  // Making the file waits for the disk, as it should.
  disk.Forget();
  const auto size = [&](const char* suffix) { return fs::file_size(WithSuffix(file, suffix)); };
  // Well past the length from which the log is written back, but short of where a commit would do it itself.
  constexpr int kSteps = 600;
  for (int step = 0; step < kSteps; ++step)
    store.Write({{"page " + std::to_string(step), std::string(6000, 'x')}});
  // A value of 6000 bytes can't fit in one page of 4096, so each step logs at least two pages: 600
  // steps make 1200 or more, above the 1000 asked for here.
  EXPECT_GT(size("-wal"), 1000u * 4096);

  // With no commit to ask for it, the file takes in all that the log holds, up to its last page.
  std::uintmax_t whole = 0;
  {
    const Database reader(file);
    const Database::Statement pages = reader.Prepare("PRAGMA page_count");
    reader.Step(pages);
    whole = sqlite3_column_int64(pages.get(), 0) * 4096;
  }
  // The writing back happens on its own time, so the test polls for it, and the deadline turns a
  // missing one into a failure instead of a hang.
  const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(30);
  while (size("") != whole && std::chrono::steady_clock::now() < deadline) {
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
  EXPECT_EQ(size(""), whole);

  // No commit waited for the disk.
  EXPECT_FALSE(disk.WaitedOn(std::this_thread::get_id()));
  store.Write({{"last", 1}});
  EXPECT_EQ(Reopen().size(), kSteps + 1u);
}

TEST_F(StoreFileTest, ADamagedFileIsSetAsideAndTheLastGoodLaunchTakesItsPlace) {
  SqliteStoreFile(folder.path()).Write({{"stars", 5}, {"filler", std::string(20000, 'x')}});
  const StoreFile::Values atLastLaunch = Reopen();
  const std::string sound = ReadWholeFile(file).value();

  // Four kinds of damage: no database at all, a file cut in half, an empty one, and one whose
  // first page is intact while the second, bytes 4096 to 8191, is overwritten.
  const std::string damages[] = {std::string(5000, '?'), sound.substr(0, sound.size() / 2), "",
                                 std::string(sound).replace(4096, 4096, 4096, '\x7F')};
  int number = 0;
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(++number);
    WriteWholeFile(file, damaged);
    // Compared inside EXPECT_TRUE, so a failure doesn't print the long filler.
    EXPECT_TRUE(Reopen() == atLastLaunch);
    EXPECT_TRUE(ReadWholeFile(folder.path() / ("progress.damaged-" + std::to_string(number) + ".db")) ==
                damaged);
  }
  EXPECT_THAT(log.Errors(), testing::AllOf(testing::SizeIs(number), testing::Each(HasSubstr("is damaged"))));
}

TEST_F(StoreFileTest, StartsAfreshWhenTheCopyIsDamagedToo) {
  WriteWholeFile(file, std::string(5000, '?'));
  WriteWholeFile(folder.path() / "progress.last-good.db", std::string(5000, '!'));
  SqliteStoreFile(folder.path()).Write({{"stars", 1}});
  EXPECT_EQ(Reopen(), (StoreFile::Values{{"stars", 1}}));
  // Number 2 exists because both the file and its copy were set aside, each under its own number.
  EXPECT_TRUE(fs::exists(folder.path() / "progress.damaged-2.db"));
}

TEST_F(StoreFileTest, AWriteThatTheDiskRefusesIsLoggedAndTriedAgain) {
  SqliteStoreFile disk(folder.path());
  Store store(disk);
  store.SetInt("a", 1);
  store.SetString("b", std::string(400'000, 'x'));
  store.Save();

  rlimit roomy{};
  getrlimit(RLIMIT_FSIZE, &roomy);
  // Lowers the soft limit and keeps the hard one, so that the old limit can be restored below. The
  // 400,000 bytes of "b" can't fit under 200,000.
  const rlimit full{200'000, roomy.rlim_max};
  // Without this, crossing the limit would kill the process; ignored, it makes the write fail with
  // an error.
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  EXPECT_FALSE(store.Flush());
  // A flush tries the refused write once more, at once, and says so again.
  EXPECT_FALSE(store.Flush());
  EXPECT_TRUE(disk.ReadAll().empty());
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(log.Errors(), testing::SizeIs(1));

  // What is committed meanwhile goes on top of the refused write, not under it.
  store.SetInt("a", 2);
  store.Save();
  store.Commit();
  EXPECT_TRUE(store.Flush());
  const StoreFile::Values values = disk.ReadAll();
  // "b" was set before the refusal and not since, so finding two values shows that the refused
  // write was kept, and "a" being 2 shows the order.
  EXPECT_EQ(values.size(), 2u);
  EXPECT_EQ(values.at("a"), StoredValue(2));
}

/// A file whose writes wait at a gate until the test opens it, and that refuses them while told to.
class GatedFile final : public StoreFile {
 public:
  Values ReadAll() override { return {}; }
  void Write(const Changes& changes) override {
    std::unique_lock lock(_mutex);
    // Counted before the wait, so AwaitArrivals can return while the write is still held. The wait
    // itself releases the mutex, which lets the test call the other methods meanwhile.
    ++_arrived;
    _changed.notify_all();
    _changed.wait(lock, [this] { return _open; });
    // Thrown before anything is stored, so a refused write changes neither the values nor the
    // count of writes.
    if (_refusing) throw std::runtime_error("the disk is full");
    // A deletion is stored as an empty optional instead of removing the key, so a test can see
    // that it arrived.
    for (const auto& [key, value] : changes) _written.insert_or_assign(key, value);
    ++_writes;
  }

  void Open(bool refusing = false) {
    const std::lock_guard lock(_mutex);
    _open = true;
    _refusing = refusing;
    _changed.notify_all();
  }
  void AwaitArrivals(int count) {
    std::unique_lock lock(_mutex);
    _changed.wait(lock, [&] { return _arrived >= count; });
  }
  Changes written() const {
    const std::lock_guard lock(_mutex);
    return _written;
  }
  int writes() const {
    const std::lock_guard lock(_mutex);
    return _writes;
  }

 private:
  mutable std::mutex _mutex;
  std::condition_variable _changed;
  bool _open = false, _refusing = false;
  int _arrived = 0, _writes = 0;
  Changes _written;
};

void SetAndCommit(Store& store, std::string_view key, int value) {
  store.SetInt(key, value);
  store.Save();
  store.Commit();
}

TEST_F(StoreFileTest, ACommitDoesNotWaitForTheDiskAndWhatWaitsIsWrittenTogetherInOrder) {
  // Hides the fixture's path of the same name; nothing here touches the folder.
  GatedFile file;
  {
    Store store(file);
    SetAndCommit(store, "stars", 1);
    // The first write is held at the gate; the frame goes on and reads what it set.
    file.AwaitArrivals(1);
    SetAndCommit(store, "stars", 2);
    SetAndCommit(store, "light", 3);
    store.Delete("light");
    store.Save();
    store.Commit();
    EXPECT_EQ(store.GetInt("stars"), 2);
    EXPECT_FALSE(store.Has("light"));
    EXPECT_EQ(file.writes(), 0);
    file.Open();
    EXPECT_TRUE(store.Flush());
    // The three commits made during the first write went in one more.
    EXPECT_EQ(file.writes(), 2);
    SetAndCommit(store, "last", 4);
    // Its end waits for this last commit, which no one flushed.
  }
  // "light" was set to 3 and then deleted before the gate opened, so the deletion is what remains.
  EXPECT_EQ(file.written(), (StoreFile::Changes{{"stars", 2}, {"light", std::nullopt}, {"last", 4}}));
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StoreFileTest, AWriteRefusedAtTheEndIsReportedAsLost) {
  GatedFile file;
  file.Open(true);
  {
    Store store(file);
    SetAndCommit(store, "stars", 1);
  }
  // The first message comes from the failed write, the second from the store's end, when no later
  // try is left.
  EXPECT_THAT(log.Errors(), testing::ElementsAre(HasSubstr("will be tried again"), HasSubstr("are lost")));
  EXPECT_TRUE(file.written().empty());
}

TEST_F(StoreFileTest, AFileThatIsOnlyLockedIsNotTakenForDamaged) {
  SqliteStoreFile(folder.path()).Write({{"stars", 5}});
  {
    const Database other(file);
    // Holds the lock until the connection closes at the end of the block, after which the same
    // file must read as before.
    other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THROW(Reopen(), std::runtime_error);
  }
  EXPECT_EQ(Reopen(), (StoreFile::Values{{"stars", 5}}));
}

TEST_F(StoreFileTest, OneInstanceAtATimeHasTheFolder) {
  // Optional, so that the lock can be released halfway through the test. Even a second lock from
  // this same process has to be refused until then.
  std::optional<InstanceLock> first(folder.path() / "new");
  EXPECT_THROW(InstanceLock(folder.path() / "new"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(InstanceLock(folder.path() / "new"));
}

}  // namespace
