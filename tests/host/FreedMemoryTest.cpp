#include <gmock/gmock.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <memory>
#include <vector>

#include "host/system/FreedMemory.h"

namespace {

using namespace std::chrono_literals;

constexpr std::size_t kBlock = 64 << 10;
constexpr int kBlocks = 512;

/// 32 MB of blocks, each followed by one as large that stays, so that they leave holes in the heap when they
/// go, which the allocator can't give back by itself: a smaller one could be taken from a hole of before. It
/// tells how much of the holes is still in memory.
class Holes {
 public:
  void Make() {
    _holes.clear();
    std::vector<std::unique_ptr<char[]>> passing;
    for (int block = 0; block < kBlocks; ++block) {
      auto& used = passing.emplace_back(std::make_unique<char[]>(kBlock));
      std::memset(used.get(), 1, kBlock);
      _holes.push_back(reinterpret_cast<std::uintptr_t>(used.get()));
      _lasting.emplace_back(std::make_unique<char[]>(kBlock));
    }
  }

  /// The share of the holes' whole pages, the allocator's own first one left aside, that is in memory.
  double ShareInMemory() const {
    const std::uintptr_t page = sysconf(_SC_PAGESIZE);
    std::size_t pages = 0, resident = 0;
    for (const std::uintptr_t hole : _holes) {
      const std::uintptr_t from = (hole + 2 * page - 1) / page * page, to = (hole + kBlock) / page * page;
      std::vector<unsigned char> states((to - from) / page);
      pages += states.size();
      if (mincore(reinterpret_cast<void*>(from), to - from, states.data()) != 0) continue;
      for (const unsigned char state : states) resident += state & 1;
    }
    return static_cast<double>(resident) / static_cast<double>(pages);
  }

 private:
  std::vector<std::uintptr_t> _holes;
  std::vector<std::unique_ptr<char[]>> _lasting;
};

}  // namespace

TEST(FreedMemoryTest, GivesBackTheHolesOfFreedBlocksAndLooksLessOftenWhileThereIsNothingToGiveBack) {
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__) || !defined(__GLIBC__)
  GTEST_SKIP() << "the sanitizers' allocator keeps freed memory in its own way";
#endif
  const FreedMemory::Clock::time_point start;
  FreedMemory freed(1s, 8 << 20);
  Holes holes;
  holes.Make();
  ASSERT_GT(holes.ShareInMemory(), 0.9) << "the allocator keeps what was freed, by itself";
  EXPECT_TRUE(freed.GiveBack(start));
  EXPECT_LT(holes.ShareInMemory(), 0.1);
  EXPECT_FALSE(freed.GiveBack(start + 500ms)) << "within the period";

  // Still free, but no longer in memory: giving back again brings nothing, and it waits twice as long.
  EXPECT_TRUE(freed.GiveBack(start + 1s));
  EXPECT_FALSE(freed.GiveBack(start + 2500ms));

  // Used and freed again, holes are back in memory, and go again at the next look.
  holes.Make();
  ASSERT_GT(holes.ShareInMemory(), 0.9);
  EXPECT_TRUE(freed.GiveBack(start + 3s));
  EXPECT_LT(holes.ShareInMemory(), 0.1);
  EXPECT_TRUE(freed.GiveBack(start + 4s)) << "the period is back to its shortest";
}
