#include "platform/local/server/request_reader.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <optional>

namespace Hearth::Platform {

namespace {

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

char Lower(char c) { return static_cast<char>(std::tolower(static_cast<unsigned char>(c))); }

bool IsSameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return Lower(x) == Lower(y); });
}

// Whether the byte at `at` of a head may stand there. A line ended by a bare LF or CR, or a NUL, would be read as
// another line, or cut short, by other readers of the same bytes; a CR is judged by the byte after it.
bool MayStandInHead(std::string_view head, std::size_t at) {
  const auto c = static_cast<unsigned char>(head[at]);
  const bool isAfterReturn = at > 0 && head[at - 1] == '\r';
  if (c == '\n') return isAfterReturn;
  if (isAfterReturn) return false;
  return c == '\r' || c == '\t' || (c >= 0x20 && c != 0x7F);
}

}  // namespace

RequestReader::State RequestReader::Take(std::string_view bytes) {
  if (_state != State::Reading) return _state;
  // Held to what the limits let it hold, however its pieces come.
  if (_pending.capacity() < PendingBytes) _pending.reserve(PendingBytes);
  _pending.append(bytes);
  std::size_t used = 0;
  while (_state == State::Reading && Step(used)) {
  }
  _pending.erase(0, used);
  return _state;
}

bool RequestReader::Refuse(int status) {
  _state = State::Refused;
  _refusal = status;
  return false;
}

// Advances over what `_pending` holds from `used`; false when it needs more. Each limit is judged alike whether the
// bytes past it have come yet or not.
bool RequestReader::Step(std::size_t& used) {
  const std::string_view rest = std::string_view(_pending).substr(used);
  switch (_stage) {
    case Stage::Head: {
      // Each byte is looked at about once, however few come with each read.
      const std::size_t end = rest.find("\r\n\r\n", _scanned >= 3 ? _scanned - 3 : 0);
      const std::size_t headEnd = std::min(end == std::string_view::npos ? rest.size() : end + 4, MaxHeadBytes);
      for (; _scanned < headEnd; ++_scanned) {
        if (!MayStandInHead(rest, _scanned)) return Refuse(400);
      }
      if (end == std::string_view::npos) return rest.size() > MaxHeadBytes ? Refuse(431) : false;
      if (end + 4 > MaxHeadBytes) return Refuse(431);
      _headBytes = end + 4;
      used += _headBytes;
      return ParseHead(rest.substr(0, end));
    }
    case Stage::Body: {
      const bool isTaken = TakeBody(rest, used);
      if (_remaining == 0) _state = State::Whole;
      return isTaken;
    }
    case Stage::ChunkSize: {
      const std::size_t end = rest.find("\r\n");
      // The line and the CR that may end it.
      if (end == std::string_view::npos) return rest.size() > MaxChunkLineBytes + 1 ? Refuse(400) : false;
      if (end > MaxChunkLineBytes) return Refuse(400);
      // The size in hexadecimal, then any extensions, which mean nothing here.
      const std::string_view line = rest.substr(0, end);
      std::uint64_t size = 0;
      const auto [stop, error] = std::from_chars(line.data(), line.data() + line.size(), size, 16);
      if (stop == line.data()) return Refuse(400);
      if (error == std::errc::result_out_of_range) return Refuse(413);
      const std::string_view after = Trimmed(line.substr(stop - line.data()));
      if (!after.empty() && after.front() != ';') return Refuse(400);
      if (size > MaxBodyBytes - _request.Body.size()) return Refuse(413);
      // Lines that frame a few bytes each would otherwise be read without end.
      _framingBytes += end + 2;
      if (_framingBytes > MaxBodyBytes) return Refuse(413);
      used += end + 2;
      _remaining = size;
      _stage = size == 0 ? Stage::Trailers : Stage::ChunkData;
      return true;
    }
    case Stage::ChunkData: {
      const bool isTaken = TakeBody(rest, used);
      if (_remaining == 0) _stage = Stage::ChunkEnd;
      return isTaken;
    }
    case Stage::ChunkEnd:
      if (rest.size() < 2) return false;
      if (!rest.starts_with("\r\n")) return Refuse(400);
      used += 2;
      _stage = Stage::ChunkSize;
      return true;
    case Stage::Trailers: {
      const std::size_t end = rest.find("\r\n");
      const std::size_t room = MaxHeadBytes - std::min(MaxHeadBytes, _headBytes);
      if (end == std::string_view::npos) return rest.size() > room ? Refuse(431) : false;
      if (end + 2 > room || ++_lines > MaxHeaderLines) return Refuse(431);
      _headBytes += end + 2;
      used += end + 2;
      if (end == 0) _state = State::Whole;
      return true;
    }
  }
  return false;
}

// Up to `_remaining` bytes of the body; false when there were none.
bool RequestReader::TakeBody(std::string_view rest, std::size_t& used) {
  const std::size_t taken = std::min(_remaining, rest.size());
  _request.Body.append(rest.substr(0, taken));
  used += taken;
  _remaining -= taken;
  return taken > 0;
}

bool RequestReader::ParseHead(std::string_view head) {
  std::size_t lineEnd = head.find("\r\n");
  const std::string_view requestLine = head.substr(0, lineEnd);
  const std::size_t firstSpace = requestLine.find(' ');
  const std::size_t lastSpace = requestLine.rfind(' ');
  if (firstSpace == std::string_view::npos || firstSpace == lastSpace) return Refuse(400);
  const std::string_view version = requestLine.substr(lastSpace + 1);
  if (version != "HTTP/1.1" && version != "HTTP/1.0") return Refuse(400);
  _request.Method = requestLine.substr(0, firstSpace);
  _request.Target = requestLine.substr(firstSpace + 1, lastSpace - firstSpace - 1);

  std::optional<std::uint64_t> length;
  bool isChunked = false;
  bool wantsContinue = false;
  while (lineEnd != std::string_view::npos) {
    const std::size_t start = lineEnd + 2;
    lineEnd = head.find("\r\n", start);
    const std::string_view line = head.substr(start, lineEnd == std::string_view::npos ? head.npos : lineEnd - start);
    if (++_lines > MaxHeaderLines) return Refuse(431);
    const std::size_t colon = line.find(':');
    // A name with a space in it, or a line folded onto the one before, is read otherwise by other readers.
    if (colon == 0 || colon == std::string_view::npos ||
        std::ranges::any_of(line.substr(0, colon), [](char c) { return IsSpace(c); })) {
      return Refuse(400);
    }
    const std::string_view name = line.substr(0, colon);
    const std::string_view value = Trimmed(line.substr(colon + 1));
    if (IsSameText(name, "Content-Length")) {
      std::uint64_t given = 0;
      const auto [stop, error] = std::from_chars(value.data(), value.data() + value.size(), given);
      if (error == std::errc::result_out_of_range) return Refuse(413);
      if (value.empty() || error != std::errc() || stop != value.data() + value.size()) return Refuse(400);
      if (length && *length != given) return Refuse(400);
      length = given;
    } else if (IsSameText(name, "Transfer-Encoding")) {
      // The header twice frames the body twice, a fault of the request. A coding other than chunked, as gzip, is one
      // that this server does not take, which HTTP answers with 501; the game sends none.
      if (isChunked) return Refuse(400);
      if (!IsSameText(value, "chunked")) return Refuse(501);
      isChunked = true;
    } else if (IsSameText(name, "Expect")) {
      wantsContinue = IsSameText(value, "100-continue");
    }
    _request.Headers.emplace_back(name, value);
  }
  // Both would let this reader and another one in front of it see different requests.
  if (length && isChunked) return Refuse(400);
  if (length > MaxBodyBytes) return Refuse(413);
  _remaining = length.value_or(0);
  _request.Body.reserve(isChunked ? MaxBodyBytes : _remaining);
  _stage = isChunked ? Stage::ChunkSize : Stage::Body;
  if (!isChunked && _remaining == 0) {
    _state = State::Whole;
    return false;
  }
  _isContinueDue = wantsContinue;
  return true;
}

}  // namespace Hearth::Platform
