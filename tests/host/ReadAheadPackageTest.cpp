#include <gmock/gmock.h>

#include <map>
#include <mutex>

#include "host/storage/ReadAheadPackage.h"
#include "rig/Process.h"

namespace {

/// Numbers each read of a file, so that a test sees which read it was given.
class CountingPackage final : public Package {
 public:
  std::string DataPath() const override { return "/package"; }
  Result Read(const std::string& url) const override {
    const std::lock_guard lock(_mutex);
    return {ReadOutcome::Success, url + " #" + std::to_string(++_reads[url])};
  }
  int Reads(const std::string& url) const {
    const std::lock_guard lock(_mutex);
    return _reads.contains(url) ? _reads.at(url) : 0;
  }

 private:
  mutable std::mutex _mutex;
  mutable std::map<std::string, int> _reads;
};

}  // namespace

TEST(ReadAheadPackageTest, ReadsItsFileBeforeItIsAskedForAndGivesThatToTheFirstReadOnly) {
  const auto files = std::make_shared<CountingPackage>();
  const std::string resources = files->AssetsUrl() + "resources", sprites = files->AssetsUrl() + "sprites";
  const ReadAheadPackage package(files, resources);
  EXPECT_TRUE(Eventually([&] { return files->Reads(resources) == 1; }));
  EXPECT_EQ(package.DataPath(), "/package");
  EXPECT_EQ(package.Read(sprites).bytes, sprites + " #1");
  EXPECT_EQ(package.Read(resources).bytes, resources + " #1");
  EXPECT_EQ(files->Reads(resources), 1);
  EXPECT_EQ(package.Read(resources).bytes, resources + " #2");

  // One that goes unread waits for its read rather than leave it to use what is gone.
  { const ReadAheadPackage unread(files, sprites); }
  EXPECT_EQ(files->Reads(sprites), 2);
}
