/*
 * Runs one HTTP exchange on libcurl's multi interface without blocking. Send builds a Transfer,
 * which sets the options and starts the handle, then polls it once a frame until it ends and takes
 * the response. Curl keeps pointers to the Transfer and its header list, so both must stay in
 * place until the easy handle is done.
 */
#include "platform/http/curl_http_client.h"

#include <curl/curl.h>

#include <memory>

#include "platform/service_error.h"

namespace Hearth::Platform {
namespace {

class Transfer {
 public:
  Transfer(const HttpRequest& request, const HttpLimits& limits) : _maxReplyBytes(limits.MaxReplyBytes) {
    if (!_multi || !_easy) throw ServiceError("The HTTP client could not start");
    for (const auto& [name, value] : request.Headers) AddHeader(name, value);
    AddHeader("Cache-Control", "no-cache");
    AddHeader("Connection", "close");

    CURL* easy = _easy.get();
    curl_easy_setopt(easy, CURLOPT_URL, request.Url.c_str());
    // A URL of another scheme, such as file, fails the transfer.
    curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(easy, CURLOPT_HTTPHEADER, _headers.get());
    // A proxy that the environment names would carry what is sent in the clear off this machine.
    curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.0/8,::1");
    // Stops libcurl from using signals for its time-outs, which is not thread-safe.
    curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(easy, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.Timeout.count()));
    curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &Transfer::Receive);
    curl_easy_setopt(easy, CURLOPT_WRITEDATA, this);
    if (request.Method == HttpMethod::Post) {
      // The size must come before COPYPOSTFIELDS, which copies that many bytes; otherwise the copy
      // would end at the first zero byte.
      curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE, static_cast<long>(request.Body.size()));
      curl_easy_setopt(easy, CURLOPT_COPYPOSTFIELDS, request.Body.c_str());
    }
    if (curl_multi_add_handle(_multi.get(), easy) != CURLM_OK) throw ServiceError("The request could not start");
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;
  // The easy handle must leave the multi handle before either is cleaned up.
  ~Transfer() { curl_multi_remove_handle(_multi.get(), _easy.get()); }

  // Moves the transfer on, and tells whether it has ended.
  bool Poll() {
    int running = 0;
    return curl_multi_perform(_multi.get(), &running) != CURLM_OK || running == 0;
  }

  // Call once, after Poll has returned true: it takes the result from curl's queue and moves the
  // reply out. Without a message the transfer counts as failed.
  HttpResponse TakeResponse() {
    int queued = 0;
    const CURLMsg* message = curl_multi_info_read(_multi.get(), &queued);
    const CURLcode result = message ? message->data.result : CURLE_FAILED_INIT;
    if (result == CURLE_WRITE_ERROR) throw ServiceError("The reply is too large");
    if (result != CURLE_OK) throw ServiceError(curl_easy_strerror(result));
    long status = 0;
    curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
    return {static_cast<int>(status), std::move(_reply)};
  }

 private:
  void AddHeader(const std::string& name, const std::string& value) {
    _headers.reset(curl_slist_append(_headers.release(), (name + ": " + value).c_str()));
  }

  static std::size_t Receive(char* bytes, std::size_t, std::size_t count, void* transfer) {
    auto& self = *static_cast<Transfer*>(transfer);
    // Taking fewer bytes than offered makes curl end with CURLE_WRITE_ERROR, which TakeResponse
    // reports as too large. With a limit of 100 and 90 held, 10 more fit and 11 do not.
    if (self._reply.size() + count > self._maxReplyBytes) return 0;
    self._reply.append(bytes, count);
    return count;
  }

  std::size_t _maxReplyBytes;
  std::string _reply;
  std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, curl_slist_free_all};
  std::unique_ptr<CURLM, decltype(&curl_multi_cleanup)> _multi{curl_multi_init(), curl_multi_cleanup};
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), curl_easy_cleanup};
};

}  // namespace

Engine::Task<HttpResponse> CurlHttpClient::Send(HttpRequest request) {
  Transfer transfer(request, _limits);
  do {
    co_await Engine::NextFrame();
  } while (!transfer.Poll());
  co_return transfer.TakeResponse();
}

}  // namespace Hearth::Platform
