#include "platform/local/server/backend_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <charconv>
#include <chrono>
#include <list>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/json/json_service.h"
#include "platform/local/server/backend.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/storage/data_folder.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

namespace {

using namespace std::chrono_literals;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using Clock = std::chrono::steady_clock;

// What is read of a request is held to these whatever its framing, before and after its length is known: the request
// line, the headers and a chunked body's trailers together; the body, whole or in chunks; and the line that gives a
// chunk's size, with its extensions.
constexpr std::size_t MaxHeadBytes = 16 * 1024;
constexpr std::size_t MaxHeaderLines = 100;
constexpr std::size_t MaxBodyBytes = 64 * 1024;
constexpr std::size_t MaxChunkLineBytes = 1024;
// A request must be whole this long after its connection was taken, however its pieces come, and its reply taken
// this long after it was made.
constexpr auto RequestDeadline = 3s;
constexpr auto ReplyDeadline = 3s;
// After its reply, what a client still sends is read and dropped for this long, so that closing on it does not throw
// the reply away before the client has read it.
constexpr auto LingerTime = 1s;
// Each holds at most about 100 KiB.
constexpr std::size_t MaxConnections = 400;
constexpr std::size_t MaxRouteBytes = 64;

bool IsSpace(char c) { return c == ' ' || c == '\t'; }

std::string_view Trimmed(std::string_view text) {
  while (!text.empty() && IsSpace(text.front())) text.remove_prefix(1);
  while (!text.empty() && IsSpace(text.back())) text.remove_suffix(1);
  return text;
}

bool IsSameText(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return std::tolower(x) == std::tolower(y); });
}

struct ParsedRequest {
  std::string Method;
  std::string Target;
  HttpFields Headers;
  std::string Body;
};

// Takes a request's bytes as they come, and holds at most the limits above of it at any moment.
class RequestReader {
 public:
  enum class State { Reading, Whole, Refused };
  // The most that one read adds.
  static constexpr std::size_t ReadBytes = 16 * 1024;

  // Everything after the request that ends in them is passed over: a connection carries one request.
  State Take(std::string_view bytes) {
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

  State Current() const { return _state; }
  int RefusalStatus() const { return _refusal; }
  ParsedRequest& Request() { return _request; }
  // Whether the client waits to be told to send its body.
  bool TakeContinueDue() { return std::exchange(_isContinueDue, false); }

 private:
  enum class Stage { Head, Body, ChunkSize, ChunkData, ChunkEnd, Trailers };
  static constexpr std::size_t PendingBytes = MaxHeadBytes + ReadBytes;

  bool Refuse(int status) {
    _state = State::Refused;
    _refusal = status;
    return false;
  }

  // Advances over what `_pending` holds from `used`; false when it needs more.
  bool Step(std::size_t& used) {
    const std::string_view rest = std::string_view(_pending).substr(used);
    switch (_stage) {
      case Stage::Head: {
        // Each byte is looked at about once, however few come with each read.
        const std::size_t end = rest.find("\r\n\r\n", _scanned >= 3 ? _scanned - 3 : 0);
        _scanned = rest.size();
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
        if (end == std::string_view::npos) return rest.size() > MaxChunkLineBytes ? Refuse(400) : false;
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
  bool TakeBody(std::string_view rest, std::size_t& used) {
    const std::size_t taken = std::min(_remaining, rest.size());
    _request.Body.append(rest.substr(0, taken));
    used += taken;
    _remaining -= taken;
    return taken > 0;
  }

  bool ParseHead(std::string_view head) {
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
        if (!IsSameText(value, "chunked") || isChunked) return Refuse(501);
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

  State _state = State::Reading;
  Stage _stage = Stage::Head;
  int _refusal = 0;
  std::string _pending;
  std::size_t _scanned = 0;
  std::size_t _headBytes = 0;
  std::size_t _lines = 0;
  std::size_t _remaining = 0;
  bool _isContinueDue = false;
  ParsedRequest _request;
};

std::string_view ReasonOf(int status) {
  switch (status) {
    case 200: return "OK";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 408: return "Request Timeout";
    case 413: return "Content Too Large";
    case 431: return "Request Header Fields Too Large";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    case 507: return "Insufficient Storage";
    default: return "Unknown";
  }
}

std::string ReplyText(int status, std::string_view body) {
  return fmt::format(
      "HTTP/1.1 {} {}\r\nContent-Type: application/json\r\nContent-Length: {}\r\nConnection: close\r\n\r\n{}", status,
      ReasonOf(status), body.size(), body);
}

std::string CodeBody(BackendCode code) { return JsonService::ToText(Value::Map{{"code", static_cast<int>(code)}}); }

// The folder's files as they are in place now.
class ServedFolder {
 public:
  explicit ServedFolder(DataFolder& folder) : _folder(&folder), _documents(folder) {}

  HttpResponse Handle(std::string_view route, const HttpRequest& request) {
    if (!_folder->Online.IsInPlace() || !_folder->OnDevice.IsInPlace()) {
      try {
        Reopen();
      } catch (const std::exception& failure) {
        Engine::Log::Error("The backend cannot open the files now in place, and answers that it failed: {}",
                           failure.what());
        return {500, CodeBody(BackendCode::ServerError)};
      }
    }
    return Backend(*_folder, *_documents).Handle(route, request);
  }

 private:
  void Reopen() {
    auto folder = std::make_unique<DataFolder>(_folder->Directory);
    Engine::Log::Info("The backend opens the files that were put in place of those that it had open");
    _documents.reset();
    _reopened = std::move(folder);
    _folder = _reopened.get();
    _documents.emplace(*_folder);
  }

  DataFolder* _folder;
  std::unique_ptr<DataFolder> _reopened;
  std::optional<ServerDocuments> _documents;
};

// One client's connection, which carries one request and its reply.
struct Connection {
  enum class Stage { Reading, Writing, Lingering };

  explicit Connection(int socket, Clock::time_point now) : Socket(socket), Deadline(now + RequestDeadline) {}
  Connection(const Connection&) = delete;
  Connection& operator=(const Connection&) = delete;
  ~Connection() { close(Socket); }

  int Socket;
  Clock::time_point Deadline;
  Stage Step = Stage::Reading;
  RequestReader Reader;
  std::string Reply;
  std::size_t Sent = 0;
  bool IsDone = false;
};

class Server {
 public:
  Server(DataFolder& folder, int listener) : _served(folder), _listener(listener) {
    // Each connection takes a descriptor, and the process needs some of its own.
    rlimit limit{};
    getrlimit(RLIMIT_NOFILE, &limit);
    constexpr rlim_t Spare = 64;
    _maxConnections = limit.rlim_cur > Spare ? std::min<rlim_t>(MaxConnections, limit.rlim_cur - Spare) : 1;
  }

  void Run(const std::stop_token& stop) {
    std::vector<pollfd> watched;
    while (!stop.stop_requested()) {
      watched.assign(1, {.fd = _listener, .events = POLLIN});
      for (const Connection& connection : _connections) {
        const bool isWriting = connection.Step == Connection::Stage::Writing;
        watched.push_back({.fd = connection.Socket, .events = static_cast<short>(isWriting ? POLLOUT : POLLIN)});
      }
      // Wakes for the nearest deadline, and often enough to see a stop.
      auto wait = Clock::duration(100ms);
      const auto now = Clock::now();
      for (const Connection& connection : _connections) wait = std::min(wait, connection.Deadline - now);
      const int timeout =
          static_cast<int>(std::max<std::int64_t>(0, std::chrono::ceil<std::chrono::milliseconds>(wait).count()));
      if (poll(watched.data(), watched.size(), timeout) < 0 && errno != EINTR) {
        throw ServiceError(fmt::format("The server stopped: {}", std::strerror(errno)));
      }
      auto connection = _connections.begin();
      for (std::size_t index = 1; index < watched.size(); ++index, ++connection) {
        if (watched[index].revents != 0) Serve(*connection);
      }
      if (watched[0].revents & POLLIN) Accept();
      Expire();
    }
  }

 private:
  void Accept() {
    // A burst is taken a bounded number at a time, so that the connections already taken are served between them.
    for (int taken = 0; taken < 64; ++taken) {
      const int socket = accept4(_listener, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
      if (socket < 0) {
        // Out of descriptors: the oldest connection makes room, as it is the nearest to its deadline.
        if ((errno == EMFILE || errno == ENFILE) && !_connections.empty()) _connections.pop_front();
        return;
      }
      // So many are open only where clients hold them open on purpose; a real request is whole at once, so the oldest
      // is let go of rather than the newest refused.
      if (_connections.size() >= _maxConnections) _connections.pop_front();
      _connections.emplace_back(socket, Clock::now());
    }
  }

  void Serve(Connection& connection) {
    switch (connection.Step) {
      case Connection::Stage::Reading: return Read(connection);
      case Connection::Stage::Writing: return Write(connection);
      case Connection::Stage::Lingering: return Linger(connection);
    }
  }

  void Read(Connection& connection) {
    char buffer[RequestReader::ReadBytes];
    while (connection.Reader.Current() == RequestReader::State::Reading) {
      const ssize_t size = recv(connection.Socket, buffer, sizeof buffer, 0);
      if (size == 0 || (size < 0 && errno != EAGAIN && errno != EINTR)) {
        connection.IsDone = true;
        return;
      }
      if (size < 0) {
        if (errno == EINTR) continue;
        break;
      }
      connection.Reader.Take({buffer, static_cast<std::size_t>(size)});
      if (connection.Reader.TakeContinueDue() && connection.Reader.Current() == RequestReader::State::Reading) {
        constexpr std::string_view Continue = "HTTP/1.1 100 Continue\r\n\r\n";
        send(connection.Socket, Continue.data(), Continue.size(), MSG_NOSIGNAL);
      }
    }
    switch (connection.Reader.Current()) {
      case RequestReader::State::Reading: return;
      case RequestReader::State::Whole: return StartReply(connection, Answer(connection.Reader.Request()));
      case RequestReader::State::Refused:
        return StartReply(connection, {connection.Reader.RefusalStatus(), CodeBody(BackendCode::InvalidInput)});
    }
  }

  HttpResponse Answer(ParsedRequest& received) {
    const bool isPost = received.Method == "POST";
    std::string_view route = received.Target;
    route = route.substr(0, route.find('?'));
    if ((!isPost && received.Method != "GET") || !route.starts_with('/') || route.size() > MaxRouteBytes + 1) {
      return {404, CodeBody(BackendCode::NotImplemented)};
    }
    const HttpRequest request{.Method = isPost ? HttpMethod::Post : HttpMethod::Get,
                              .Headers = std::move(received.Headers),
                              .Body = std::move(received.Body)};
    return _served.Handle(route.substr(1), request);
  }

  void StartReply(Connection& connection, const HttpResponse& response) {
    connection.Step = Connection::Stage::Writing;
    connection.Reply = ReplyText(response.Status, response.Body);
    connection.Deadline = Clock::now() + ReplyDeadline;
    Write(connection);
  }

  void Write(Connection& connection) {
    while (connection.Sent < connection.Reply.size()) {
      const ssize_t size = send(connection.Socket, connection.Reply.data() + connection.Sent,
                                connection.Reply.size() - connection.Sent, MSG_NOSIGNAL);
      if (size < 0 && errno == EINTR) continue;
      if (size < 0 && errno == EAGAIN) return;
      if (size < 0) {
        connection.IsDone = true;
        return;
      }
      connection.Sent += static_cast<std::size_t>(size);
    }
    shutdown(connection.Socket, SHUT_WR);
    connection.Step = Connection::Stage::Lingering;
    connection.Reply = {};
    connection.Deadline = std::min(connection.Deadline, Clock::now() + LingerTime);
  }

  static void Linger(Connection& connection) {
    char buffer[16 * 1024];
    for (int reads = 0; reads < 64; ++reads) {
      const ssize_t size = recv(connection.Socket, buffer, sizeof buffer, 0);
      if (size > 0 || (size < 0 && errno == EINTR)) continue;
      if (size == 0 || errno != EAGAIN) connection.IsDone = true;
      return;
    }
  }

  void Expire() {
    const auto now = Clock::now();
    for (Connection& connection : _connections) {
      if (connection.IsDone || now < connection.Deadline) continue;
      if (connection.Step != Connection::Stage::Reading) {
        connection.IsDone = true;
        continue;
      }
      // Told why, if it still listens; then its reply is given as any other, within its own deadline.
      StartReply(connection, {408, CodeBody(BackendCode::InvalidInput)});
    }
    _connections.remove_if([](const Connection& connection) { return connection.IsDone; });
  }

  ServedFolder _served;
  int _listener;
  std::size_t _maxConnections = MaxConnections;
  // Oldest first.
  std::list<Connection> _connections;
};

// Bound on loopback, or -1. Two servers never share a port.
int Listen(int port, int& bound) {
  const int listener = socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (listener < 0) return -1;
  const int yes = 1;
  setsockopt(listener, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(static_cast<std::uint16_t>(port))};
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t size = sizeof address;
  if (bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 || listen(listener, SOMAXCONN) != 0 ||
      getsockname(listener, reinterpret_cast<sockaddr*>(&address), &size) != 0) {
    const int error = errno;
    close(listener);
    errno = error;
    return -1;
  }
  bound = ntohs(address.sin_port);
  return listener;
}

}  // namespace

void ServeBackend(DataFolder& folder, int port, const std::function<void(int)>& onListening, std::stop_token stop) {
  int bound = 0;
  const int listener = Listen(port, bound);
  if (listener < 0) throw ServiceError(fmt::format("Cannot listen on 127.0.0.1:{}: {}", port, std::strerror(errno)));
  struct Closing {
    int Socket;
    ~Closing() { close(Socket); }
  } closing{listener};
  Server server(folder, listener);
  onListening(bound);
  server.Run(stop);
}

}  // namespace Hearth::Platform
