#include "platform/local/server/backend_server.h"

#include <fmt/format.h>
#include <httplib.h>

#include <memory>
#include <mutex>
#include <optional>

#include "engine/core/log.h"
#include "foundation/json/json_service.h"
#include "platform/local/server/backend.h"
#include "platform/local/server/gift_codes.h"
#include "platform/local/server/server_documents.h"
#include "platform/local/storage/data_folder.h"
#include "platform/service_error.h"

namespace Hearth::Platform {

namespace {

using Com::Orvan::Vode::Adapter::JsonConverter::JsonService;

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
        return {500, JsonService::ToText(Value::Map{{"code", static_cast<int>(BackendCode::ServerError)}})};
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

}  // namespace

void ServeBackend(DataFolder& folder, int port, const std::function<void(int)>& onListening) {
  constexpr auto Loopback = "127.0.0.1";
  constexpr std::size_t MaxRequestBytes = 64 * 1024;
  constexpr auto ReadTimeout = std::chrono::milliseconds(1000);
  constexpr std::size_t Workers = 128;

  // The server has a pool of threads, and the backend was written for one.
  std::mutex turn;
  ServedFolder served(folder);
  const auto answer = [&](const httplib::Request& received, httplib::Response& reply) {
    const HttpRequest request{.Method = received.method == "POST" ? HttpMethod::Post : HttpMethod::Get,
                              .Headers = {received.headers.begin(), received.headers.end()},
                              .Body = received.body};
    const std::scoped_lock lock(turn);
    const HttpResponse response = served.Handle(received.matches[1].str(), request);
    reply.status = response.Status;
    reply.set_content(response.Body, "application/json");
  };

  httplib::Server server;
  server.set_payload_max_length(MaxRequestBytes);
  // A client that connects and says nothing, or dawdles over its headers, holds a worker only briefly, and there are
  // enough workers that a crowd of them does not keep a real request waiting.
  server.set_read_timeout(ReadTimeout);
  server.set_write_timeout(ReadTimeout);
  server.set_keep_alive_timeout(1);
  server.new_task_queue = [] { return new httplib::ThreadPool(Workers); };
  // The library's default would let two servers share a port unnoticed.
  server.set_socket_options([](socket_t socket) {
    const int yes = 1;
    setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
  });
  server.Get("/(.{0,64})", answer).Post("/(.{0,64})", answer);

  const int bound = port == 0 ? server.bind_to_any_port(Loopback) : server.bind_to_port(Loopback, port) ? port : -1;
  if (bound < 0) throw ServiceError(fmt::format("Cannot listen on {}:{}", Loopback, port));
  onListening(bound);
  if (!server.listen_after_bind()) throw ServiceError("The server stopped");
}

}  // namespace Hearth::Platform
