/*
 * Decrypts AES-256-GCM messages and computes SHA-256 digests with OpenSSL. Input that can't be
 * decrypted ends in a DataError, not in an empty result.
 */
#include "host/online/Crypto.h"

#include <fmt/format.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <memory>

#include "platform/base/Json.h"

namespace {

constexpr std::size_t kKeySize = 32;
constexpr std::size_t kTagSize = 16;

const unsigned char* Bytes(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}

}  // namespace

std::string AesGcmCipher::Open(std::string_view key, std::string_view nonce, std::string_view sealed) const {
  if (key.size() != kKeySize) throw DataError("the key is not 32 bytes long");
  if (nonce.empty() || sealed.size() < kTagSize) throw DataError("the nonce or the tag is missing");

  // The tag is the last 16 bytes: 20 sealed bytes are 4 of text and 16 of tag. Exactly 16 bytes
  // are an empty text.
  const std::string_view text = sealed.substr(0, sealed.size() - kTagSize);
  std::string tag(sealed.substr(text.size()));
  std::string plain(text.size(), '\0');
  auto* out = reinterpret_cast<unsigned char*>(plain.data());
  int written = 0;

  const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> owned(EVP_CIPHER_CTX_new(),
                                                                              EVP_CIPHER_CTX_free);
  EVP_CIPHER_CTX* context = owned.get();
  // The order matters: the cipher is chosen first, then the nonce's length, and only then are key
  // and nonce set. The tag has to be in place before the final call, which checks it.
  const bool verified =
      context && EVP_DecryptInit_ex(context, EVP_aes_256_gcm(), nullptr, nullptr, nullptr) == 1 &&
      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_IVLEN, static_cast<int>(nonce.size()), nullptr) == 1 &&
      EVP_DecryptInit_ex(context, nullptr, nullptr, Bytes(key), Bytes(nonce)) == 1 &&
      EVP_DecryptUpdate(context, out, &written, Bytes(text), static_cast<int>(text.size())) == 1 &&
      EVP_CIPHER_CTX_ctrl(context, EVP_CTRL_GCM_SET_TAG, kTagSize, tag.data()) == 1 &&
      EVP_DecryptFinal_ex(context, out + written, &written) == 1;
  // By now the buffer may hold decrypted bytes that failed the check, so it must not be returned
  // before this line.
  if (!verified) throw DataError("the tag does not verify");
  return plain;
}

std::string Sha256(std::string_view bytes) {
  std::array<unsigned char, SHA256_DIGEST_LENGTH> digest{};
  SHA256(Bytes(bytes), bytes.size(), digest.data());
  // Each byte is padded to two digits, so 10 becomes 0a and the length stays fixed.
  return fmt::format("{:02x}", fmt::join(digest, ""));
}
