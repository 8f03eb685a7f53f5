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

}  // namespace Orvan::Core::Toolkit
