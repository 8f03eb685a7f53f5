/*
 * Checks the toolkit against fixed answers and by feeding one operation's output back into its
 * inverse. Hashes, HMACs and the cipher are held to constants, so any change to an algorithm,
 * default or text form shows at once. Compression is judged by what comes back after unpacking,
 * because its packed bytes may differ. Each test builds its own data, and bad input is mostly
 * expected to throw ToolkitError.
 */
#include <gtest/gtest.h>

#include "foundation/toolkit/bitwise_service.h"
#include "foundation/toolkit/compress_service.h"
#include "foundation/toolkit/encoding.h"
#include "foundation/toolkit/encryption_service.h"
#include "foundation/toolkit/hash_service.h"

namespace Orvan::Core::Toolkit {
namespace {

TEST(Toolkit, DigestsMatchThePublishedVectors) {
  // Without a type, Hash means SHA-256, and empty input is valid.
  EXPECT_EQ(HashService::Hash(""), "e3b0c44298fc1c149afbf4c8996fb92427ae41e4649b934ca495991b7852b855");
  EXPECT_EQ(HashService::Hash(HashType::MD5, "abc"), "900150983cd24fb0d6963f7d28e17f72");
  EXPECT_EQ(HashService::Hash(HashType::SHA_512, "abc"),
            "ddaf35a193617abacc417349ae20413112e6fa4e89a97ea20a9eeee64b55d39a"
            "2192992a274fc1a836ba3c23a3feebbd454d4423643ce80e2a9ac94fa54ca49f");
  EXPECT_THROW(HashService::Hash(static_cast<HashType>(3), "abc"), ToolkitError);

  // RFC 2202 and RFC 4231, case 2.
  const auto text = "what do ya want for nothing?";
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_MD5, "Jefe", text), "750c783e6ab0b503eaa86e310a5db738");
  EXPECT_EQ(HMacService::HMac("Jefe", text), "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843");
  // Only the first 32 hex digits are compared, which is 16 of the 64 bytes.
  EXPECT_EQ(HMacService::HMac(HMacType::HMAC_SHA_512, "Jefe", text).substr(0, 32), "164b7a7bfcf819e2e395fbe73b56e0a3");
}

TEST(Toolkit, CipherAgreesWithTheOpensslProgram) {
  const std::string plain = "Fresh bread, 焼きたて";
  // The plain text is 25 bytes, 13 of ASCII and four characters of three bytes each. Padding fills
  // it to two AES blocks, 32 bytes, which Base64 writes as 44 characters.
  const std::string cipher = "ZZ3YvXthDnw19O8vYS3n86tv05OQk0ZL//5FAu81F6g=";
  EXPECT_EQ(EncryptionService::Encrypt("secret", "pinch of salt", plain), cipher);
  EXPECT_EQ(EncryptionService::Decrypt("secret", "pinch of salt", cipher), plain);
  EXPECT_THROW(EncryptionService::Decrypt("wrong", "pinch of salt", cipher), ToolkitError);

  constexpr auto Digested = EncryptionType::AES_CBC_SHA_256;
  std::string digested = EncryptionService::Encrypt(Digested, "secret", "pinch of salt", plain);
  EXPECT_EQ(digested, HashService::Hash(plain) + "." + cipher);
  EXPECT_EQ(EncryptionService::Decrypt(Digested, "secret", "pinch of salt", digested), plain);
  // No hex digest contains an x, so the digest cannot match although the cipher after the dot is
  // intact. A mismatch gives nullopt, while text without the digest and dot throws.
  digested[0] = 'x';
  EXPECT_EQ(EncryptionService::Decrypt(Digested, "secret", "pinch of salt", digested), std::nullopt);
  EXPECT_THROW(EncryptionService::Decrypt(Digested, "secret", "pinch of salt", cipher), ToolkitError);
}

TEST(Toolkit, GzipReadsTheGzipProgramAndItself) {
  EXPECT_EQ(CompressService::Decompress("H4sIAAAAAAAAA8tIrFQAAJBDUFMEAAAAH4sIAAAAAAAAA3uwo+nBzs4HOzY92LEcACZ8PZYMAAAA"),
            "hay ข้าว");

  std::string large;
  // 3000 digests of 64 digits make 192,000 characters with little repetition.
  for (int i = 0; i < 3000; ++i) large += HashService::Hash(std::to_string(i));
  for (const std::string& text : {std::string(), large}) {
    EXPECT_EQ(CompressService::Decompress(CompressService::Compress(text)), text);
  }
}

TEST(Toolkit, PiecesAreCompressedAgainOnlyWhereTheTextChanged) {
  std::string large;
  for (int i = 0; i < 20000; ++i) large += "[" + std::to_string(i * 7919 % 10007) + "," + std::to_string(i) + "],";
  PieceCompressor compressor;
  for (const std::string& text : {std::string(), std::string("hay"), large}) {
    EXPECT_EQ(CompressService::Decompress(compressor.Compress(text)), text);
  }
  // The count belongs to the latest Compress call, here the one for the large text.
  const size_t pieces = compressor.CompressedPieces();
  EXPECT_GT(pieces, 8);

  // A change near the start moves every later byte, yet the cuts after it stay where they were.
  std::string changed = large;
  changed.insert(100, "[1,2],");
  changed.erase(changed.size() / 2, 9);
  EXPECT_EQ(CompressService::Decompress(compressor.Compress(changed)), changed);
  // Two edits may touch two pieces each; the rest must come from what the compressor kept.
  EXPECT_LE(compressor.CompressedPieces(), 4);
  EXPECT_EQ(CompressService::Decompress(compressor.Compress(changed)), changed);
  EXPECT_EQ(compressor.CompressedPieces(), 0);
  // Its pieces compress nearly as well as the whole.
  EXPECT_LT(compressor.Compress(large).size(), CompressService::Compress(large).size() * 11 / 10);
}

TEST(Toolkit, DamagedInputIsAnError) {
  for (const auto* text : {"abc", "ab=c", "a===", "ab!d", "abc ", "YQ==YQ=="}) {
    EXPECT_THROW(FromBase64(text), ToolkitError) << text;
  }
  const std::string packed = FromBase64(CompressService::Compress("a field of turnips"));
  // Size 0 is included, so empty input is an error too, unlike the packed form of an empty text.
  for (size_t size = 0; size < packed.size(); ++size) {
    EXPECT_THROW(CompressService::Decompress(ToBase64(packed.substr(0, size))), ToolkitError) << size;
  }
  std::string flipped = packed;
  flipped[14] ^= 1;
  EXPECT_THROW(CompressService::Decompress(ToBase64(flipped)), ToolkitError);
}

TEST(Toolkit, BitsWrapAtTheIntegersWidth) {
  EXPECT_EQ(BitwiseService::CopyBit(11, 0, 0, 4, 4), 176);
  // The fourth argument is the count and the fifth the target position: two zero bits land on bits
  // 1 and 2 of 255, leaving 249.
  EXPECT_EQ(BitwiseService::CopyBit(0, 255, 0, 2, 1), 249);
  // Bits 2, 3 and 4 stay in place, 4 + 8 + 16 = 28; the end, 5, is excluded.
  EXPECT_EQ(BitwiseService::GetPart(255, 2, 5), 28);
  // An int has 32 bits, so position 33 wraps to bit 1. The 64-bit overload below reaches the real
  // bit 33.
  EXPECT_EQ(BitwiseService::TurnOn(0, 33), 2);
  EXPECT_EQ(BitwiseService::TurnOn(int64_t{0}, 33), int64_t{1} << 33);
  // In C++ -3 % 2 is -1, so a comparison of the remainder with 1 would miss negative odd numbers.
  EXPECT_TRUE(BitwiseService::IsOdd(-3));
}

}  // namespace
}  // namespace Orvan::Core::Toolkit
