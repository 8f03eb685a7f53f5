// Texts as gzip streams in Base64, the form in which islands are saved.
#pragma once

#include <string>
#include <string_view>

namespace Orvan::Core::Toolkit {

enum class CompressType { GZIP = 0 };

class CompressService {
 public:
  static std::string Compress(std::string_view text) { return Compress(CompressType::GZIP, text); }
  static std::string Compress(CompressType type, std::string_view text);

  // Damaged input is a ToolkitError.
  static std::string Decompress(std::string_view text) { return Decompress(CompressType::GZIP, text); }
  static std::string Decompress(CompressType type, std::string_view text);
};

}  // namespace Orvan::Core::Toolkit
