// Digests and keyed digests of texts, as lower-case hexadecimal.
#pragma once

#include <string>
#include <string_view>

namespace Orvan::Core::Toolkit {

// Names the digests and offers them plain or keyed, with SHA-256 as the choice when no type is
// given.
enum class HashType { MD5 = 0, SHA_256 = 1, SHA_512 = 2 };
// Each value keeps the number of its HashType counterpart, because the implementation casts one to
// the other.
enum class HMacType { HMAC_MD5 = 0, HMAC_SHA_256 = 1, HMAC_SHA_512 = 2 };

class HashService {
 public:
  static std::string Hash(std::string_view text) { return Hash(HashType::SHA_256, text); }
  static std::string Hash(HashType type, std::string_view text);
};

class HMacService {
 public:
  static std::string HMac(std::string_view key, std::string_view text) {
    return HMac(HMacType::HMAC_SHA_256, key, text);
  }
  static std::string HMac(HMacType type, std::string_view key, std::string_view text);
};

}  // namespace Orvan::Core::Toolkit
