/*
 * Computes plain and keyed digests through OpenSSL and returns them as hexadecimal. Both services
 * pick the algorithm through the same switch, so a new digest is added there and to both
 * enumerations.
 */
#include "foundation/toolkit/hash_service.h"

#include <openssl/evp.h>
#include <openssl/hmac.h>

#include "foundation/toolkit/encoding.h"

namespace Orvan::Core::Toolkit {
namespace {

const EVP_MD* CreateHashAlgorithm(HashType type) {
  switch (type) {
    case HashType::MD5: return EVP_md5();
    case HashType::SHA_256: return EVP_sha256();
    case HashType::SHA_512: return EVP_sha512();
  }
  throw ToolkitError("No such digest algorithm");
}

// The two enumerations number their digests alike.
const EVP_MD* CreateHMacAlgorithm(HMacType type) { return CreateHashAlgorithm(static_cast<HashType>(type)); }

}  // namespace

std::string HashService::Hash(HashType type, std::string_view text) {
  // Room for the longest digest; the call reports the real size and the rest is cut off. SHA-256
  // fills 32 bytes, which become 64 digits.
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  if (!EVP_Digest(text.data(), text.size(), WritableBytesOf(digest), &size, CreateHashAlgorithm(type), nullptr)) {
    throw ToolkitError("The digest failed");
  }
  return ToHex(digest.substr(0, size));
}

std::string HMacService::HMac(HMacType type, std::string_view key, std::string_view text) {
  std::string digest(EVP_MAX_MD_SIZE, '\0');
  unsigned size = 0;
  // An empty view may hold a null pointer, which OpenSSL does not take as an empty key.
  if (!HMAC(CreateHMacAlgorithm(type), key.empty() ? "" : key.data(), static_cast<int>(key.size()), BytesOf(text),
            text.size(), WritableBytesOf(digest), &size)) {
    throw ToolkitError("The keyed digest failed");
  }
  return ToHex(digest.substr(0, size));
}

}  // namespace Orvan::Core::Toolkit
