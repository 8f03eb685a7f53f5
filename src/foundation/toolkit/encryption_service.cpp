/*
 * Encrypts texts to Base64 and decrypts them again under a key derived from a secret and a salt.
 * Each call of the service builds an algorithm object by type, which derives the key in its
 * constructor, serves one text and is dropped, so calls share no state. The digest kind wraps the
 * plain one: it puts the plain text's digest in front and compares it after decrypting. The
 * overloads without a type use AES_CBC.
 */
#include "foundation/toolkit/encryption_service.h"

#include <openssl/evp.h>

#include <array>
#include <memory>
#include <vector>

#include "foundation/toolkit/encoding.h"
#include "foundation/toolkit/hash_service.h"

namespace Orvan::Core::Toolkit {
namespace {

class EncryptAlgorithm {
 public:
  virtual ~EncryptAlgorithm() = default;
  virtual std::string Encrypt(std::string_view text) const = 0;
  virtual std::optional<std::string> Decrypt(std::string_view text) const = 0;
};

class AesCbcAlgorithm final : public EncryptAlgorithm {
 public:
  // One derivation yields 32 bytes: 0 to 15 are the AES key and 16 to 31 the vector. Both follow
  // from secret and salt alone, so decrypting needs the same pair and nothing stored beside the
  // text.
  AesCbcAlgorithm(std::string_view secret, std::string_view salt) {
    if (!PKCS5_PBKDF2_HMAC_SHA1(secret.data(), static_cast<int>(secret.size()), BytesOf(salt),
                                static_cast<int>(salt.size()), KEY_ITERATIONS, 2 * BlockSize, key.data())) {
      throw ToolkitError("The key could not be derived");
    }
  }

  std::string Encrypt(std::string_view text) const override { return ToBase64(Transform(text, true)); }
  std::optional<std::string> Decrypt(std::string_view text) const override {
    return Transform(FromBase64(text), false);
  }

 private:
  // Part of the format: another count derives another key, and texts encrypted before the change
  // no longer decrypt.
  static constexpr int KEY_ITERATIONS = 100;
  static constexpr int BlockSize = 16;

  std::string Transform(std::string_view input, bool isEncrypting) const {
    const std::unique_ptr<EVP_CIPHER_CTX, decltype(&EVP_CIPHER_CTX_free)> cipher(EVP_CIPHER_CTX_new(),
                                                                                 EVP_CIPHER_CTX_free);
    // Padding adds 1 to 16 bytes, so one extra block is always enough: 20 bytes of text become 32,
    // in a buffer of 36 that is cut to size at the end.
    std::string output(input.size() + BlockSize, '\0');
    unsigned char* out = WritableBytesOf(output);
    int body = 0;
    int tail = 0;
    // On decrypting, the final step checks the padding, so that is where a wrong secret usually
    // shows.
    if (!EVP_CipherInit(cipher.get(), EVP_aes_128_cbc(), key.data(), key.data() + BlockSize, isEncrypting) ||
        !EVP_CipherUpdate(cipher.get(), out, &body, BytesOf(input), static_cast<int>(input.size())) ||
        !EVP_CipherFinal(cipher.get(), out + body, &tail)) {
      throw ToolkitError("The cipher text is damaged, or the secret is wrong");
    }
    output.resize(body + tail);
    return output;
  }

  // The key, then the initialisation vector.
  std::array<unsigned char, 2 * BlockSize> key{};
};

class AesCbcSha256Algorithm final : public EncryptAlgorithm {
 public:
  AesCbcSha256Algorithm(std::string_view secret, std::string_view salt) : aes(secret, salt) {}

  std::string Encrypt(std::string_view text) const override {
    return HashService::Hash(text) + DELIMITER + aes.Encrypt(text);
  }

  std::optional<std::string> Decrypt(std::string_view text) const override {
    // The digest has to be taken first, because each call moves the view past the part it returns.
    // Only this function's copy of the view moves.
    const std::string_view digest = TakePart(text);
    const std::string_view cipherText = TakePart(text);
    if (cipherText.empty()) throw ToolkitError("The text has no cipher part after its digest");
    // The plain algorithm throws on failure and never returns none, so the result can be
    // dereferenced.
    auto plain = aes.Decrypt(cipherText);
    return HashService::Hash(*plain) == digest ? plain : std::nullopt;
  }

 private:
  static constexpr char DELIMITER = '.';

  // Skips leading dots and stops before the next one: "ab.cd" gives "ab", then "cd", then an empty
  // part. Hexadecimal and Base64 contain no dot, so a part is never split.
  static std::string_view TakePart(std::string_view& text) {
    text.remove_prefix(std::min(text.find_first_not_of(DELIMITER), text.size()));
    const std::string_view part = text.substr(0, text.find(DELIMITER));
    text.remove_prefix(part.size());
    return part;
  }

  AesCbcAlgorithm aes;
};

std::unique_ptr<EncryptAlgorithm> CreateEncryptAlgorithm(EncryptionType type, std::string_view secret,
                                                         std::string_view salt) {
  switch (type) {
    case EncryptionType::AES_CBC_SHA_256: return std::make_unique<AesCbcSha256Algorithm>(secret, salt);
    case EncryptionType::AES_CBC: return std::make_unique<AesCbcAlgorithm>(secret, salt);
  }
  // Reached only by a number cast to the enumeration that matches neither name.
  throw ToolkitError("No such encryption algorithm");
}

}  // namespace

std::string EncryptionService::Encrypt(std::string_view secret, std::string_view salt, std::string_view text) {
  return Encrypt(EncryptionType::AES_CBC, secret, salt, text);
}

std::string EncryptionService::Decrypt(std::string_view secret, std::string_view salt, std::string_view text) {
  // AES_CBC carries no digest to mismatch, so there is always a value here.
  return Decrypt(EncryptionType::AES_CBC, secret, salt, text).value();
}

std::string EncryptionService::Encrypt(EncryptionType type, std::string_view secret, std::string_view salt,
                                       std::string_view text) {
  return CreateEncryptAlgorithm(type, secret, salt)->Encrypt(text);
}

std::optional<std::string> EncryptionService::Decrypt(EncryptionType type, std::string_view secret,
                                                      std::string_view salt, std::string_view text) {
  return CreateEncryptAlgorithm(type, secret, salt)->Decrypt(text);
}

}  // namespace Orvan::Core::Toolkit
