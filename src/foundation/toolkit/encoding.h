// Bytes as hexadecimal and as Base64 text, and the error that the whole toolkit reports.
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace Orvan::Core::Toolkit {

// Damaged input, a wrong key, or an algorithm that does not exist.
class ToolkitError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Two lower-case digits a byte.
std::string ToHex(std::string_view bytes);

// The standard alphabet, with padding.
std::string ToBase64(std::string_view bytes);
std::string FromBase64(std::string_view text);

// Orders two UTF-8 texts as their UTF-16 code units would be ordered, which is how other peers sort names: a
// character beyond U+FFFF comes before U+E000 to U+FFFF. A byte that is not UTF-8 counts as U+FFFD.
int CompareUtf16Order(std::string_view left, std::string_view right);

// Byte strings as the C libraries want them.
inline const unsigned char* BytesOf(std::string_view text) {
  return reinterpret_cast<const unsigned char*>(text.data());
}
inline unsigned char* WritableBytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

}  // namespace Orvan::Core::Toolkit
