// Requests to the game's backend.
#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/task/task.h"

namespace Hearth::Platform {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

enum class HttpMethod { Get, Post };

// Connections are never kept alive and replies are never cached.
struct HttpRequest {
  HttpMethod Method = HttpMethod::Get;
  std::string Url;
  HttpFields Headers;
  std::string Body;

  // Makes this a POST of the fields, URL-encoded in order.
  void SetForm(const HttpFields& fields);
};

struct HttpResponse {
  int Status = 0;
  std::string Body;

  bool IsSuccess() const { return Status >= 200 && Status < 300; }
};

class HttpClient {
 public:
  virtual ~HttpClient() = default;

  // Any status is a response. No connection, a time-out or an oversized reply is a ServiceError.
  virtual Engine::Task<HttpResponse> Send(HttpRequest request) = 0;
};

// A name or address of this machine.
bool IsLoopback(std::string_view host);
// Over https, but to a loopback host.
std::string BackendUrl(std::string_view host, int port, std::string_view route);

// The reverse of SetForm. A broken escape is kept as it stands.
HttpFields ParseForm(std::string_view body);

// The first value of that name, whatever its letter case; empty if there is none.
std::string FindField(const HttpFields& fields, std::string_view name);

}  // namespace Hearth::Platform
