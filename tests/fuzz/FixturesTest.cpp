#include <gmock/gmock.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "fuzz/FuzzTarget.h"
#include "platform/scene/App.h"

namespace fs = std::filesystem;

namespace {

/// Every input that once made a reader fail is kept under fixtures/<target>/, and read again here. Each
/// target leaves nothing running once it is gone.
TEST(FuzzFixtures, EveryInputThatOnceFailedIsReadSafely) {
  const fs::path fixtures = LAMPLIGHT_FUZZ_FIXTURES;
  int fed = 0;
  for (const FuzzTargetKind& kind : FuzzTargets()) {
    SCOPED_TRACE(kind.name);
    {
      const std::unique_ptr<FuzzTarget> target = kind.make();
      if (fs::is_directory(fixtures / kind.name)) {
        for (const auto& entry : fs::directory_iterator(fixtures / kind.name)) {
          SCOPED_TRACE(entry.path().string());
          std::ostringstream bytes;
          bytes << std::ifstream(entry.path(), std::ios::binary).rdbuf();
          EXPECT_NO_THROW(target->Feed(bytes.str()));
          ++fed;
        }
      }
    }
    EXPECT_THROW(app(), std::logic_error) << "an app still runs";
  }
  EXPECT_GT(fed, 0);
}

}  // namespace
