// Texts as gzip streams in Base64, the form in which islands are saved.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <unordered_map>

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

// Compresses a text that changes a little at a time, such as an island written in every save pass, into the stream
// that CompressService::Decompress reads. The text is cut into pieces where its own bytes say, so that a change moves
// no cut but its neighbours; each piece is a gzip member of its own, and only the pieces that are new since the last
// call are compressed again.
class PieceCompressor {
 public:
  std::string Compress(std::string_view text);
  // The gzip members alone, before Base64: those of consecutive texts, joined and then encoded, read as the texts
  // joined.
  std::string Members(std::string_view text);
  // By the last call.
  size_t CompressedPieces() const { return _compressedPieces; }

 private:
  // By a piece's text: its gzip member.
  std::unordered_map<std::string, std::string> _members;
  size_t _compressedPieces = 0;
};

}  // namespace Orvan::Core::Toolkit
