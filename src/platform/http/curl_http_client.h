// HTTP over the network. Transfers are polled once a frame, so nothing blocks and answers come on the main thread.
#pragma once

#include <chrono>
#include <cstddef>

#include "platform/http/http_client.h"

namespace Hearth::Platform {

struct HttpLimits {
  // Real time, for the whole exchange.
  std::chrono::milliseconds Timeout = std::chrono::seconds(15);
  std::size_t MaxReplyBytes = 1 << 20;
};

class CurlHttpClient final : public HttpClient {
 public:
  explicit CurlHttpClient(HttpLimits limits = {}) : _limits(limits) {}

  Engine::Task<HttpResponse> Send(HttpRequest request) override;

 private:
  HttpLimits _limits;
};

}  // namespace Hearth::Platform
