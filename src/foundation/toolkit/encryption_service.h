// Password-based encryption of texts: AES-128 in CBC mode, with the key and the vector derived from secret and salt.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace Orvan::Core::Toolkit {

enum class EncryptionType {
  AES_CBC_SHA_256 = 0,  // The plain text's digest, a dot, then the cipher text.
  AES_CBC = 1,
};

// Cipher texts are Base64. A damaged one, or a wrong secret, is a ToolkitError.
class EncryptionService {
 public:
  static std::string Encrypt(std::string_view secret, std::string_view salt, std::string_view text);
  static std::string Decrypt(std::string_view secret, std::string_view salt, std::string_view text);

  static std::string Encrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                             std::string_view text);
  // None when the text carries a digest that does not match.
  static std::optional<std::string> Decrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                                            std::string_view text);
};

}  // namespace Orvan::Core::Toolkit
