// What a client sends the served backend, read into the one request it frames or into the status that refuses it.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "platform/http/http_client.h"

namespace Hearth::Platform {

struct ParsedRequest {
  std::string Method;
  std::string Target;
  HttpFields Headers;
  std::string Body;
};

// Takes a request's bytes as they come, in pieces of any size, and reads them alike however they are cut. What is read
// of a request is held to these whatever its framing, before and after its length is known: the request line, the
// headers and a chunked body's trailers together; the body, whole or in chunks, and the lines that frame its chunks;
// and the line that gives a chunk's size, with its extensions. A head holds no control byte but a tab, and its lines
// end in CR LF alone.
class RequestReader {
 public:
  enum class State { Reading, Whole, Refused };
  static constexpr std::size_t MaxHeadBytes = 16 * 1024;
  static constexpr std::size_t MaxHeaderLines = 100;
  static constexpr std::size_t MaxBodyBytes = 64 * 1024;
  static constexpr std::size_t MaxChunkLineBytes = 1024;
  // The most that one read adds.
  static constexpr std::size_t ReadBytes = 16 * 1024;

  // Everything after the request that ends in them is passed over: a connection carries one request.
  State Take(std::string_view bytes);

  State Current() const { return _state; }
  // 400 for a request framed wrongly, 413 for a body past its bound, 431 for a head past its bound, and 501 for a
  // transfer coding other than chunked.
  int RefusalStatus() const { return _refusal; }
  ParsedRequest& Request() { return _request; }
  // Whether the client waits to be told to send its body.
  bool TakeContinueDue() { return std::exchange(_isContinueDue, false); }

 private:
  enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };
  static constexpr std::size_t PendingBytes = MaxHeadBytes + ReadBytes;

  bool Refuse(int status);
  bool Step(std::size_t& used);
  bool TakeBody(std::string_view rest, std::size_t& used);
  bool ParseHead(std::string_view head);

  State _state = State::Reading;
  Stage _stage = Stage::Head;
  int _refusal = 0;
  std::string _pending;
  std::size_t _scanned = 0;
  std::size_t _headBytes = 0;
  std::size_t _lines = 0;
  std::size_t _framingBytes = 0;
  std::size_t _remaining = 0;
  bool _isContinueDue = false;
  ParsedRequest _request;
};

}  // namespace Hearth::Platform
