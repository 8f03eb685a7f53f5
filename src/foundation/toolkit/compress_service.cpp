#include "foundation/toolkit/compress_service.h"

#define ZLIB_CONST
#include <zlib.h>

#include <memory>

#include "foundation/toolkit/encoding.h"

namespace Orvan::Core::Toolkit {
namespace {

using StreamGuard = std::unique_ptr<z_stream, int (*)(z_stream*)>;

class GZipAlgorithm {
 public:
  std::string Compress(std::string_view text) const {
    z_stream stream = StreamOver(text);
    Check(deflateInit2(&stream, Z_DEFAULT_COMPRESSION, Z_DEFLATED, GzipWindowBits, MemoryLevel, Z_DEFAULT_STRATEGY));
    const StreamGuard guard(&stream, deflateEnd);
    std::string packed;
    while (Pump(stream, deflate, Z_FINISH, packed) != Z_STREAM_END) continue;
    return ToBase64(packed);
  }

  std::string Decompress(std::string_view text) const {
    const std::string packed = FromBase64(text);
    z_stream stream = StreamOver(packed);
    Check(inflateInit2(&stream, GzipWindowBits));
    const StreamGuard guard(&stream, inflateEnd);
    std::string plain;
    // A gzip stream may be several members in a row.
    do {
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

  static int Check(int status) {
    if (status != Z_OK && status != Z_STREAM_END) throw ToolkitError("The gzip stream is damaged");
    return status;
  }

  static int Pump(z_stream& stream, int (*step)(z_stream*, int), int flush, std::string& output) {
    const size_t written = output.size();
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

}  // namespace

std::string CompressService::Compress(CompressType type, std::string_view text) {
  return CreateCompressAlgorithm(type).Compress(text);
}

std::string CompressService::Decompress(CompressType type, std::string_view text) {
  return CreateCompressAlgorithm(type).Decompress(text);
}

}  // namespace Orvan::Core::Toolkit
