/*
 * Checks the host's services one by one: decryption, remote values, the event journal, the cache
 * folder, the crash reporter and the tray. Those that need files or a server get a temporary
 * folder or a local web server of their own, so the tests share no state. The last two run their
 * subject in a child process through EXPECT_EXIT, since it ends the process, and the parent then
 * looks at the exit status and at what was left behind.
 */
#include <gmock/gmock.h>

#include <csignal>
#include <fstream>

#include "host/online/Crypto.h"
#include "host/online/Journals.h"
#include "host/online/Network.h"
#include "host/online/StaticRemoteValues.h"
#include "host/online/native/CacheFiles.h"
#include "host/online/native/CrashReporter.h"
#include "host/online/native/Tray.h"
#include "host/storage/FolderPackage.h"
#include "rig/HeadlessDevice.h"
#include "rig/WebServer.h"

namespace {

using testing::HasSubstr;

// Two digits make one byte: "cafe" gives 0xca and 0xfe. A digit left over at the end of an odd
// length becomes a byte of its own, and text that is not hexadecimal makes stoi throw.
std::string Bytes(const std::string& hex) {
  std::string bytes;
  for (std::size_t at = 0; at < hex.size(); at += 2) {
    bytes += static_cast<char>(std::stoi(hex.substr(at, 2), nullptr, 16));
  }
  return bytes;
}

// Test case 15 of McGrew and Viega, "The Galois/Counter Mode of Operation".
TEST(Cipher, OpensThePublishedVectorAndNothingThatWasTamperedWith) {
  const std::string key = Bytes("feffe9928665731c6d6a8f9467308308feffe9928665731c6d6a8f9467308308");
  const std::string nonce = Bytes("cafebabefacedbaddecaf888");
  // These are 80 bytes: 64 of ciphertext, as long as the expected text, followed by the 16 of the
  // tag.
  const std::string sealed = Bytes(
      "522dc1f099567d07f47f37a32a84427d643a8cdcbfe5c0c97598a2bd2555d1aa"
      "8cb08e48590dbb3da7b08b1056828838c5f61e6393ba7a0abcc9f662898015ad"
      "b094dac5d93471bdec1a502270e3cc6c");
  const AesGcmCipher cipher;
  EXPECT_EQ(cipher.Open(key, nonce, sealed),
            Bytes("d9313225f88406e5a55909c5aff5269a86a7a9531534f7da2e4c303d8a318a72"
                  "1c3c0c95956809532fcf0e2449a6b525b16aedf5aa0de657ba637b391aafd255"));

  // The first byte belongs to the ciphertext and the last to the tag; one changed bit in either
  // must be refused.
  for (const std::size_t at : {std::size_t{0}, sealed.size() - 1}) {
    std::string tampered = sealed;
    tampered[at] ^= 1;
    EXPECT_THROW(cipher.Open(key, nonce, tampered), DataError);
  }
  // Fifteen bytes cannot even hold the tag, so this checks the length before anything is split
  // off.
  EXPECT_THROW(cipher.Open(key, nonce, sealed.substr(0, 15)), DataError);
  EXPECT_THROW(cipher.Open("", nonce, sealed), DataError);
}

TEST(RemoteValues, TakeEffectOnActivationAndSurviveABadAnswer) {
  WebServer server;
  const auto network = std::make_shared<Network>(server.url() + "/");
  StaticRemoteValues values(network, std::make_shared<ManualClock>());
  const auto fetch = [&](const std::string& file) {
    server.Put("remote-config.json", file);
    bool ok = false;
    values.Fetch(0, [&](const Outcome& outcome) { ok = outcome.ok(); });
    // The callback writes to a local by reference, so it has to run before the lambda returns. If
    // it does not run at all, the fetch counts as failed.
    network->Settle();
    return ok;
  };

  values.SetDefaults(Json::Parse(R"({"scheme": 1, "least": 4})"));
  EXPECT_TRUE(fetch(R"({"scheme": 2})"));
  // The fetched 2 is held back until activation, so the default still answers.
  EXPECT_EQ(values.GetInt("scheme"), 1);
  // An answer cut short, a list where an object is needed, and a valid but empty object behind 2
  // MiB of spaces, which can be refused for its length alone.
  for (const std::string& bad :
       {std::string("{\"scheme\""), std::string("[3]"), std::string(2 << 20, ' ') + "{}"}) {
    EXPECT_FALSE(fetch(bad));
  }
  values.Activate([](const Outcome&) {});
  // The 2 comes from the good answer, which the three bad ones did not displace. That answer has
  // no "least", so the default 4 shows through.
  EXPECT_EQ(values.GetInt("scheme"), 2);
  EXPECT_EQ(values.GetInt("least"), 4);
  EXPECT_FALSE(values.GetBool("unset"));
  network->Stop();
}

TEST(Journal, StaysWithinItsLimitAndOutlivesALineCutShort) {
  const TemporaryFolder folder;
  const auto file = folder.path() / "analytics/events.jsonl";
  const auto clock = std::make_shared<ManualClock>();
  Journal first(file, clock, 1000);
  for (int i = 0; i < 100; ++i) first.WriteEvent("step", {{"n", std::to_string(i)}});
  // The appended text has no closing brace and no line end, as if the process had died while
  // writing. The next journal must not let its own record run into it.
  std::ofstream(file, std::ios::app) << R"({"event": "cut)";
  Journal(file, clock, 1000).WriteEvent("last", {{"absent", std::nullopt}, {"no UTF-8", "\xff"}});

  const Json::Array records = Journal::Read(file);
  // Far fewer than the 100 events are left, but not next to none: the limit trims the file without
  // emptying it.
  ASSERT_GT(records.size(), 10u);
  EXPECT_LT(records.size(), 40u);
  // The record before the last is the newest of the loop, so older ones were given up first and
  // the cut line was skipped.
  EXPECT_EQ(records.end()[-2]["parameters"]["n"], Json("99"));
  EXPECT_EQ(records.back()["event"], Json("last"));
}

TEST(CacheFiles, RefuseEveryPathOutsideTheFolder) {
  const TemporaryFolder folder;
  // The folder's name begins with "cache" too, so comparing the paths as plain text would take it
  // for a part of the cache folder.
  const std::string precious = folder.path() / "cache-not/progress";
  WriteWholeFile(precious, "kept");
  CacheFiles files(folder.path() / "cache");
  files.Write(files.CacheFolder() + "/icons/a", "icon");

  for (const std::string& path : {precious, files.CacheFolder() + "/icons/../../cache-not/progress"}) {
    EXPECT_THROW(files.Read(path), DataError);
    EXPECT_THROW(files.Write(path, ""), DataError);
    EXPECT_THROW(files.Delete(path), DataError);
    // The source is a file inside the folder, so the destination must be the reason for the
    // refusal.
    EXPECT_THROW(files.Move(files.CacheFolder() + "/icons/a", path), DataError);
  }
  EXPECT_EQ(ReadWholeFile(precious), "kept");
}

TEST(CrashReporterDeathTest, LeavesAStackTraceAndStillDies) {
  const TemporaryFolder folder;
  const auto crash = [&] {
    const CrashReporter reporter(folder.path() / "crash.txt");
    std::abort();
  };
  // Death by the signal itself shows that the reporter passes it on after writing, instead of
  // turning the crash into an ordinary exit.
  EXPECT_EXIT(crash(), testing::KilledBySignal(SIGABRT), "");
  EXPECT_THAT(ReadWholeFile(folder.path() / "crash.txt").value_or(""),
              testing::AllOf(testing::StartsWith("Aborted\n"), HasSubstr("host_tests")));
}

TEST(TrayDeathTest, NothingFailsWithoutADaemon) {
  const auto notify = [] {
    // Set in the child, so the parent's environment stays as it was.
    setenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent", 1);
    Tray tray("Test");
    tray.Show("Title", "Text", "", false);
    tray.CloseAll();
    // Reached when the calls above have returned; _Exit then ends the child without running
    // destructors or exit handlers.
    std::_Exit(0);
  };
  EXPECT_EXIT(notify(), testing::ExitedWithCode(0), "shows no notifications");
}

}  // namespace
