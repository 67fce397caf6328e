#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "fuzz/FuzzTarget.h"

namespace fs = std::filesystem;

namespace {

/// Every input that once made a reader fail is kept under fixtures/<target>/, and read again here.
TEST(FuzzFixtures, EveryInputThatOnceFailedIsReadSafely) {
  const fs::path fixtures = LAMPLIGHT_FUZZ_FIXTURES;
  int fed = 0;
  for (const FuzzTarget& target : FuzzTargets()) {
    if (!fs::is_directory(fixtures / target.name)) continue;
    for (const auto& entry : fs::directory_iterator(fixtures / target.name)) {
      SCOPED_TRACE(entry.path().string());
      std::ostringstream bytes;
      bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
      EXPECT_NO_THROW(target.feed(bytes.str()));
      ++fed;
    }
  }
  EXPECT_GT(fed, 0);
}

}  // namespace
