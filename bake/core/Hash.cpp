/*
 * Hashes bytes to hex and collects the inputs behind a recipe's key.
 */
#include "bake/core/Hash.h"

#include <fmt/format.h>
#include <openssl/sha.h>

#include <array>

namespace bake {

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest;
  SHA256(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size(), digest.data());
  return fmt::format("{:02x}", fmt::join(digest, ""));
}

Recipe& Recipe::Add(std::string_view input) {
  // The length keeps ("ab", "c") apart from ("a", "bc").
  _inputs.append(std::to_string(input.size())).append(":").append(input);
  return *this;
}

// The shortest text that reads back as the same double, so different values stay different: 1.5 is
// added as "3:1.5".
Recipe& Recipe::Add(double input) { return Add(fmt::to_string(input)); }

}  // namespace bake
