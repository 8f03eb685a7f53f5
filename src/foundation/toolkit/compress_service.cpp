/*
 * Packs text into gzip members, encodes the bytes as Base64, and reads the result back.
 * CompressService makes one member of the whole text, while PieceCompressor cuts the text by its
 * content and joins one member per piece. Decompress reads both forms, because it unpacks members
 * until the input runs out. PieceCompressor keeps the members of its last text, so successive
 * versions must go to the same object to save work.
 */
#include "foundation/toolkit/compress_service.h"

#define ZLIB_CONST
#include <zlib.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>

#include "foundation/toolkit/encoding.h"

namespace Orvan::Core::Toolkit {
namespace {

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

class GZipAlgorithm {
 public:
  std::string Compress(std::string_view text) const { return ToBase64(Member(text)); }

  // One gzip member, in bytes.
  std::string Member(std::string_view text) const {
    z_stream stream = StreamOver(text);
    Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY));
    // Created only after a successful init, so deflateEnd gets a stream that was set up, even when
    // Pump throws.
    const StreamGuard guard(&stream, deflateEnd);
    std::string packed;
    while (Pump(stream, deflate, Z_FINISH, packed) != Z_STREAM_END) continue;
    return packed;
  }

  std::string Decompress(std::string_view text) const {
    const std::string packed = FromBase64(text);
    z_stream stream = StreamOver(packed);
    Check(inflateInit2(&stream, GzipWindowBits));
    const StreamGuard guard(&stream, inflateEnd);
    std::string plain;
    // A gzip stream may be several members in a row.
    do {
      // The reset leaves next_in and avail_in alone, so the next member is read from where the
      // last one ended.
      Check(inflateReset(&stream));
      while (Pump(stream, inflate, Z_NO_FLUSH, plain) != Z_STREAM_END) continue;
    } while (stream.avail_in > 0);
    return plain;
  }

 private:
  // Adding 16 asks for the gzip wrapper.
  static constexpr int GzipWindowBits = MAX_WBITS + 16;
  static constexpr int MemoryLevel = 8;
  static constexpr uInt ChunkSize = 32 * 1024;

  static z_stream StreamOver(std::string_view input) {
    return {.next_in = BytesOf(input), .avail_in = static_cast<uInt>(input.size())};
  }

  // Z_BUF_ERROR throws as well, which ends the inflate loop on a truncated or empty stream.
  static int Check(int status) {
    if (status != Z_OK && status != Z_STREAM_END) throw ToolkitError("The gzip stream is damaged");
    return status;
  }

  static int Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    const size_t written = output.size();
    // The resize may move the buffer, so next_out is set anew in each step. 40 KiB of output fills
    // one chunk and 8 KiB of a second, whose other 24 KiB are trimmed.
    output.resize(written + ChunkSize);
    stream.next_out = WritableBytesOf(output) + written;
    stream.avail_out = ChunkSize;
    const int status = Check(step(&stream, flush));
    output.resize(output.size() - stream.avail_out);
    return status;
  }
};

GZipAlgorithm CreateCompressAlgorithm(CompressType type) {
  if (type != CompressType::GZIP) throw ToolkitError("No such compression algorithm");
  return {};
}

// A hash of the last 64 bytes, rolled one byte at a time: a cut falls where its low bits are all zero.
constexpr std::array<uint64_t, 256> GearTable() {
  std::array<uint64_t, 256> table{};
  uint64_t state = 0x243f6a8885a308d3;
  for (uint64_t& entry : table) {
    uint64_t mixed = state += 0x9e3779b97f4a7c15;
    mixed = (mixed ^ (mixed >> 30)) * 0xbf58476d1ce4e5b9;
    mixed = (mixed ^ (mixed >> 27)) * 0x94d049bb133111eb;
    entry = mixed ^ (mixed >> 31);
  }
  return table;
}

constexpr auto Gear = GearTable();
// Pieces of about 16 KiB compress nearly as well as the whole text.
constexpr size_t ShortestPiece = 4 * 1024, LongestPiece = 64 * 1024;
constexpr uint64_t CutMask = (uint64_t{1} << 14) - 1;

size_t PieceLength(std::string_view text) {
  if (text.size() <= ShortestPiece) return text.size();
  uint64_t hash = 0;
  const size_t end = std::min(text.size(), LongestPiece);
  for (size_t i = 0; i < end; ++i) {
    hash = (hash << 1) + Gear[static_cast<unsigned char>(text[i])];
    // Each step shifts older bytes up, so these low 14 bits depend on just the last 14 bytes, and
    // the cuts soon fall in the same places again after an edit.
    if (i + 1 >= ShortestPiece && (hash & CutMask) == 0) return i + 1;
  }
  return end;
}

}  // namespace

std::string PieceCompressor::Compress(std::string_view text) { return ToBase64(Members(text)); }

std::string PieceCompressor::Members(std::string_view text) {
  std::unordered_map<std::string, std::string> members;
  std::string packed;
  _compressedPieces = 0;
  // Runs once even for an empty text, since Decompress needs at least one member.
  do {
    const std::string_view piece = text.substr(0, PieceLength(text));
    text.remove_prefix(piece.size());
    auto kept = _members.find(std::string(piece));
    const auto [entry, isNew] =
        members.try_emplace(std::string(piece), kept != _members.end() ? std::move(kept->second) : std::string());
    // A gzip member is never empty, so an empty entry marks a piece that still has to be
    // compressed; a piece repeated within the text finds its entry filled.
    if (entry->second.empty()) {
      entry->second = GZipAlgorithm().Member(piece);
      ++_compressedPieces;
    }
    packed += entry->second;
  } while (!text.empty());
  // Pieces absent from this text are dropped here, which bounds the cache to one text.
  _members = std::move(members);
  return packed;
}

std::string CompressService::Compress(CompressType type, std::string_view text) {
  return CreateCompressAlgorithm(type).Compress(text);
}

std::string CompressService::Decompress(CompressType type, std::string_view text) {
  return CreateCompressAlgorithm(type).Decompress(text);
}

}  // namespace Orvan::Core::Toolkit
