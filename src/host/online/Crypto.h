#pragma once

#include "platform/online/Cipher.h"

/// The cipher, on OpenSSL.
class AesGcmCipher final : public Cipher {
 public:
  std::string Open(std::string_view key, std::string_view nonce, std::string_view sealed) const override;
};

/// As 64 lower-case hex digits.
std::string Sha256(std::string_view bytes);
