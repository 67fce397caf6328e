/*
 * Turns a JSON index into a map of packs; an entry that fails a check is skipped without affecting
 * the others.
 */
#include "host/online/packs/PackIndex.h"

namespace {

// 512 MiB: 536870912 bytes pass, one more doesn't.
constexpr std::int64_t kLargestPack = 512 << 20;

bool IsIndexEntry(const Json& entry) {
  if (!entry["size"].isInteger() || !entry["sha256"].isString()) return false;
  // Compared while signed, so that a negative size is refused before ReadPackIndex casts it to
  // unsigned.
  const std::int64_t size = entry["size"].AsInt64();
  const std::string& hash = entry["sha256"].AsString();
  return size > 0 && size <= kLargestPack && hash.size() == 64 &&
         hash.find_first_not_of("0123456789abcdef") == std::string::npos;
}

}  // namespace

PackIndex ReadPackIndex(const Json& index) {
  PackIndex editions;
  if (!index.isObject()) return editions;
  for (const auto& [pack, entry] : index.AsObject()) {
    if (IsIndexEntry(entry)) {
      editions.try_emplace(
          pack, PackEdition{entry["sha256"].AsString(), static_cast<std::uint64_t>(entry["size"].AsInt64())});
    }
  }
  return editions;
}
