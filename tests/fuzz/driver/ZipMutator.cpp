// A bundle's entries are checked against their CRC, so a change to a zip's bytes seldom reaches a reader
// beyond the archive's own. Half of the mutations therefore change the content of one entry and pack the
// zip anew; the other half change its bytes as they stand.

#include <cstdint>
#include <cstring>
#include <random>

#include "platform/assets/Archive.h"
#include "platform/base/Json.h"
#include "rig/Zip.h"

extern "C" std::size_t LLVMFuzzerMutate(std::uint8_t* data, std::size_t size, std::size_t maxSize);

namespace {

/// How much an entry may grow in one mutation.
constexpr std::size_t kGrowth = 256;

std::size_t MutateEntry(std::uint8_t* data, std::size_t size, std::size_t maxSize, std::minstd_rand& random) {
  ZipEntries entries;
  const Archive archive(std::string(reinterpret_cast<const char*>(data), size));
  for (const std::string& name : archive.Entries()) entries[name] = archive.Read(name);
  if (entries.empty()) return 0;

  std::string& content = std::next(entries.begin(), static_cast<long>(random() % entries.size()))->second;
  const std::size_t length = content.size();
  content.resize(length + kGrowth);
  content.resize(LLVMFuzzerMutate(reinterpret_cast<std::uint8_t*>(content.data()), length, content.size()));
  const std::string zip = MakeZip(entries);
  if (zip.size() > maxSize) return 0;
  std::memcpy(data, zip.data(), zip.size());
  return zip.size();
}

}  // namespace

extern "C" std::size_t LLVMFuzzerCustomMutator(std::uint8_t* data, std::size_t size, std::size_t maxSize,
                                               unsigned int seed) {
  std::minstd_rand random(seed);
  if (random() % 2 == 0) {
    try {
      if (const std::size_t mutated = MutateEntry(data, size, maxSize, random)) return mutated;
    } catch (const DataError&) {
      // No zip to open: its bytes it is.
    }
  }
  return LLVMFuzzerMutate(data, size, maxSize);
}
