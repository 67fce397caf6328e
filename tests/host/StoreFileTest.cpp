#include <gmock/gmock.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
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

class StoreFileTest : public testing::Test {
 protected:
  StoreFile::Values Reopen() const { return SqliteStoreFile(folder.path()).ReadAll(); }

  TemporaryFolder folder;
  const fs::path file = folder.path() / "progress.db";
  LogRecorder log;
};

/// Commits one step after another for ever, each across many keys and pages, and tells a pipe of each.
[[noreturn]] void WriteSteps(const fs::path& folder, int pipe) {
  SqliteStoreFile file(folder);
  Store store(file);
  while (true) {
    const int step = store.GetInt("step") + 1;
    store.SetInt("step", step);
    for (int key = 0; key < kKeysPerStep; ++key) {
      store.SetString(std::to_string(key), std::to_string(step) + std::string(700, ' '));
    }
    store.Save();
    store.Commit();
    if (write(pipe, &step, sizeof step) < 0) _exit(1);
  }
}

TEST_F(StoreFileTest, KeepsEachValueWithItsType) {
  const StoreFile::Values values{
      {"int", -7}, {"float", 2.0f}, {"digits", "12"}, {"empty", ""}, {"名字", std::string("林'\0;", 6)}};
  {
    SqliteStoreFile store(folder.path());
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
    close(ends[1]);

    int committed = 0;
    ASSERT_GT(read(ends[0], &committed, sizeof committed), 0);
    usleep(round * 730);
    kill(writer, SIGKILL);
    while (read(ends[0], &committed, sizeof committed) > 0) continue;
    waitpid(writer, nullptr, 0);
    close(ends[0]);

    const StoreFile::Values values = Reopen();
    const int step = std::get<int>(values.at("step"));
    EXPECT_THAT(step, testing::AnyOf(committed, committed + 1));
    for (int key = 0; key < kKeysPerStep; ++key) {
      ASSERT_EQ(std::stoi(std::get<std::string>(values.at(std::to_string(key)))), step);
    }
  }
  EXPECT_THAT(log.Errors(), testing::IsEmpty());
}

TEST_F(StoreFileTest, TheLogIsWrittenBackIntoTheFileApartFromTheCommits) {
  SqliteStoreFile store(folder.path());
  const auto logPages = [&] { return fs::file_size(folder.path() / "progress.db-wal") / 4096; };
  std::uintmax_t longest = 0;
  // A commit a frame.
  for (int step = 0; step < 1500; ++step) {
    store.Write({{"step", step}});
    longest = std::max(longest, logPages());
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }
  // Written back, the log starts again from its beginning; left alone, it would pass 2,500 pages, and the
  // commits would write it back themselves only at 4,000.
  EXPECT_LT(longest, 1500u);
  EXPECT_EQ(Reopen().at("step"), StoredValue(1499));
}

TEST_F(StoreFileTest, ADamagedFileIsSetAsideAndTheLastGoodLaunchTakesItsPlace) {
  SqliteStoreFile(folder.path()).Write({{"stars", 5}, {"filler", std::string(20000, 'x')}});
  const StoreFile::Values atLastLaunch = Reopen();
  const std::string sound = ReadWholeFile(file).value();

  const std::string damages[] = {std::string(5000, '?'), sound.substr(0, sound.size() / 2), "",
                                 std::string(sound).replace(4096, 4096, 4096, '\x7F')};
  int number = 0;
  for (const std::string& damaged : damages) {
    SCOPED_TRACE(++number);
    WriteWholeFile(file, damaged);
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
  const rlimit full{200'000, roomy.rlim_max};
  std::signal(SIGXFSZ, SIG_IGN);
  setrlimit(RLIMIT_FSIZE, &full);
  store.Commit();
  setrlimit(RLIMIT_FSIZE, &roomy);
  EXPECT_THAT(log.Errors(), testing::SizeIs(1));
  EXPECT_TRUE(disk.ReadAll().empty());

  store.Commit();
  EXPECT_EQ(disk.ReadAll().size(), 2u);
}

TEST_F(StoreFileTest, AFileThatIsOnlyLockedIsNotTakenForDamaged) {
  SqliteStoreFile(folder.path()).Write({{"stars", 5}});
  {
    const Database other(file);
    other.Execute("PRAGMA locking_mode = EXCLUSIVE; BEGIN EXCLUSIVE");
    EXPECT_THROW(Reopen(), std::runtime_error);
  }
  EXPECT_EQ(Reopen(), (StoreFile::Values{{"stars", 5}}));
}

TEST_F(StoreFileTest, OneInstanceAtATimeHasTheFolder) {
  std::optional<InstanceLock> first(folder.path() / "new");
  EXPECT_THROW(InstanceLock(folder.path() / "new"), std::runtime_error);
  first.reset();
  EXPECT_NO_THROW(InstanceLock(folder.path() / "new"));
}

}  // namespace
