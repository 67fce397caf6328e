#pragma once

#include <string>
#include <string_view>

/// AES-256 in GCM mode, with a 128-bit tag and no associated data.
class Cipher {
 public:
  virtual ~Cipher() = default;

  /// `sealed` is the ciphertext followed by its tag; all arguments are raw bytes. Throws `DataError`, and
  /// gives nothing away, unless the tag verifies.
  virtual std::string Open(std::string_view key, std::string_view nonce, std::string_view sealed) const = 0;
};
