#include "platform/local/server/backend_server.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <list>
#include <memory>
#include <optional>

#include <fmt/format.h>

#include "engine/core/log.h"
#include "foundation/json/json_service.h"
#include "platform/local/server/backend.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/request_reader.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/storage/data_folder.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

namespace {

using namespace std::chrono_literals;
using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;
using Clock = std::chrono::steady_clock;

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
// How long connections are left waiting to be taken where one cannot be taken now, and nothing can be let go of to
// take it.
constexpr auto AcceptPause = 100ms;

// The words of the status line for each status that the server answers with; a client reads the number alone.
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
      const bool isAccepting = Clock::now() >= _acceptPausedUntil;
      // A negative descriptor is passed over.
      watched.assign(1, {.fd = isAccepting ? _listener : -1, .events = POLLIN});
      for (const Connection& connection : _connections) {
        const bool isWriting = connection.Step == Connection::Stage::Writing;
        watched.push_back({.fd = connection.Socket, .events = static_cast<short>(isWriting ? POLLOUT : POLLIN)});
      }
      // Wakes for the nearest deadline, and often enough to see a stop.
      auto wait = Clock::duration(100ms);
      const auto now = Clock::now();
      for (const Connection& connection : _connections) wait = std::min(wait, connection.Deadline - now);
      if (!isAccepting) wait = std::min(wait, _acceptPausedUntil - now);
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
        if (errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNABORTED) return;
        // Out of descriptors: the oldest connection makes room, as it is the nearest to its deadline.
        if ((errno == EMFILE || errno == ENFILE) && !_connections.empty()) {
          _connections.pop_front();
          return;
        }
        // The listener stays ready while its connections wait, so it is left alone a while rather than asked again
        // at once and without end.
        if (!_isAcceptFailing)
          Engine::Log::Warning("The server cannot take a connection now: {}", std::strerror(errno));
        _isAcceptFailing = true;
        _acceptPausedUntil = Clock::now() + AcceptPause;
        return;
      }
      _isAcceptFailing = false;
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
  Clock::time_point _acceptPausedUntil;
  bool _isAcceptFailing = false;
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
