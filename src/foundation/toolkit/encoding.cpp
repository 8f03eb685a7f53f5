#include "foundation/toolkit/encoding.h"

#include <fmt/format.h>
#include <openssl/evp.h>

namespace Orvan::Core::Toolkit {

std::string ToHex(std::string_view bytes) {
  return fmt::format("{:02x}", fmt::join(BytesOf(bytes), BytesOf(bytes) + bytes.size(), ""));
}

std::string ToBase64(std::string_view bytes) {
  std::string text((bytes.size() + 2) / 3 * 4 + 1, '\0');
  text.resize(EVP_EncodeBlock(WritableBytesOf(text), BytesOf(bytes), static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  // The decoder takes padding anywhere and decodes it as zeros, so its place is checked here.
  const size_t digits = std::min(text.find_first_of("= \t\r\n"), text.size());
  const std::string_view padding = text.substr(digits);
  const bool isWellPadded = text.size() % 4 == 0 && (padding.empty() || padding == "=" || padding == "==");

  std::string bytes(text.size() / 4 * 3, '\0');
  if (!isWellPadded || EVP_DecodeBlock(WritableBytesOf(bytes), BytesOf(text), static_cast<int>(text.size())) !=
                           static_cast<int>(bytes.size())) {
    throw ToolkitError("The text is not valid Base64");
  }
  bytes.resize(bytes.size() - padding.size());
  return bytes;
}

namespace {

constexpr char32_t ReplacementCharacter = 0xFFFD;

// The next code point of `text` from `at`, which it moves past it.
char32_t NextCodePoint(std::string_view text, size_t& at) {
  const auto lead = static_cast<unsigned char>(text[at++]);
  if (lead < 0x80) return lead;
  const int length = lead >= 0xF0 ? 3 : lead >= 0xE0 ? 2 : lead >= 0xC0 ? 1 : 0;
  if (length == 0 || lead > 0xF4 || at + length > text.size()) return ReplacementCharacter;
  char32_t point = lead & (0x3F >> length);
  for (int i = 0; i < length; ++i) {
    const auto next = static_cast<unsigned char>(text[at]);
    if ((next & 0xC0) != 0x80) return ReplacementCharacter;
    point = point << 6 | (next & 0x3F);
    ++at;
  }
  return point;
}

// A key that sorts code points as their first UTF-16 code unit does: supplementary characters, whose surrogates are
// D800 to DBFF, between U+D7FF and U+E000.
uint32_t Utf16SortKey(char32_t point) {
  if (point < 0xD800) return point;
  if (point >= 0x10000) return 0xD800 + (point - 0x10000);
  return point + 0x100000;
}

}  // namespace

int CompareUtf16Order(std::string_view left, std::string_view right) {
  size_t atLeft = 0, atRight = 0;
  while (atLeft < left.size() && atRight < right.size()) {
    const uint32_t keyLeft = Utf16SortKey(NextCodePoint(left, atLeft));
    const uint32_t keyRight = Utf16SortKey(NextCodePoint(right, atRight));
    if (keyLeft != keyRight) return keyLeft < keyRight ? -1 : 1;
  }
  return (atLeft < left.size()) - (atRight < right.size());
}

}  // namespace Orvan::Core::Toolkit
