#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>

#include "platform/base/Json.h"

/// The edition of a pack that the service root offers.
struct PackEdition {
  /// 64 lower-case hex digits.
  std::string sha256;
  std::uint64_t size = 0;
};

/// The service root's packs/index.json: the edition of each pack, by name.
using PackIndex = std::map<std::string, PackEdition, std::less<>>;

/// Keeps the sound entries of an index: a size from 1 byte up to the largest pack there may be, and a hash.
/// Anything else in it, an index that is no object included, is left out.
PackIndex ReadPackIndex(const Json& index);
